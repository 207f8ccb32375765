// The serial link, the session and the dialogues in real time over a pseudo-terminal, against
// trakon6-sim.

#include <time.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "form/form.h"
#include "operations/operations.h"
#include "serial/clock.h"
#include "serial/exit_dialogue.h"
#include "serial/port_settings.h"
#include "serial/serial_link.h"
#include "serial/session.h"
#include "simulator_process.h"
#include "support/wire_fields.h"
#include "transfer/factory_set.h"

using namespace trakon6;
using namespace std::chrono_literals;

namespace {

// Adds the seconds and nanoseconds that clock_gettime reports for CLOCK_PROCESS_CPUTIME_ID into
// one duration. That is the CPU time used by the whole process so far, not wall time, so two
// readings taken around an idle wait show whether anything kept running.
std::chrono::nanoseconds processCpuTime() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// Members are built in the order they are declared, not the order of the initializer list. So
// directory exists before settings takes a path inside it, and form, clock and settings all exist
// before Operations gets references to them. session refers into operations and is valid only
// while this Program lives.
struct Program {
  Program()
      : settings(directory.filePath("Sertavo.ini")),
        operations(form, std::make_unique<SerialLink>(), settings, clock),
        session(operations.session()) {}
  // Gives each test its own settings file, which is removed along with the directory when the
  // Program is destroyed.
  QTemporaryDir directory;
  Form form;
  RealClock clock;
  PortSettings settings;
  Operations operations;
  Session& session;
};

// An exit question that always confirms, so clicking Command3 goes on to exit without anyone
// answering. The object must outlive its use through setExitQuestion.
class AnswerYes : public ExitQuestion {
 public:
  bool confirmExit() override { return true; }
};

}  // namespace

class SerialOverPtyTest : public QObject {
  Q_OBJECT
 private slots:
  // Clicking Command1 starts Read Config. The spy then waits up to 10 s for Operations::finished,
  // whose second argument carries the DialogueResult. Afterwards the form shows what the simulator
  // sent, Write Config is enabled, the port is closed again, and the device that was used is
  // stored as par5.
  void readsTheWholeConfiguration() {
    SimulatorProcess simulator({"--split", "7", "--firmware", "A3.04 20150214"});
    QVERIFY(!simulator.device().isEmpty());
    Program program;
    program.form.CmbCommPort.setText(simulator.device());
    QSignalSpy finished(&program.operations, &Operations::finished);
    program.form.Command1.click();
    // wait returns false on timeout, so a dialogue that never finishes fails the test instead of
    // hanging it.
    QVERIFY(finished.wait(10000));

    QCOMPARE(finished.first().at(1).value<DialogueResult>().outcome, Outcome::Succeeded);
    QCOMPARE(program.form.Label19.text(), QString("Read successfully"));
    QCOMPARE(program.form.Label17.text(), QString("A3.04 20150214"));
    QCOMPARE(program.form.Text1.text(), QString("NOCALL"));
    QCOMPARE(program.form.Combo14.text(), QString("Off Duty"));  // line 28, the last one
    QVERIFY(program.form.Command2.isEnabled());
    QVERIFY(!program.session.isOpen());
    QCOMPARE(program.settings.read("par5"), simulator.device());
  }

