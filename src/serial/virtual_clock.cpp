/*
 * Drives the test clock: pause parks the coroutine with its deadline and a sequence number,
 * advance resumes due sleepers one at a time, earliest first, and runUntilIdle steps to each next
 * deadline within a limit.
 */
#include "serial/virtual_clock.h"

#include <algorithm>

namespace trakon6 {

QCoro::Task<> VirtualClock::pause(std::chrono::milliseconds duration) {
  co_await Wakeup{*this, now_ + duration};
}

void VirtualClock::advance(std::chrono::milliseconds duration) {
  const auto target = now_ + duration;
  for (;;) {
    const auto earliest = std::min_element(
        sleepers_.begin(), sleepers_.end(), [](const Sleeper& a, const Sleeper& b) {
          return a.deadline != b.deadline ? a.deadline < b.deadline : a.order < b.order;
        });
    // Searching anew after every resume picks up pauses the resumed coroutine began.
    if (earliest == sleepers_.end() || earliest->deadline > target) break;
    const Sleeper due = *earliest;
    sleepers_.erase(earliest);
    now_ = std::max(now_, due.deadline);
    due.handle.resume();
  }
  now_ = std::max(now_, target);
}

bool VirtualClock::runUntilIdle(std::chrono::milliseconds limit) {
  const auto end = now_ + limit;
  while (!sleepers_.empty()) {
    const auto next =
        std::min_element(sleepers_.begin(), sleepers_.end(),
                         [](const Sleeper& a, const Sleeper& b) { return a.deadline < b.deadline; })
            ->deadline;
    // Past the limit, time moves only to it and the later pauses stay pending.
    if (next > end) {
      advance(end - now_);
      return false;
    }
    advance(std::max(next - now_, std::chrono::milliseconds(0)));
  }
  return true;
}

}  // namespace trakon6
