// Read Config on virtual time against the simulated tracker.

#include <QtTest>

#include "../config/form_expectations.h"
#include "serial/read_config.h"
#include "serial_rig.h"
#include "transfer/factory_set.h"

using namespace trakon6;
using namespace std::chrono_literals;

namespace {

// Handshake bytes; sentTimes and sentCount match the rig's writes against them.
const QByteArray kSetup = "\r\nSETUP\r\n";
// Dump request, sent once the handshake has been answered.
const QByteArray kDisp = "\r\nDISP\r\n";
// Appended to Label19 for each dump request that ends without a complete dump.
const QString kReadError = "Read Error..Again  try  read..........";

// Status text for handshake attempt n of the 30 allowed.
QString attempt(int n) {
  return QString("Please restart Trakon6......Connection %1/30Times......").arg(n);
}

// One progress signal from the read: its stage, the attempt number and the attempts allowed at
// that stage; the defaulted == lets whole lists be compared.
struct Progress {
  ReadConfig::Stage stage;
  int attempt;
  int attempts;
  bool operator==(const Progress&) const = default;
};

// A rig that records Read Config's progress and ends.
class ReadRig : public SerialRig {
 public:
  // The port text is written to the selector before any click, so each read starts from it; read
  // refers to the operation held by the base rig, which is built before this member.
  explicit ReadRig(TrackerBehaviour behaviour = {}, QString port = "COM3")
      : SerialRig(std::move(behaviour)), read(operations.readConfig()) {
    form.CmbCommPort.setText(port);
    QObject::connect(&read, &ReadConfig::progress, [this](ReadConfig::Stage s, int n, int of) {
      progress.append({s, n, of});
    });
    // Only success or failure is kept per finish, so a read that finished twice would show as two
    // entries.
    QObject::connect(&read, &ReadConfig::finished,
                     [this](const DialogueResult& result) { outcomes.append(result.succeeded()); });
  }

  // The state after any read, successful or not: button back to "Read Config" and enabled, port
  // closed, read no longer running.
  void expectIdle() {
    QCOMPARE(form.Command1.text(), QString("Read Config"));
    QVERIFY(form.Command1.isEnabled());
    QVERIFY(!session.isOpen());
    QVERIFY(!read.isRunning());
  }

  ReadConfig& read;
  QList<Progress> progress;
  QList<bool> outcomes;
};

}  // namespace

class ReadConfigTest : public QObject {
  Q_OBJECT
 private slots:
  // Follows the whole timeline: the click takes effect at 100 ms, handshakes go out at 300 and
  // 800, the dump request at 800, success shows at 1300 and the port closes at 1800.
  void trackerThatAnswersAtOnce() {
    ReadRig rig;
    rig.form.Command1.click();
    QCOMPARE(rig.form.Command1.text(), QString("Read Config"));  // until the 100 ms have passed
    rig.clock.advance(100ms);
    QCOMPARE(rig.form.Command1.text(), QString("Stop"));
    QVERIFY(!rig.form.Command2.isEnabled());
    // The status names the port taken from the selector, with no space after "ComPort".
    QCOMPARE(rig.form.Label19.text(), QString("ComPortCOM3 is Open , Connecting....."));

    rig.clock.advance(1299ms);  // t = 1399: the dump arrived, "Read successfully" came at 1300
    QCOMPARE(rig.form.Label19.text(), QString("Read successfully"));
    QVERIFY(rig.form.Command2.isEnabled());
    QVERIFY(rig.session.isOpen());  // the dump's tail still arrives
    // The port stays open 500 ms past the success message so the rest of the dump can still
    // arrive.
    rig.clock.advance(400ms);
    QVERIFY(rig.session.isOpen());
    rig.clock.advance(1ms);  // t = 1800
    rig.expectIdle();
    QVERIFY(rig.clock.runUntilIdle());

    // Two handshakes 500 ms apart (the flag is looked at after the second went out), one DISP.
    QCOMPARE(rig.sentTimes(kSetup), QList({300ms, 800ms}));
    QCOMPARE(rig.sentTimes(kDisp), QList({800ms}));
    // Nothing else is written: two handshakes and one request.
    QCOMPARE(rig.sent.size(), 3);
    // Handshake attempts count out of 30 and dump requests out of 5.
    QCOMPARE(rig.progress, QList<Progress>({{ReadConfig::Handshake, 1, 30},
                                            {ReadConfig::Handshake, 2, 30},
                                            {ReadConfig::Request, 1, 5}}));
    QCOMPARE(rig.outcomes, QList({true}));
    QCOMPARE(rig.read.lastResult().value().outcome, Outcome::Succeeded);
    QCOMPARE(rig.read.lastResult()->message, QString("Read successfully"));
    // The dump ended with a complete line, so nothing is left half assembled.
    QCOMPARE(rig.session.lineBuffer(), QString());
    // The port actually used is stored under par5, and it is the one the link opened.
    QCOMPARE(rig.settings.read("par5"), QString("COM3"));
    QCOMPARE(rig.link->openedPort(), QString("COM3"));
    // The display begins with the tracker's two handshake answers, then the dump's first line.
    QCOMPARE(rig.form.TxtDisp.text().left(28), QString("\r\nSETUP MODE\r\nSETUP MODE\r\n00"));
  }

