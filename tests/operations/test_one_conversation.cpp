// One conversation at a time: while a dialogue holds the port, whatever else the user presses
// or switches sends nothing into it. Each dialogue runs once undisturbed, then again with every
// other control pressed at a few moments of it: before its first byte, half-way, and in its last
// pause. The dialogue's own bytes and their times stay exactly as undisturbed, nothing else
// reaches the wire while it runs, and it ends as it would have — or, for Stop, Exit's Yes and a
// closing window, as those end it, with nothing of it sent afterwards.

#include <QSignalSpy>
#include <QtTest>

#include "../gprs/gprs_rig.h"
#include "dialogue_steps.h"
#include "gprs/gprs_dialogues.h"
#include "transfer/factory_set.h"
#include "transfer/file_picker.h"

using namespace trakon6;
using testing::Step;
using namespace std::chrono_literals;

namespace {

const QString kFactoryFile = QStringLiteral(TRAKON6_TEST_DATA "/setup_factory_set.ini");

enum class Press {
  OtherTab,
  ReadConfig,
  WriteConfig,
  GprsRead,
  GprsWrite,
  LoadDefaultThenRead,
  LoadFile,
  SaveFile,
  ExitNo,
  ExitYes,
  CloseWindow,
};

// The Exit question with an answer given by the test.
class ExitAnswer : public ExitQuestion {
 public:
  bool yes = false;
  int asked = 0;
  bool confirmExit() override {
    ++asked;
    return yes;
  }
};

struct Run {
  QStringList wire;                   // "time: bytes" since the dialogue began
  std::optional<DialogueResult> end;  // the dialogue's own end
  std::chrono::milliseconds endedAt{0};
  QList<QByteArray> heard;  // what the tracker heard, in order
  bool endRequested = false;
};

// A rig on the tab the step starts on, with the factory set in the fields and the answers and
// files a press may need.
struct Bench {
  Bench() : picker(kFactoryFile) {
    rig.operations.setExitQuestion(&answer);
    rig.operations.setFilePicker(&picker, rig.directory.path());
  }
  GprsRig rig;
  ExitAnswer answer;
  FixedFilePicker picker;
};

Dialogue dialogueOf(Step step) {
  switch (step) {
    case Step::ReadConfig:
      return Dialogue::ReadConfig;
    case Step::WriteConfig:
      return Dialogue::WriteConfig;
    case Step::GprsRead:
      return Dialogue::GprsRead;
    case Step::GprsWrite:
      return Dialogue::GprsWrite;
    case Step::EnterTab:
      return Dialogue::EnterGprsTab;
    case Step::LeaveTab:
      return Dialogue::LeaveGprsTab;
    case Step::Exit:
      return Dialogue::Exit;
  }
  return Dialogue::Exit;
}

void press(Bench& bench, Press what) {
  Form& form = bench.rig.form;
  switch (what) {
    case Press::OtherTab:
      form.SSTab1.setCurrentIndex(1 - form.SSTab1.currentIndex());
      break;
    case Press::ReadConfig:
      form.Command1.click();
      break;
    case Press::WriteConfig:
      form.Command2.click();
      break;
    case Press::GprsRead:
      form.Command6.click();
      break;
    case Press::GprsWrite:
      form.Command7.click();
      break;
    case Press::LoadDefaultThenRead:
      form.Command0.click();
      form.Command1.click();
      break;
    case Press::LoadFile:
      form.Command4.click();
      break;
    case Press::SaveFile:
      bench.picker = FixedFilePicker(bench.rig.directory.filePath("saved.ini"));
      form.Command5.click();
      break;
    case Press::ExitNo:
      bench.answer.yes = false;
      form.Command3.click();
      break;
    case Press::ExitYes:
      bench.answer.yes = true;
      form.Command3.click();
      break;
    case Press::CloseWindow:
      bench.rig.operations.unload();
      break;
  }
}

// Runs `step`, with `what` pressed `at` after its start (nothing pressed when `what` is empty).
Run run(Step step, std::optional<Press> what, std::chrono::milliseconds at) {
  Bench bench;
  GprsRig& rig = bench.rig;
  loadDefault(rig.form);
  if (testing::startsOnGprsTab(step)) rig.switchTo(kGprsSetupPage);
  const int heardBefore = int(rig.tracker.heard().size());
  QSignalSpy endRequested(&rig.operations, &Operations::endRequested);

  rig.startWatching();
  Run result;
  const Dialogue dialogue = dialogueOf(step);
  QObject::connect(&rig.operations, &Operations::finished,
                   [&](Dialogue which, const DialogueResult& ending) {
                     if (which != dialogue || result.end) return;
                     result.end = ending;
                     result.endedAt = rig.clock.now() - rig.start;
                   });
  testing::startStep(rig.form, step);
  if (what) {
    rig.clock.advance(at);
    press(bench, *what);
  }
  rig.clock.runUntilIdle(2min);
  result.wire = rig.wire();
  result.heard = rig.tracker.heard().mid(heardBefore);
  result.endRequested = !endRequested.isEmpty();
  return result;
}

// The writes of `wire` up to (and including) `until`.
QStringList upTo(const QStringList& wire, std::chrono::milliseconds until) {
  QStringList kept;
  for (const QString& entry : wire)
    if (entry.section(u':', 0, 0).toLongLong() <= until.count()) kept << entry;
  return kept;
}

}  // namespace

