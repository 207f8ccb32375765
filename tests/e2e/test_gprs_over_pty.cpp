// The "GPRS SETUP" tab in real time over a pseudo-terminal, against trakon6-sim and its modem:
// the window's operations enter the tab, show the modem's settings, Save and Write new ones and
// see them come back; trakon6ctl gprs-write and gprs-read do the same for scripts.

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "form/form.h"
#include "operations/operations.h"
#include "serial/clock.h"
#include "serial/port_settings.h"
#include "serial/serial_link.h"
#include "serial/session.h"
#include "simulator_process.h"
#include "support/trakon6ctl_process.h"

using namespace trakon6;

namespace {

// Members are built in declaration order: directory comes first so that its path exists when
// settings opens Sertavo.ini in it, and operations comes last because it is given form, settings
// and clock.
struct Program {
  Program()
      : settings(directory.filePath("Sertavo.ini")),
        operations(form, std::make_unique<SerialLink>(), settings, clock) {}
  QTemporaryDir directory;
  Form form;
  RealClock clock;
  PortSettings settings;
  Operations operations;

  // The five GPRS fields are listed in the same order as the expected lists below, so they can be
  // compared as one QStringList.
  QStringList gprsFields() const {
    return {form.Text27.text(), form.Combo17.text(), form.Text25.text(), form.Combo15.text(),
            form.Text20.text()};
  }
};

// Starts a dialogue and waits for its end: its outcome, or nothing within `limit` ms.
std::optional<Outcome> runUntilEnd(Operations& operations, Dialogue dialogue,
                                   const std::function<void()>& start, int limit) {
  // The spy is attached before start() runs, so a finished signal emitted during start() is still
  // caught.
  QSignalSpy finished(&operations, &Operations::finished);
  start();
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    // The spy keeps every ending it has seen, and each pass rescans them all from the first,
    // skipping the endings of other dialogues.
    for (const QList<QVariant>& ending : finished) {
      if (ending.at(0).value<Dialogue>() == dialogue)
        return ending.at(1).value<DialogueResult>().outcome;
    }
    if (waited.elapsed() >= limit) return std::nullopt;
    // The spy waits only for the time that is left. For example, with a limit of 5000 and 1200 ms
    // passed, it waits at most 3800 ms, and it returns early on any new signal.
    finished.wait(int(limit - waited.elapsed()));
  }
}

// If the output is not a JSON object with "fields", the result is an empty object, and every
// jsonValue on it is then an empty string.
QJsonObject jsonFields(const QByteArray& out) {
  return QJsonDocument::fromJson(out).object().value("fields").toObject();
}

QString jsonValue(const QJsonObject& fields, const QString& name) {
  // Each field is an object of its own, and its text sits under "value".
  return fields.value(name).toObject().value("value").toString();
}

}  // namespace

class GprsOverPtyTest : public QObject {
  Q_OBJECT
 private slots:
  void windowShowsTheModemsSettingsAndWritesNewOnes() {
    SimulatorProcess simulator({"--split", "5"});
    QVERIFY(!simulator.device().isEmpty());
    Program program;
    // The window will open the simulator's pseudo-terminal as its port.
    program.settings.storePort(simulator.device());
    Form& form = program.form;

    // Switching to tab index 1 starts the EnterGprsTab dialogue, and the test waits up to 5 s for
    // it to end.
    QCOMPARE(runUntilEnd(
                 program.operations, Dialogue::EnterGprsTab,
                 [&] { form.SSTab1.setCurrentIndex(1); }, 5000),
             Outcome::Succeeded);
    // These are the settings the simulator's modem starts with, shown once the tab is entered.
    QTRY_COMPARE_WITH_TIMEOUT(program.gprsFields(),
                              QStringList({"NOCALL", "9", "12345", "asia.aprs2.net", "14580"}),
                              3000);

    form.Text27.setText("AB1CD");
    form.Combo17.setText("7");
    form.Text25.setText("54321");
    form.Combo15.setText("euro.aprs2.net");
    // Clicking Command7 starts the GprsWrite dialogue. The fields then show what the modem reports
    // back, with Text20 still at 14580 because it was never edited.
    QCOMPARE(runUntilEnd(
                 program.operations, Dialogue::GprsWrite, [&] { form.Command7.click(); }, 5000),
             Outcome::Succeeded);
    QTRY_COMPARE_WITH_TIMEOUT(program.gprsFields(),
                              QStringList({"AB1CD", "7", "54321", "euro.aprs2.net", "14580"}),
                              3000);

    // Going back to tab 0 runs LeaveGprsTab, after which the session must be closed.
    QCOMPARE(runUntilEnd(
                 program.operations, Dialogue::LeaveGprsTab,
                 [&] { form.SSTab1.setCurrentIndex(0); }, 3000),
             Outcome::Succeeded);
    QVERIFY(!program.operations.session().isOpen());
    QCOMPARE(form.TxtDisp.text(), QString("first"));
    QTRY_VERIFY_WITH_TIMEOUT(simulator.log().contains("heard \"29=AB1CD-7\""), 3000);
    QVERIFY(simulator.log().contains("heard \"GPRS0\""));
    // The passcode must never appear in anything the simulator logs.
    QVERIFY2(!simulator.log().contains("54321"), qPrintable(simulator.log()));
  }