  // Step 1 of every click, read or stop: each field away from its reset state beforehand.
  void clickResetsTheFieldsFirst() {
    ReadRig rig;
    // Defaults are loaded first so every field has a known value before the assignments below move
    // it away.
    loadDefault(rig.form);
    // assign returns the assignments the form refused; it must be empty, or the later check would
    // compare against values that were never set.
    const QString refused = testing::assign(
        rig.form,
        {"Text1=BG4ABC",   "Combo5=7",       "Combo1=TEMP1",  "Combo9=2",
         "Combo10=WIDE2",  "Combo11=3",      "Combo12=WIDE3", "Combo13=4",
         "Text4=a",        "Check1=1",       "Text6=status",  "Text7=comment",
         "Check2=1",       "Combo3=Smart",   "Text10=120",    "Option2=2",
         "Check4=1",       "Combo6=5",       "Combo4=-5",     "Check5=1",
         "Text8=1",        "Text9=2",        "Text11=3",      "Text12=4",
         "Text13=5",       "Text14=6",       "Text15=7",      "Check7=1",
         "Check8=1",       "Option1=1",      "Slider2=3",     "Slider1=4",
         "Slider3=7",      "Check9=1",       "Check10=1",     "Check11=1",
         "Check12=1",      "Check13=1",      "Text16=25",     "Check14=1",
         "Text17=42",      "Check15=1",      "Check6=1",      "Text2=!3100.00N/12100.00E>",
         "Text3=145.5250", "TxtDisp=traffic"});
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    // These four are enabled by hand so the check sees the enabled state the click sets, not one
    // they already had.
    for (const char* name : {"Combo8", "Text16", "Check14", "Text2"})
      rig.form.find(name)->setEnabled(true);
    rig.form.Command1.setEnabled(true);
    // Both flags start raised so the end of the test shows that the click lowers them.
    rig.session.setConnected(true);
    rig.session.setReadComplete(true);

    // Checked straight after the click, with no time advanced, so the reset happens inside the
    // click and before the read's first pause.
    rig.form.Command1.click();
    const QString wrong = testing::mismatches(
        rig.form,
        {"Text1=", "Combo5=", "Combo1=", "Combo9=", "Combo10=", "Combo11=", "Combo12=", "Combo13=",
         "Text4=", "Check1=0", "Text6=", "Text7=", "Check2=0", "Check3=0", "-Combo8",
         "Combo3=", "Text10=", "Check4=0", "Combo6=", "Combo4=", "Check5=0", "Text8=", "Text9=",
         "Text11=", "Text12=", "Text13=", "Text14=", "Text15=", "Check7=0", "Check8=0",
         // "KISS Out" is selected, then cleared with "1W": no decode output stays selected,
         // and "0.5W" keeps its choice.
         "Option2=-1", "Option1=1",
         // 0 is below both volume sliders' range: refused, they keep their values.
         "Slider2=3", "Slider1=4", "Slider3=1", "Check9=0", "Check10=0", "Check11=0", "Check12=0",
         "Check13=0", "Check16=0", "Text16=", "-Text16", "-Check14", "Check14=1",
         "Text17=", "Check15=0", "Check6=0", "Text2=!3035.00N/11417.00ErPHG1010", "-Text2",
         "+Command1", "Text3=", "TxtDisp=",
         // Not in the reset: they keep what they showed.
         "Combo2=300ms", "Combo7=/", "Combo14=Off Duty", "Combo16=ON", "Combo8=WIDE1"});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY(!rig.session.connected());
    QVERIFY(!rig.session.readComplete());
  }

