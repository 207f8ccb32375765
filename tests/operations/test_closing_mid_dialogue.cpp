// Closing the window in the middle of every dialogue, at many moments of it: either the window
// closes (Operations::unload) and the objects stay a while, or the operations and the form are
// destroyed at once, as when the program ends. Time then goes on. Nothing may crash, the port
// is closed, nothing more is sent, and no pause is left pending.

#include <memory>

#include <QtTest>

#include "dialogue_steps.h"
#include "form/form.h"
#include "operations/operations.h"
#include "serial/exit_dialogue.h"
#include "serial/loopback_link.h"
#include "serial/port_settings.h"
#include "serial/session.h"
#include "serial/virtual_clock.h"
#include "sim/loopback_peer.h"
#include "sim/simulated_modem.h"
#include "sim/simulated_tracker.h"
#include "transfer/factory_set.h"

using namespace trakon6;
using testing::AnswerYes;
using testing::Step;
using namespace std::chrono_literals;

namespace {

enum class Closing { Unload, Destroy };

// The program's objects on the heap, so that a test can destroy them mid-dialogue, with the
// simulated tracker and modem behind a loopback link. The tracker outlives them.
struct Program {
  Program()
      : settings(directory.filePath("Sertavo.ini")),
        form(std::make_unique<Form>()),
        link(new LoopbackLink),
        operations(
            std::make_unique<Operations>(*form, std::unique_ptr<Link>(link), settings, clock)),
        tracker(clock),
        modem(clock) {
    attachTracker(tracker, *link);
    attachModem(modem, tracker);
    operations->setExitQuestion(&yes);
    settings.storePort("COM1");
    QObject::connect(link, &LoopbackLink::sent,
                     [this](const QByteArray& bytes) { sent.append(bytes); });
  }

  QTemporaryDir directory;
  VirtualClock clock;
  PortSettings settings;
  AnswerYes yes;
  std::unique_ptr<Form> form;
  LoopbackLink* link;  // owned by the session
  std::unique_ptr<Operations> operations;
  SimulatedTracker tracker;
  SimulatedModem modem;
  QList<QByteArray> sent;
};

}  // namespace

class ClosingMidDialogueTest : public QObject {
  Q_OBJECT
 private slots:
  void closingTheWindowEndsEveryDialogueQuietly_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<Closing>("closing");
    for (const auto& [name, step] : testing::kSteps) {
      QTest::addRow("%s, window closed", name) << step << Closing::Unload;
      QTest::addRow("%s, program ended", name) << step << Closing::Destroy;
    }
  }

  void closingTheWindowEndsEveryDialogueQuietly() {
    QFETCH(Step, step);
    QFETCH(Closing, closing);
    // Moments from the first step to past the end of the longest dialogue but the handshake,
    // in milliseconds after the click; pauses end at multiples of 10 ms.
    const QList<int> moments = {0, 50, 150, 250, 301, 550, 1000, 1250, 1700, 2250, 3000, 6000};
    for (const int moment : moments) {
      Program program;
      Form& form = *program.form;
      loadDefault(form);
      if (testing::startsOnGprsTab(step)) {
        form.SSTab1.setCurrentIndex(1);
        program.clock.runUntilIdle();
      }
      testing::startStep(form, step);
      program.clock.advance(std::chrono::milliseconds(moment));

      if (closing == Closing::Unload) {
        program.operations->unload();
        QVERIFY(!program.operations->session().isOpen());
      } else {
        program.operations.reset();
        program.form.reset();
      }
      const qsizetype sentWhenClosed = program.sent.size();
      const qsizetype heardWhenClosed = program.tracker.heard().size();

      QVERIFY2(program.clock.runUntilIdle(2min), qPrintable(QString::number(moment)));
      QCOMPARE(program.clock.pendingPauses(), std::size_t(0));
      if (program.sent.size() != sentWhenClosed)
        QFAIL(qPrintable(QStringLiteral("closed at %1 ms, \"%2\" sent afterwards")
                             .arg(moment)
                             .arg(QString::fromLatin1(program.sent.last().trimmed()))));
      QCOMPARE(program.tracker.heard().size(), heardWhenClosed);
      if (closing == Closing::Unload) QVERIFY(!program.operations->session().isOpen());
    }
  }
};

QTEST_GUILESS_MAIN(ClosingMidDialogueTest)
#include "test_closing_mid_dialogue.moc"