  // Load Default, change fields, Write Config, Read Config: every field comes back as written,
  // texts without the NUL that ended them on the wire.
  void writeThenReadGivesEveryFieldBack() {
    SimulatorProcess simulator({"--split", "7", "--firmware", "V1.00 20150214"});
    QVERIFY(!simulator.device().isEmpty());
    Program program;
    program.form.CmbCommPort.setText(simulator.device());
    // assign returns an empty string when every edited value was accepted. The snapshot records
    // each field's wire form before anything is written.
    loadDefault(program.form);
    QCOMPARE(testing::assign(program.form, testing::kEditedFactorySet), QString());
    const testing::FormSnapshot written = testing::wireSnapshot(program.form);

    QSignalSpy finished(&program.operations, &Operations::finished);
    program.form.Command2.click();
    QVERIFY(finished.wait(10000));
    // The spy keeps every emission, so first() is the Write Config and last() below is the Read
    // Config that follows it.
    QCOMPARE(finished.first().at(0).value<Dialogue>(), Dialogue::WriteConfig);
    QCOMPARE(finished.first().at(1).value<DialogueResult>().outcome, Outcome::Succeeded);
    QCOMPARE(program.form.Label19.text(), QString("Write successful !"));
    QVERIFY(!program.session.isOpen());

    program.form.Command1.click();
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.last().at(1).value<DialogueResult>().outcome, Outcome::Succeeded);
    // differences returns an empty string when the two snapshots agree; otherwise its text is
    // printed by QVERIFY2.
    const QString changed =
        testing::differences(written, testing::wireSnapshot(program.form), testing::Values);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
    // Neither of these dialogues may send EXIT; only the exit path tested further down does.
    QVERIFY(!simulator.log().contains("heard \"EXIT\""));
  }

  // An answer that comes after the port was closed is lost, as on a real line, and does not
  // greet the next opening.
  void bytesSentWhileThePortIsClosedAreLost() {
    // Uses a bare SerialLink without a Program, so nothing but the lambda below reads the port.
    SimulatorProcess simulator({"--delay", "500"});
    QVERIFY(!simulator.device().isEmpty());
    SerialLink link;
    QByteArray heard;
    // Collects every byte received across both openings of the port.
    connect(&link, &Link::received, [&heard](const QByteArray& bytes) { heard += bytes; });
    QVERIFY(link.open(simulator.device()).ok());
    link.write("\r\nSETUP\r\n");
    // Retries until the simulator has logged SETUP, so the close happens after the command arrived
    // but before the delayed answer goes out.
    QTRY_VERIFY_WITH_TIMEOUT(simulator.log().contains("heard \"SETUP\""), 3000);
    link.close();
    QTest::qWait(800);  // the answer goes out 500 ms after the command, to a closed port

    // After reopening, 300 ms of listening must yield nothing. The late answer must have been
    // dropped, not buffered for the next opening.
    QVERIFY(link.open(simulator.device()).ok());
    QTest::qWait(300);
    QCOMPARE(heard, QByteArray());
  }

  // The simulator is told to remove its device during the read. The dialogue must end with
  // LinkLost, name the port in Label19, leave the session closed and restore Command1's caption.
  void vanishingDeviceIsReportedAndNothingSpins() {
    SimulatorProcess simulator({"--unplug-on", "disp"});
    QVERIFY(!simulator.device().isEmpty());
    Program program;
    program.form.CmbCommPort.setText(simulator.device());
    QSignalSpy finished(&program.operations, &Operations::finished);
    program.form.Command1.click();
    QVERIFY(finished.wait(10000));

    QCOMPARE(finished.first().at(1).value<DialogueResult>().outcome, Outcome::LinkLost);
    QVERIFY2(program.form.Label19.text().startsWith("Connection lost: " + simulator.device()),
             qPrintable(program.form.Label19.text()));
    QVERIFY(!program.session.isOpen());
    QCOMPARE(program.form.Command1.text(), QString("Read Config"));

    // Over a 300 ms wait after the failure, the process must use less than 100 ms of CPU, which a
    // loop retrying the lost device would exceed.
    const auto cpuBefore = processCpuTime();
    QTest::qWait(300);
    QVERIFY(processCpuTime() - cpuBefore < 100ms);
  }

  // first keeps the device open while second tries it, which gives Busy. A path that does not
  // exist gives Missing, and the bare "COM" gives NotAPortName.
  void openingFailuresAreToldApart() {
    SimulatorProcess simulator;
    QVERIFY(!simulator.device().isEmpty());
    SerialLink first;
    QVERIFY(first.open(simulator.device()).ok());
    SerialLink second;
    QCOMPARE(second.open(simulator.device()).failure, OpenFailure::Busy);
    QCOMPARE(second.open("/dev/trakon6-no-such-port").failure, OpenFailure::Missing);
    QCOMPARE(second.open("COM").failure, OpenFailure::NotAPortName);
  }

  // Also with other stored handshaking and buffer sizes, which START applies to the port: a
  // transmit buffer of 3 bytes hands "EXIT" over in two pieces.
  void exitSendsExitTwice_data() {
    QTest::addColumn<QStringList>("stored");  // par0, InBuff, OutBuff
    QTest::newRow("as Read Config stores them") << QStringList{"0", "2048", "2048"};
    QTest::newRow("XON/XOFF, tiny buffers") << QStringList{"1", "16", "3"};
  }
  // The port settings are stored before Command3 is clicked, and the always-yes question is
  // installed. The test expects endRequested within 5 s, a closed session, and within 3 s exactly
  // two EXIT lines in the simulator's log.
  void exitSendsExitTwice() {
    QFETCH(QStringList, stored);
    SimulatorProcess simulator;
    QVERIFY(!simulator.device().isEmpty());
    Program program;
    program.settings.WriteCommSet(simulator.device(), "9600", "1", "n", "8", stored[0], stored[1],
                                  stored[2]);
    AnswerYes yes;
    program.operations.setExitQuestion(&yes);
    QSignalSpy ended(&program.operations, &Operations::endRequested);
    program.form.Command3.click();
    QVERIFY(ended.wait(5000));
    QVERIFY(!program.session.isOpen());
    // QString::count counts non-overlapping occurrences, so each logged EXIT adds one.
    QTRY_COMPARE_WITH_TIMEOUT(simulator.log().count("heard \"EXIT\""), 2, 3000);
  }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, so the spies' waits and qWait run an event loop
// without a GUI.
QTEST_GUILESS_MAIN(SerialOverPtyTest)
#include "test_serial_over_pty.moc"