  // Whatever goes away in the middle of a read, the clock runs on and nothing more is sent.
  void destroyingTheSessionOrTheDialogueMidReadEndsIt_data() {
    QTest::addColumn<bool>("session");  // else the dialogue
    QTest::addColumn<int>("at");        // ms after the click
    QTest::newRow("dialogue, in its first pause") << false << 50;
    QTest::newRow("dialogue, while START pauses") << false << 200;
    QTest::newRow("dialogue, during the handshake") << false << 1000;
    QTest::newRow("dialogue, during the dump") << false << 1350;
    QTest::newRow("session, while START pauses") << true << 200;
    QTest::newRow("session, during the handshake") << true << 1000;
    QTest::newRow("session, during the dump") << true << 1350;
  }
  // Built from its own parts instead of ReadRig so the test owns the Session and the ReadConfig
  // through unique_ptr and can destroy either one.
  void destroyingTheSessionOrTheDialogueMidReadEndsIt() {
    QFETCH(bool, session);
    QFETCH(int, at);
    TrackerBehaviour silentAfterHandshake;
    // Without the version and PTT lines the dump never counts as complete, so the read is still
    // sending requests at 1350 ms.
    silentAfterHandshake.omittedLines = {0, 2};
    Form form;
    VirtualClock clock;
    QTemporaryDir directory;
    PortSettings settings(directory.filePath("Sertavo.ini"));
    auto* link = new LoopbackLink;
    // The Session receives the link through a unique_ptr; link stays a plain pointer only to
    // attach the tracker and count sends.
    auto owned = std::make_unique<Session>(form, std::unique_ptr<Link>(link), settings, clock);
    SimulatedTracker tracker(clock, silentAfterHandshake);
    attachTracker(tracker, *link);
    int sends = 0;
    // Counts every write the link makes, whichever object asked for it.
    QObject::connect(link, &LoopbackLink::sent, [&sends] { ++sends; });
    auto read = std::make_unique<ReadConfig>(*owned);
    form.CmbCommPort.setText("COM3");
    read->click();
    clock.advance(std::chrono::milliseconds(at));

    // The count is taken just before destroying, so any later write from a timer still pending
    // would show.
    const int sentBefore = sends;
    if (session)
      owned.reset();
    else
      read.reset();
    QVERIFY(clock.runUntilIdle());
    QCOMPARE(sends, sentBefore);
  }

