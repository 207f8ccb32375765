// Exit (ask, then "EXIT" twice) and closing the window (close the port, send nothing).

#include <QtTest>

#include "serial/exit_dialogue.h"
#include "serial/read_config.h"
#include "serial_rig.h"

using namespace trakon6;
using namespace std::chrono_literals;

namespace {

// The exit word as raw bytes with no line end; sentTimes and the tracker's heard list are compared
// against it.
const QByteArray kExit = "EXIT";

// Answers the exit question with a fixed reply and records what the window looked like at that
// moment, so the test can check whether the port was opened before or after asking. It holds a
// reference to the session, so it must not outlive the rig it was built from.
class ScriptedQuestion : public ExitQuestion {
 public:
  ScriptedQuestion(Session& session, bool answer) : session_(session), answer_(answer) {}
  bool confirmExit() override {
    // Taken before returning, because after the answer the port is closed and the label may
    // change.
    labelWhenAsked = session_.form().Label19.text();
    portOpenWhenAsked = session_.isOpen();
    // Counts every call; each test expects exactly one per Exit press.
    ++asked;
    return answer_;
  }
  int asked = 0;
  QString labelWhenAsked;
  bool portOpenWhenAsked = false;

 private:
  Session& session_;
  bool answer_;
};

}  // namespace

class ShutdownTest : public QObject {
  Q_OBJECT
 private slots:
  // An empty storedPort means no port is stored at all. exitTimes lists when each "EXIT" should go
  // out; it is empty wherever nothing may be sent.
  void exitAsksAndTellsTheTracker_data() {
    QTest::addColumn<QString>("storedPort");
    QTest::addColumn<int>("openFailure");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("label");  // Label19 when asked, and afterwards (start of it)
    QTest::addColumn<QList<std::chrono::milliseconds>>("exitTimes");

    const QString opening = "ComPortCOM3 is Open , Connecting.....";
    // The port opens, the question comes once the port's 200 ms are up, and a yes sends "EXIT" at
    // 400 and 600 ms, 200 ms apart.
    QTest::newRow("yes") << "COM3" << int(OpenFailure::None) << true << opening
                         << QList({400ms, 600ms});
    QTest::newRow("no") << "COM3" << int(OpenFailure::None) << false << opening
                        << QList<std::chrono::milliseconds>();
    // With no port there is nothing to tell the tracker, so even a yes sends nothing; the question
    // still comes at once.
    QTest::newRow("no port stored yet, yes")
        << "" << int(OpenFailure::None) << true << "No serial port has been chosen yet"
        << QList<std::chrono::milliseconds>();
    // The label names both the port and its device, then the reason.
    QTest::newRow("port busy, no")
        << "COM3" << int(OpenFailure::Busy) << false
        << "Cannot open COM3 (/dev/ttyS2): another program" << QList<std::chrono::milliseconds>();
  }
  void exitAsksAndTellsTheTracker() {
    QFETCH(QString, storedPort);
    QFETCH(int, openFailure);
    QFETCH(bool, answer);
    QFETCH(QString, label);
    QFETCH(QList<std::chrono::milliseconds>, exitTimes);

    SerialRig rig;
    // Rows without a port leave the settings holding none.
    if (!storedPort.isEmpty()) rig.storePort(storedPort);
    rig.link->setOpenFailure(OpenFailure(openFailure));
    ScriptedQuestion question(rig.session, answer);
    rig.operations.setExitQuestion(&question);
    int ends = 0;
    // endRequested must fire only on a yes, whether or not "EXIT" could be sent.
    QObject::connect(&rig.operations, &Operations::endRequested, [&] { ++ends; });

    rig.form.Command3.click();
    // An opened port is given its 200 ms first; a failed opening asks at once.
    const bool opens = openFailure == int(OpenFailure::None) && !storedPort.isEmpty();
    QCOMPARE(question.asked, opens ? 0 : 1);
    QVERIFY(rig.clock.runUntilIdle());

    QCOMPARE(question.asked, 1);
    QVERIFY(question.labelWhenAsked.startsWith(label));
    QVERIFY(rig.form.Label19.text().startsWith(label));
    QCOMPARE(question.portOpenWhenAsked,
             openFailure == int(OpenFailure::None) && !storedPort.isEmpty());
    // "EXIT" twice, 200 ms apart, without line ends, and nothing else.
    QCOMPARE(rig.sentTimes(kExit), exitTimes);
    // The sent count matches the expected sends, so a No, or a port that never opened, writes
    // nothing at all.
    QCOMPARE(rig.sent.size(), exitTimes.size());
    QCOMPARE(ends, answer ? 1 : 0);
    // The port ends closed in every row, whatever the answer.
    QVERIFY(!rig.session.isOpen());
    if (!exitTimes.isEmpty()) QCOMPARE(rig.tracker.heard(), QList<QByteArray>({kExit, kExit}));
  }

