// The two clocks: virtual time ends pauses in deadline order; real time never ends a pause
// early, lets other events run meanwhile, and does not spin.

#include <time.h>

#include <QTimer>
#include <QtTest>

#include "serial/clock.h"
#include "serial/virtual_clock.h"

using namespace trakon6;
using namespace std::chrono_literals;

namespace {

QCoro::Task<> pauseAndNote(Clock& clock, std::chrono::milliseconds duration, QString name,
                           QStringList& notes) {
  co_await clock.pause(duration);
  notes << QStringLiteral("%1@%2").arg(name).arg(clock.now().count());
}

QCoro::Task<> pauseThenPauseAgain(Clock& clock, QStringList& notes) {
  co_await clock.pause(100ms);
  notes << QStringLiteral("first@%1").arg(clock.now().count());
  co_await clock.pause(50ms);
  notes << QStringLiteral("second@%1").arg(clock.now().count());
}

QCoro::Task<> timedPause(Clock& clock, std::chrono::milliseconds duration, qint64& waitedNs,
                         bool& done) {
  QElapsedTimer waited;
  waited.start();
  co_await clock.pause(duration);
  waitedNs = waited.nsecsElapsed();
  done = true;
}

std::chrono::nanoseconds processCpuTime() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace

class ClocksTest : public QObject {
  Q_OBJECT
 private slots:
  void virtualPausesEndInDeadlineOrder() {
    VirtualClock clock;
    QStringList notes;
    pauseAndNote(clock, 300ms, "late", notes);
    pauseAndNote(clock, 100ms, "early", notes);
    pauseAndNote(clock, 100ms, "early-too", notes);
    pauseThenPauseAgain(clock, notes);  // its second pause begins while time advances
    pauseAndNote(clock, 0ms, "zero", notes);
    QVERIFY(notes.isEmpty());  // nothing ends before time moves

    clock.advance(200ms);
    QCOMPARE(notes,
             QStringList({"zero@0", "early@100", "early-too@100", "first@100", "second@150"}));
    QCOMPARE(clock.now(), 200ms);
    QCOMPARE(clock.pendingPauses(), std::size_t(1));
    QVERIFY(clock.runUntilIdle());
    QCOMPARE(notes.last(), QString("late@300"));
    QCOMPARE(clock.now(), 300ms);
  }

  void realPauseLastsLongerThanAskedAndLetsEventsRun_data() {
    QTest::addColumn<int>("milliseconds");
    QTest::newRow("0 ms waits for the next tick") << 0;
    QTest::newRow("20 ms") << 20;
    QTest::newRow("200 ms") << 200;
  }
  void realPauseLastsLongerThanAskedAndLetsEventsRun() {
    QFETCH(int, milliseconds);
    RealClock clock;
    bool otherEventRan = false;
    QTimer::singleShot(0, [&] { otherEventRan = true; });
    qint64 waitedNs = 0;
    bool done = false;
    timedPause(clock, std::chrono::milliseconds(milliseconds), waitedNs, done);
    QVERIFY(!done);
    QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
    QVERIFY(otherEventRan);
    QVERIFY2(waitedNs > qint64(milliseconds) * 1000000, qPrintable(QString::number(waitedNs)));
  }

  // A pause sleeps in the event loop: over 300 ms the process uses a small part of one core
  // (a spinning wait would use all of it). Generous bound, for a loaded machine.
  void realPauseDoesNotSpin() {
    RealClock clock;
    qint64 waitedNs = 0;
    bool done = false;
    const auto cpuBefore = processCpuTime();
    timedPause(clock, 300ms, waitedNs, done);
    QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
    const auto cpu = processCpuTime() - cpuBefore;
    QVERIFY2(cpu < 100ms, qPrintable(QString("%1 ns of CPU").arg(cpu.count())));
  }
};

QTEST_GUILESS_MAIN(ClocksTest)
#include "test_clocks.moc"