  // late answers each message 700 ms after it is sent. Handshakes go out at 300, 800 and 1300; the
  // first answer arrives at 1000, after the check at 800, so a third handshake is needed. The
  // request at 1300 is answered at 2000, after the check at 1800, so a second request goes out and
  // the check at 2300 finds the dump complete.
  void readFillsTheFields_data() {
    QTest::addColumn<TrackerBehaviour>("behaviour");
    QTest::addColumn<int>("handshakes");
    QTest::addColumn<int>("requests");
    TrackerBehaviour plain;
    QTest::newRow("plain") << plain << 2 << 1;
    TrackerBehaviour split;
    split.chunkSize = 3;
    QTest::newRow("answers split into 3-byte reads") << split << 2 << 1;
    TrackerBehaviour noisy;
    noisy.garbage = true;
    QTest::newRow("noise before every line") << noisy << 2 << 1;
    TrackerBehaviour late;
    late.delay = 700ms;
    QTest::newRow("answers 700 ms late") << late << 3 << 2;
  }
  void readFillsTheFields() {
    QFETCH(TrackerBehaviour, behaviour);
    QFETCH(int, handshakes);
    QFETCH(int, requests);
    ReadRig rig(behaviour);
    // Text1 gets a value beforehand so the test sees the click clear it and the dump fill it
    // again.
    rig.form.Text1.setText("OLD");
    rig.form.Command1.click();
    QCOMPARE(rig.form.Text1.text(), QString());  // cleared by the click itself
    QVERIFY(rig.clock.runUntilIdle());

    QCOMPARE(rig.form.Label19.text(), QString("Read successfully"));
    QCOMPARE(rig.sentCount(kSetup), handshakes);
    QCOMPARE(rig.sentCount(kDisp), requests);
    QCOMPARE(rig.form.Label17.text(), QString("A3.0T 20150214"));
    QCOMPARE(rig.form.Text1.text(), QString("NOCALL"));
    QCOMPARE(rig.form.Combo5.text(), QString("9"));
    QCOMPARE(rig.form.Text3.text(), QString("144.6400"));
    QCOMPARE(rig.form.Combo12.text(), QString("WIDE3"));
    QCOMPARE(rig.form.Combo16.text(), QString("ON"));
    QVERIFY(rig.form.Command2.isEnabled());
    rig.expectIdle();
  }

  // Handshakes go out every 500 ms from 300 ms, so the 30th leaves at 300 + 29 × 500 = 14800 ms.
  void silentTrackerGivesUpAfterThirtyHandshakes() {
    TrackerBehaviour silent;
    silent.silent = true;
    ReadRig rig(silent);
    rig.form.Command1.click();
    QVERIFY(rig.clock.runUntilIdle());

    const auto times = rig.sentTimes(kSetup);
    QCOMPARE(times.size(), 30);
    for (int i = 1; i < times.size(); ++i) QCOMPARE(times[i] - times[i - 1], 500ms);
    QCOMPARE(times.last(), 14800ms);  // about 15 s in all
    // No answer raises the connected flag, so no dump request is ever sent.
    QCOMPARE(rig.sentCount(kDisp), 0);
    // The status keeps the last attempt's text and adds the failure line.
    QCOMPARE(rig.form.Label19.text(), attempt(30) + "\r\nConnection fails");
    QVERIFY(!rig.form.Command2.isEnabled());
    QCOMPARE(rig.clock.now(), 14800ms);  // closed right after the 30th, without a pause
    rig.expectIdle();
    QCOMPARE(rig.outcomes, QList({false}));
    QCOMPARE(rig.read.lastResult().value().outcome, Outcome::NoAnswer);
  }