  void exitWithIncompleteSettingsSaysSoAndStillAsks() {
    SerialRig rig;
    // Only par5 is written, so par0 is missing and START reports incomplete settings instead of
    // opening the port.
    WriteINI("Sertavo", "par5", "COM3", rig.settings.filePath());  // written by hand, no par0
    ScriptedQuestion question(rig.session, false);
    rig.operations.setExitQuestion(&question);
    rig.form.Command3.click();
    QVERIFY(rig.clock.runUntilIdle());
    QCOMPARE(question.asked, 1);
    QVERIFY(!question.portOpenWhenAsked);
    QVERIFY2(rig.form.Label19.text().startsWith(
                 "Cannot open COM3: the stored port settings are incomplete (par0 in "),
             qPrintable(rig.form.Label19.text()));
  }

  // Exit during a running read asks at once, without touching the read's port: answered No,
  // the read goes on as if nothing had been pressed, and ends as it would have.
  void exitAnsweredNoDuringAReadLeavesTheReadRunning() {
    // A silent tracker never answers, which keeps the read retrying its handshake long enough to
    // press Exit during it.
    TrackerBehaviour silent;
    silent.silent = true;
    SerialRig rig(silent);
    ReadConfig& read = rig.operations.readConfig();
    QList<bool> finished;
    QObject::connect(&read, &ReadConfig::finished,
                     [&](const DialogueResult& result) { finished << result.succeeded(); });
    rig.form.CmbCommPort.setText("COM3");
    rig.form.Command1.click();
    rig.clock.advance(1000ms);
    QCOMPARE(rig.form.Command1.text(), QString("Stop"));
    // Kept so the test can show that Exit did not open the port again.
    const int openings = rig.link->openings();

    ScriptedQuestion question(rig.session, false);
    rig.operations.setExitQuestion(&question);
    rig.form.Command3.click();
    // Asked synchronously with the click, with no 200 ms wait, because the read already holds the
    // port open.
    QCOMPARE(question.asked, 1);
    QVERIFY(question.portOpenWhenAsked);
    QVERIFY(rig.session.isOpen());
    QCOMPARE(rig.link->openings(), openings);
    QCOMPARE(rig.form.Command1.text(), QString("Stop"));
    QVERIFY(read.isRunning());

    QVERIFY(rig.clock.runUntilIdle());
    // Every handshake attempt still went out, exactly as if Exit had never been pressed.
    QCOMPARE(rig.sentCount("\r\nSETUP\r\n"), ReadConfig::kHandshakeAttempts);
    QCOMPARE(finished, QList<bool>({false}));
    // The read ends with NoAnswer from its own retries, not PortClosed, because the No left its
    // port alone.
    QCOMPARE(read.lastResult().value().outcome, Outcome::NoAnswer);
    QVERIFY(!rig.session.isOpen());
  }

  void closingTheWindowDuringAReadClosesThePortAndSendsNothing() {
    TrackerBehaviour silent;
    silent.silent = true;
    SerialRig rig(silent);
    rig.form.CmbCommPort.setText("COM3");
    rig.form.Command1.click();
    rig.clock.advance(1000ms);
    const qsizetype sentBefore = rig.sent.size();
    QVERIFY(rig.session.isOpen());

    // Closing the window closes the port at once, before any timer runs.
    rig.session.unload();
    QVERIFY(!rig.session.isOpen());
    // The running read is stopped with PortClosed the moment the port goes.
    QCOMPARE(rig.operations.readConfig().lastResult().value().outcome, Outcome::PortClosed);
    QVERIFY(rig.clock.runUntilIdle());
    // Nothing more is written afterwards, not even "EXIT".
    QCOMPARE(rig.sent.size(), sentBefore);
    QCOMPARE(rig.form.Command1.text(), QString("Read Config"));
  }
};

QTEST_GUILESS_MAIN(ShutdownTest)
#include "test_shutdown.moc"