Q_DECLARE_METATYPE(Press)

class OneConversationTest : public QObject {
  Q_OBJECT
 private slots:
  void nothingElseTalksIntoADialogue_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<Press>("what");
    QTest::addColumn<double>("moment");  // share of the undisturbed dialogue's time
    const QList<std::pair<const char*, Press>> presses = {
        {"other tab", Press::OtherTab},
        {"Read Config", Press::ReadConfig},
        {"Write Config", Press::WriteConfig},
        {"GPRS Read", Press::GprsRead},
        {"Save and Write", Press::GprsWrite},
        {"Load Default, then Read Config", Press::LoadDefaultThenRead},
        {"Load file", Press::LoadFile},
        {"Save to file", Press::SaveFile},
        {"Exit, No", Press::ExitNo},
        {"Exit, Yes", Press::ExitYes},
        {"closing the window", Press::CloseWindow}};
    const QList<std::pair<const char*, double>> moments = {
        {"before the first byte", 0.0}, {"half-way", 0.5}, {"in the last pause", 1.0}};
    for (const auto& [stepName, step] : testing::kSteps) {
      if (step == Step::Exit) continue;
      for (const auto& [pressName, what] : presses)
        for (const auto& [momentName, moment] : moments)
          QTest::addRow("%s, %s %s", stepName, pressName, momentName) << step << what << moment;
    }
  }

  void nothingElseTalksIntoADialogue() {
    QFETCH(Step, step);
    QFETCH(Press, what);
    QFETCH(double, moment);

    const Run undisturbed = run(step, std::nullopt, 0ms);
    QVERIFY(undisturbed.end);
    QVERIFY(!undisturbed.wire.isEmpty());
    const auto duration = undisturbed.endedAt;
    if (duration < 2ms) QSKIP("the dialogue ends within the millisecond it begins");
    // The moment: 1 ms in, half-way, or 1 ms before the end.
    const auto at = moment == 0.0   ? 1ms
                    : moment == 1.0 ? duration - 1ms
                                    : std::chrono::milliseconds(qint64(duration.count() * moment));

    const Run disturbed = run(step, what, at);
    // Closing the window while a read still settles ends it before it has begun.
    QVERIFY2(disturbed.end || what == Press::CloseWindow, "the dialogue did not end");

    const bool readStopped = step == Step::ReadConfig &&
                             (what == Press::ReadConfig || what == Press::LoadDefaultThenRead);
    const bool endsIt = readStopped || what == Press::ExitYes || what == Press::CloseWindow;
    if (!endsIt) {
      // Undisturbed: the same bytes at the same times, the same end; nothing else on the wire
      // while it ran (Exit's question, answered No, sends nothing either).
      QVERIFY2(
          upTo(disturbed.wire, disturbed.endedAt) == undisturbed.wire,
          qPrintable(disturbed.wire.join(" | ") + " instead of " + undisturbed.wire.join(" | ")));
      QCOMPARE(disturbed.end->outcome, undisturbed.end->outcome);
      QCOMPARE(disturbed.endedAt, undisturbed.endedAt);
      QVERIFY(!disturbed.endRequested);
      return;
    }

    // Ended early: what it sent is the undisturbed dialogue's own beginning.
    const auto ended = disturbed.end ? disturbed.endedAt : at;
    const QStringList before = upTo(disturbed.wire, ended);
    QVERIFY2(before.size() <= undisturbed.wire.size() &&
                 before == undisturbed.wire.mid(0, before.size()),
             qPrintable(before.join(" | ")));
    if (readStopped) {
      // Stop ends the read once the click has settled; a read that had its answer already ends
      // as it would have. Nothing follows.
      QVERIFY(disturbed.end->outcome == Outcome::Stopped ||
              disturbed.end->outcome == undisturbed.end->outcome);
      QCOMPARE(disturbed.wire, before);
    } else if (what == Press::CloseWindow) {
      QCOMPARE(disturbed.wire, before);
    } else {
      // Exit's Yes: the dialogue ends as a closed port ends it, the tracker leaves its modem
      // first when it is in it, and then hears "EXIT" twice, as Exit at rest sends it.
      QVERIFY(disturbed.endedAt <= undisturbed.endedAt);
      if (disturbed.endedAt < undisturbed.endedAt)
        QCOMPARE(disturbed.end->outcome, Outcome::PortClosed);
      QVERIFY(disturbed.endRequested);
      QCOMPARE(disturbed.heard.count("EXIT"), 2);
      const qsizetype firstExit = disturbed.heard.indexOf("EXIT");
      QCOMPARE(disturbed.heard.mid(firstExit), (QList<QByteArray>{"EXIT", "EXIT"}));
      const bool modem = step != Step::ReadConfig && step != Step::WriteConfig;
      if (modem) QVERIFY(disturbed.heard.mid(0, firstExit).contains("GPRS0"));
    }
  }

  // A dialogue on the "GPRS SETUP" tab whose port is closed under it ends at once as such, not
  // as a success.
  void aGprsDialogueWhosePortIsClosedEndsAsPortClosed() {
    GprsRig rig;
    rig.switchTo(kGprsSetupPage);
    rig.startWatching();
    rig.form.Command6.click();
    rig.clock.advance(50ms);
    rig.session.close();
    QCOMPARE(rig.endings.size(), 1);
    QCOMPARE(rig.endings[0].result.outcome, Outcome::PortClosed);
    const QStringList sentWhenClosed = rig.wire();
    rig.clock.runUntilIdle();
    QCOMPARE(rig.wire(), sentWhenClosed);
    QVERIFY(rig.form.Command6.isEnabled());
  }

  // A write starts from an empty line buffer: a line a load left there neither hides the
  // tracker's "OK" nor lends it letters.
  void aWriteAfterALoadIsAcknowledged_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("leftInBuffer");
    QFile factory(kFactoryFile);
    QVERIFY(factory.open(QIODevice::ReadOnly));
    const QByteArray whole = factory.readAll();
    const QByteArray toEnd = whole.left(whole.indexOf("<end>") + 5) + "\r\n";
    QTest::newRow("the whole file, \"<end>\" left") << toEnd << "<end>";
    const qsizetype squelch = whole.indexOf("28=");
    QTest::newRow("a load stopped at line 28")
        << QByteArray(whole.left(squelch) + "28=711\r\n") << "28=711";
  }

  void aWriteAfterALoadIsAcknowledged() {
    QFETCH(QByteArray, file);
    QFETCH(QString, leftInBuffer);
    GprsRig rig;
    const QString name = rig.directory.filePath("loaded.ini");
    QFile out(name);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    // The factory set first, so that a load that stops early leaves a writable configuration.
    QCoro::waitFor(rig.operations.loadDefault());
    QCoro::waitFor(rig.operations.loadFile(name));
    QCOMPARE(rig.session.lineBuffer(), leftInBuffer);
    const QString squelch = rig.form.Text17.text();
    rig.form.CmbCommPort.setText("COM1");

    auto written = rig.operations.write(false);
    rig.clock.runUntilIdle();
    QVERIFY(written.isReady());
    QCOMPARE(rig.form.Label19.text(), QString("Write successful !"));
    QCOMPARE(rig.form.Text17.text(), squelch);
  }

  // The operations as methods: each ends with its result, and one that would talk while another
  // holds the port ends at once as Busy, sending nothing.
  void anOperationWhileAnotherTalksIsBusy() {
    GprsRig rig;
    loadDefault(rig.form);
    auto writing = rig.operations.write(false);
    QCOMPARE(rig.operations.conversation(), std::optional(Dialogue::WriteConfig));
    auto reading = rig.operations.read();
    QVERIFY(reading.isReady());
    QCOMPARE(QCoro::waitFor(reading).outcome, Outcome::Busy);
    auto entering = rig.operations.enterGprsTab();
    QCOMPARE(QCoro::waitFor(entering).outcome, Outcome::Busy);
    QCOMPARE(rig.form.SSTab1.currentIndex(), 0);
    rig.clock.runUntilIdle();
    QVERIFY(writing.isReady());
    QCOMPARE(QCoro::waitFor(writing).outcome, Outcome::Succeeded);
    QCOMPARE(rig.operations.conversation(), std::nullopt);
    QVERIFY(!rig.form.SSTab1.isHeld());
    QVERIFY(!rig.form.Command2.isHeld());
  }

  // After "Save and Write" the modem's answer is checked, and the verdict told in the GPRS
  // display after the modem's echo.
  void theModemAnswerIsChecked() {
    GprsRig rig;
    rig.switchTo(kGprsSetupPage);
    const GprsSettings login{"BG7ABC", "9", "12345", "euro.aprs2.net"};
    auto writing = rig.operations.gprsWrite(login);
    rig.clock.runUntilIdle();
    QVERIFY(writing.isReady());
    const DialogueResult result = QCoro::waitFor(writing);
    QCOMPARE(result.outcome, Outcome::Succeeded);
    QVERIFY2(rig.form.Text24.text().endsWith("Check: " + result.message),
             qPrintable(rig.form.Text24.text()));
  }
};

QTEST_GUILESS_MAIN(OneConversationTest)
#include "test_one_conversation.moc"
