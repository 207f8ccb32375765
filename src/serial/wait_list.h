#pragma once
// Coroutines parked until something happens: `co_await list.wait()` suspends, `resumeAll`
// resumes every coroutine parked so far, in the order they came.

#include <coroutine>
#include <vector>

namespace trakon6 {

class WaitList {
 public:
  struct Awaiter {
    WaitList& list;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) { list.waiting_.push_back(handle); }
    void await_resume() const noexcept {}
  };

  Awaiter wait() { return Awaiter{*this}; }
  bool empty() const { return waiting_.empty(); }

  void resumeAll() {
    // A resumed coroutine may park again: it waits for the next round.
    std::vector<std::coroutine_handle<>> now;
    now.swap(waiting_);
    for (auto handle : now) handle.resume();
  }

 private:
  std::vector<std::coroutine_handle<>> waiting_;
};

}  // namespace trakon6
