// The serial link, the session and the dialogues in real time over a pseudo-terminal, against
// trakon6-sim.

#include <time.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "form/form.h"
#include "serial/clock.h"
#include "serial/exit_dialogue.h"
#include "serial/port_settings.h"
#include "serial/read_config.h"
#include "serial/serial_link.h"
#include "serial/session.h"
#include "simulator_process.h"

using namespace trakon6;
using namespace std::chrono_literals;

namespace {

std::chrono::nanoseconds processCpuTime() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

struct Program {
  Program()
      : settings(directory.filePath("Sertavo.ini")),
        session(form, std::make_unique<SerialLink>(), settings, clock),
        read(session) {}
  QTemporaryDir directory;
  Form form;
  RealClock clock;
  PortSettings settings;
  Session session;
  ReadConfig read;
};

class AnswerYes : public ExitQuestion {
 public:
  bool confirmExit() override { return true; }
};

}  // namespace

class SerialOverPtyTest : public QObject {
  Q_OBJECT
 private slots:
  void readsTheWholeConfiguration() {
    SimulatorProcess simulator({"--split", "7", "--firmware", "A3.04 20150214"});
    QVERIFY(!simulator.device().isEmpty());
    Program program;
    program.form.CmbCommPort.setText(simulator.device());
    QSignalSpy finished(&program.read, &ReadConfig::finished);
    program.read.click();
    QVERIFY(finished.wait(10000));

    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(program.form.Label19.text(), QString("Read successfully"));
    QCOMPARE(program.form.Label17.text(), QString("A3.04 20150214"));
    QCOMPARE(program.form.Text1.text(), QString("NOCALL"));
    QCOMPARE(program.form.Combo14.text(), QString("Off Duty"));  // line 28, the last one
    QVERIFY(program.form.Command2.isEnabled());
    QVERIFY(!program.session.isOpen());
    QCOMPARE(program.settings.read("par5"), simulator.device());
  }

  void vanishingDeviceIsReportedAndNothingSpins() {
    SimulatorProcess simulator({"--unplug-on", "disp"});
    QVERIFY(!simulator.device().isEmpty());
    Program program;
    program.form.CmbCommPort.setText(simulator.device());
    QSignalSpy finished(&program.read, &ReadConfig::finished);
    program.read.click();
    QVERIFY(finished.wait(10000));

    QCOMPARE(finished.first().first().toBool(), false);
    QVERIFY2(program.form.Label19.text().startsWith("Connection lost: " + simulator.device()),
             qPrintable(program.form.Label19.text()));
    QVERIFY(!program.session.isOpen());
    QCOMPARE(program.form.Command1.text(), QString("Read Config"));

    const auto cpuBefore = processCpuTime();
    QTest::qWait(300);
    QVERIFY(processCpuTime() - cpuBefore < 100ms);
  }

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
  void exitSendsExitTwice() {
    QFETCH(QStringList, stored);
    SimulatorProcess simulator;
    QVERIFY(!simulator.device().isEmpty());
    Program program;
    program.settings.WriteCommSet(simulator.device(), "9600", "1", "n", "8", stored[0], stored[1],
                                  stored[2]);
    AnswerYes yes;
    ExitDialogue exitDialogue(program.session, yes);
    QSignalSpy ended(&exitDialogue, &ExitDialogue::endRequested);
    exitDialogue.click();
    QVERIFY(ended.wait(5000));
    QVERIFY(!program.session.isOpen());
    QTRY_COMPARE_WITH_TIMEOUT(simulator.log().count("heard \"EXIT\""), 2, 3000);
  }
};

QTEST_GUILESS_MAIN(SerialOverPtyTest)
#include "test_serial_over_pty.moc"