  // clickAt is when the second click comes, handshakes how many went out by then, attemptShown the
  // attempt number the status shows when the read ends. A click at 150 comes before the first
  // handshake at 300, so none is sent and attempt 1 is shown.
  void secondClickStopsTheHandshake_data() {
    QTest::addColumn<int>("clickAt");
    QTest::addColumn<int>("handshakes");
    QTest::addColumn<int>("attemptShown");
    // The read's own pause ends 1300; a click at 1250 decides only at 1350, and the read waits
    // for that decision instead of sending a third "SETUP".
    QTest::newRow("early in a pause") << 1000 << 2 << 3;
    QTest::newRow("late in a pause") << 1250 << 2 << 3;
    QTest::newRow("while START pauses") << 150 << 0 << 1;
  }
  void secondClickStopsTheHandshake() {
    QFETCH(int, clickAt);
    QFETCH(int, handshakes);
    QFETCH(int, attemptShown);
    TrackerBehaviour silent;
    silent.silent = true;
    ReadRig rig(silent);
    rig.form.Command1.click();
    rig.clock.advance(std::chrono::milliseconds(clickAt));
    // Text3 gets a value after the first click so the second click's reset is visible.
    rig.form.Text3.setText("144.8000");
    rig.form.Command1.click();
    QCOMPARE(rig.form.Text3.text(), QString());  // a stop clears the fields like any click

    // The port stays open for 99 ms and closes exactly 100 ms after the stop click.
    rig.clock.advance(99ms);
    QVERIFY(rig.session.isOpen());
    rig.clock.advance(1ms);
    QVERIFY(!rig.session.isOpen());  // closed 100 ms after the click
    QCOMPARE(rig.form.Command1.text(), QString("Read Config"));
    QVERIFY(rig.clock.runUntilIdle());

    QCOMPARE(rig.sentCount(kSetup), handshakes);
    QCOMPARE(rig.form.Label19.text(), attempt(attemptShown) + "\r\nConnection fails");
    rig.expectIdle();
    QVERIFY(!rig.form.Command2.isEnabled());
    QCOMPARE(rig.outcomes, QList({false}));
    QCOMPARE(rig.read.lastResult().value().outcome, Outcome::Stopped);
  }

  // Without the version and PTT lines, requests repeat every 500 ms; stopping at 1500 leaves the
  // two sent at 800 and 1300, each adding one read error to the status.
  void secondClickStopsTheDumpRequests() {
    TrackerBehaviour incomplete;
    incomplete.omittedLines = {0, 2};
    ReadRig rig(incomplete);
    rig.form.Command1.click();
    rig.clock.advance(1500ms);  // DISP went out at 800 and 1300
    rig.form.Command1.click();
    QVERIFY(rig.clock.runUntilIdle());

    QCOMPARE(rig.sentCount(kDisp), 2);
    QCOMPARE(rig.form.Label19.text(), "Connection is successful\r\n" + kReadError + kReadError);
    QCOMPARE(rig.read.lastResult().value().outcome, Outcome::Stopped);
    rig.expectIdle();
    QVERIFY(!rig.form.Command2.isEnabled());
  }

  void dumpWithoutVersionOrPttLineIsAReadError() {
    TrackerBehaviour incomplete;
    incomplete.omittedLines = {0, 2};
    ReadRig rig(incomplete);
    rig.form.Command1.click();
    QVERIFY(rig.clock.runUntilIdle());

    // Five requests 500 ms apart from 800 ms, matching the progress count of 5, and then the read
    // gives up.
    QCOMPARE(rig.sentTimes(kDisp), QList({800ms, 1300ms, 1800ms, 2300ms, 2800ms}));
    QCOMPARE(rig.form.Label19.text(), "Connection is successful\r\n" + kReadError.repeated(5));
    QCOMPARE(rig.form.Text1.text(), QString("NOCALL"));  // the lines still reached the fields
    QVERIFY(!rig.form.Command2.isEnabled());
    QCOMPARE(rig.read.lastResult().value().outcome, Outcome::Incomplete);
    rig.expectIdle();
  }