  void ctlGprsWriteThenGprsReadRoundTrips() {
    SimulatorProcess simulator({"--split", "7"});
    QVERIFY(!simulator.device().isEmpty());

    const Trakon6ctlRun write =
        trakon6ctl({"gprs-write", "--port", simulator.device(), "--callsign", "ab1cd", "--ssid",
                    "7", "--pass", "-", "--server", "euro.aprs2.net"},
                   "54321\n");
    QVERIFY2(write.exitCode == 0, qPrintable(write.err));
    // The table pads the field name into a column, and the passcode is shown only masked.
    QVERIFY2(write.out.contains("Text27       \"AB1CD\"\n"), write.out.constData());
    QVERIFY(write.out.contains("Text25       \"*****\"\n"));
    QVERIFY(!write.out.contains("54321"));

    // --show-pass lets the read put the real passcode into the JSON, so that the value written can
    // be checked.
    const Trakon6ctlRun read =
        trakon6ctl({"gprs-read", "--port", simulator.device(), "--json", "--show-pass"});
    QVERIFY2(read.exitCode == 0, qPrintable(read.err));
    const QJsonObject fields = jsonFields(read.out);
    QCOMPARE(jsonValue(fields, "Text27"), QString("AB1CD"));
    QCOMPARE(jsonValue(fields, "Combo17"), QString("7"));
    QCOMPARE(jsonValue(fields, "Text25"), QString("54321"));
    QCOMPARE(jsonValue(fields, "Combo15"), QString("euro.aprs2.net"));
    QCOMPARE(jsonValue(fields, "Text20"), QString("14580"));
    // Both left the tab: the tracker is back from its modem.
    QTRY_COMPARE_WITH_TIMEOUT(simulator.log().count("heard \"GPRS0\""), 3, 3000);
  }

  // gprs-write tells of a passcode that does not belong to the callsign and goes on, here to a
  // port that cannot be opened; of a passcode that belongs (W5ISP's, published) it says nothing.
  void ctlGprsWriteTellsOfAForeignPasscode_data() {
    QTest::addColumn<QString>("passcode");
    QTest::addColumn<bool>("told");
    // The first passcode does not belong to the callsign used below, while the second does.
    QTest::newRow("foreign") << "12345" << true;
    QTest::newRow("its own") << "15748" << false;
  }
  void ctlGprsWriteTellsOfAForeignPasscode() {
    QFETCH(QString, passcode);
    QFETCH(bool, told);
    const Trakon6ctlRun write =
        trakon6ctl({"gprs-write", "--port", "/dev/trakon6-no-such-port", "--callsign", "w5isp",
                    "--ssid", "7", "--pass", passcode, "--server", "euro.aprs2.net"});
    // The port cannot be opened, so the call exits with 3 in both cases; the warning, when given,
    // comes first on standard error.
    QCOMPARE(write.exitCode, 3);
    const QString warning =
        "trakon6ctl gprs-write: the passcode does not belong to the callsign W5ISP: APRS-IS "
        "servers will take this login as unverified, and the tracker's positions will not "
        "reach the network. Writing it anyway.\n";
    QCOMPARE(write.err.startsWith(warning), told);
    QVERIFY2(write.err.contains("/dev/trakon6-no-such-port"), qPrintable(write.err));
  }

  void ctlGprsReadOfASilentModemExitsWithOne() {
    SimulatorProcess simulator({"--silent"});
    QVERIFY(!simulator.device().isEmpty());
    const Trakon6ctlRun read = trakon6ctl({"gprs-read", "--port", simulator.device()});
    QCOMPARE(read.exitCode, 1);
    QVERIFY2(read.err.contains("the modem did not answer"), qPrintable(read.err));
  }

  void ctlGprsRefusesWhatTypingCouldNotEnter_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message");
    // The base arguments have no callsign or passcode, so each case adds its own.
    const QStringList base = {"gprs-write",    "--port", "/dev/trakon6-no-such-port",
                              "--ssid",        "7",      "--server",
                              "euro.aprs2.net"};
    QTest::newRow("letters in the passcode")
        << base + QStringList{"--callsign", "AB1CD", "--pass", "12a45"} << QByteArray()
        << "--pass: Text25 (the GPRS \"Pass\") does not take the character \"a\"";
    QTest::newRow("six digits from standard input")
        << base + QStringList{"--callsign", "AB1CD", "--pass", "-"} << QByteArray("123456\n")
        << "--pass: Text25 (the GPRS \"Pass\") takes at most 5 characters";
    QTest::newRow("ten-character callsign")
        << base + QStringList{"--callsign", "ab1cdefghi", "--pass", "12345"} << QByteArray()
        << "--callsign: Text27 (the GPRS \"Callsign\") takes at most 9 characters";
    QTest::newRow("callsign with a line break")
        << base + QStringList{"--callsign", "AB1\nCD", "--pass", "12345"} << QByteArray()
        << "--callsign: Text27 (the GPRS \"Callsign\") cannot be given a line break";
    QTest::newRow("no passcode") << base + QStringList{"--callsign", "AB1CD"} << QByteArray()
                                 << "needs --pass N";
  }

  void ctlGprsRefusesWhatTypingCouldNotEnter() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, message);
    const Trakon6ctlRun run = trakon6ctl(arguments, input);
    // Refused arguments exit with 2, not the 3 of the missing port, so the refusal comes before
    // any port is opened.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
  }

  void ctlGprsPortThatCannotBeOpenedExitsWithThree() {
    const Trakon6ctlRun run = trakon6ctl({"gprs-read", "--port", "/dev/trakon6-no-such-port"});
    // A port that does not exist makes gprs-read exit with 3, as read does.
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.err.contains("/dev/trakon6-no-such-port: the port does not exist"),
             qPrintable(run.err));
  }
};

QTEST_GUILESS_MAIN(GprsOverPtyTest)
#include "test_gprs_over_pty.moc"
