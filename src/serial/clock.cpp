#include "serial/clock.h"

#include <qcoro/qcorotimer.h>
#include <QTimer>

namespace trakon6 {

using namespace std::chrono_literals;

QCoro::Task<> RealClock::pause(std::chrono::milliseconds duration) {
  // Touches no member: a pause may outlive the clock's owner and still end cleanly.
  QElapsedTimer waited;
  waited.start();
  // A precise timer never fires early; asking for one millisecond more, and checking again,
  // makes "more than `duration`" hold at the millisecond edge as well.
  for (;;) {
    const auto elapsed = std::chrono::milliseconds(waited.elapsed());
    if (elapsed > duration) co_return;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    timer.start(duration - elapsed + 1ms);
    co_await timer;
  }
}

}  // namespace trakon6