  // Upper-case COM names and /dev/ paths are kept as typed; lower case, empty text and a path
  // without /dev/ are replaced by COM1.
  void portTextIsFixedUpBeforeItIsStored_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("used");
    QTest::newRow("lower case") << "com3"
                                << "COM1";
    QTest::newRow("empty") << ""
                           << "COM1";
    QTest::newRow("two digits") << "COM12"
                                << "COM12";
    QTest::newRow("device path") << "/dev/ttyUSB0"
                                 << "/dev/ttyUSB0";
    QTest::newRow("path without /dev/") << "ttyUSB0"
                                        << "COM1";
  }
  void portTextIsFixedUpBeforeItIsStored() {
    QFETCH(QString, typed);
    QFETCH(QString, used);
    ReadRig rig({}, typed);
    rig.form.Command1.click();
    QVERIFY(rig.clock.runUntilIdle());
    // The replacement reaches the selector, the stored setting and the port the link opens, and
    // the read then succeeds on it.
    QCOMPARE(rig.form.CmbCommPort.text(), used);
    QCOMPARE(rig.settings.read("par5"), used);
    QCOMPARE(rig.link->openedPort(), used);
    QCOMPARE(rig.form.Label19.text(), QString("Read successfully"));
  }

  // The "not a port" row injects no open failure: COMX maps to no device, so the read stops before
  // anything is opened.
  void portThatCannotBeOpenedEndsTheReadCleanly_data() {
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("says");
    QTest::newRow("busy") << "COM3" << int(OpenFailure::Busy) << "another program";
    QTest::newRow("missing") << "COM3" << int(OpenFailure::Missing) << "does not exist";
    QTest::newRow("no permission") << "COM3" << int(OpenFailure::NoPermission) << "dialout";
    QTest::newRow("not a port") << "COMX" << int(OpenFailure::None) << "not a serial port";
  }
  void portThatCannotBeOpenedEndsTheReadCleanly() {
    QFETCH(QString, port);
    QFETCH(int, failure);
    QFETCH(QString, says);
    ReadRig rig({}, port);
    rig.link->setOpenFailure(OpenFailure(failure));
    rig.form.Command1.click();
    QVERIFY(rig.clock.runUntilIdle());

    QVERIFY2(rig.form.Label19.text().contains(port), qPrintable(rig.form.Label19.text()));
    QVERIFY2(rig.form.Label19.text().contains(says), qPrintable(rig.form.Label19.text()));
    // A port that cannot be opened means no byte is ever written.
    QVERIFY(rig.sent.isEmpty());
    rig.expectIdle();
    QVERIFY(!rig.form.Command2.isEnabled());
    QCOMPARE(rig.outcomes, QList({false}));
    QCOMPARE(rig.read.lastResult().value().outcome, Outcome::PortUnavailable);
  }

  // unplug chooses which message makes the link vanish: the first SETUP, or the first DISP after
  // the two handshakes.
  void portVanishingEndsTheRead_data() {
    QTest::addColumn<int>("unplug");
    QTest::addColumn<int>("handshakes");
    QTest::addColumn<int>("requests");
    QTest::newRow("during the handshake") << int(TrackerBehaviour::Unplug::OnSetup) << 1 << 0;
    QTest::newRow("during the dump") << int(TrackerBehaviour::Unplug::OnDisp) << 2 << 1;
  }
  void portVanishingEndsTheRead() {
    QFETCH(int, unplug);
    QFETCH(int, handshakes);
    QFETCH(int, requests);
    TrackerBehaviour vanishing;
    vanishing.unplug = TrackerBehaviour::Unplug(unplug);
    ReadRig rig(vanishing);
    rig.form.Command1.click();
    QVERIFY(rig.clock.runUntilIdle());

    QCOMPARE(rig.sentCount(kSetup), handshakes);
    QCOMPARE(rig.sentCount(kDisp), requests);
    // The message names the port and its device, as the open-failure messages do.
    QCOMPARE(rig.form.Label19.text(),
             QString("Connection lost: COM3 (/dev/ttyS2) stopped working (the device was "
                     "removed). Was the cable or adapter unplugged? The port is closed."));
    rig.expectIdle();
    QVERIFY(!rig.form.Command2.isEnabled());
    QCOMPARE(rig.outcomes, QList({false}));
    QCOMPARE(rig.read.lastResult().value().outcome, Outcome::LinkLost);

    // With a tracker plugged in again, the next read works.
    rig.link->plugIn();
    SimulatedTracker another(rig.clock);
    attachTracker(another, *rig.link);
    rig.form.Command1.click();
    QVERIFY(rig.clock.runUntilIdle());
    QCOMPARE(rig.form.Label19.text(), QString("Read successfully"));
  }
};

QTEST_GUILESS_MAIN(ReadConfigTest)
#include "test_read_config.moc"
