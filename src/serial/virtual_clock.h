#pragma once
// Time that moves only when a test says so: pauses end in the order of their deadlines, and no
// real time passes. Dialogue tests run 15-second handshakes in microseconds.

#include <coroutine>
#include <cstdint>
#include <vector>

#include "serial/clock.h"

namespace trakon6 {

class VirtualClock : public Clock {
 public:
  QCoro::Task<> pause(std::chrono::milliseconds duration) override;
  std::chrono::milliseconds now() const override { return now_; }

  // Moves time on by `duration`, resuming every pause that ends meanwhile in the order of their
  // deadlines (pauses with the same deadline in the order they began). A pause begun while
  // advancing is resumed too if it ends within the step.
  void advance(std::chrono::milliseconds duration);
  // Advances until no pause is pending or `limit` has passed; true when it went idle.
  bool runUntilIdle(std::chrono::milliseconds limit = std::chrono::minutes(10));
  std::size_t pendingPauses() const { return sleepers_.size(); }

 private:
  struct Sleeper {
    std::chrono::milliseconds deadline;
    std::uint64_t order;
    std::coroutine_handle<> handle;
  };
  struct Wakeup {
    VirtualClock& clock;
    std::chrono::milliseconds deadline;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
      clock.sleepers_.push_back({deadline, clock.nextOrder_++, handle});
    }
    void await_resume() const noexcept {}
  };

  std::chrono::milliseconds now_{0};
  std::uint64_t nextOrder_ = 0;
  std::vector<Sleeper> sleepers_;
};

}  // namespace trakon6
