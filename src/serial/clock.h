#pragma once
// The clock the dialogues pause on. Protocol code never sleeps or spins: it awaits a pause, and
// the event loop (the receive path, other clicks, repaints) runs meanwhile.

#include <chrono>

#include <qcoro/qcorotask.h>
#include <QElapsedTimer>

namespace trakon6 {

class Clock {
 public:
  virtual ~Clock() = default;
  // Resumes the caller once more than `duration` has passed.
  virtual QCoro::Task<> pause(std::chrono::milliseconds duration) = 0;
  // Time since the clock was made.
  virtual std::chrono::milliseconds now() const = 0;
};

// Wall-clock time through precise timers: the process sleeps in the event loop while it waits.
class RealClock : public Clock {
 public:
  RealClock() { started_.start(); }
  QCoro::Task<> pause(std::chrono::milliseconds duration) override;
  std::chrono::milliseconds now() const override {
    return std::chrono::milliseconds(started_.elapsed());
  }

 private:
  QElapsedTimer started_;
};

}  // namespace trakon6
