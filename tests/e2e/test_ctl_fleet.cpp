// trakon6ctl on many trackers at once, against one trakon6-sim per pseudo-terminal, in real
// time: a club file and a units file written to three trackers in one call and read back into
// a folder; a silent tracker among them; the GPRS login of two modems.

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "simulator_process.h"
#include "support/trakon6ctl_process.h"

using namespace trakon6;

namespace {

// The factory setup file from the test data directory; each write here starts from it.
const QString kFactoryFile = QStringLiteral(TRAKON6_TEST_DATA "/setup_factory_set.ini");

// Returns an empty array when the file cannot be opened, so a missing file fails the later
// startsWith checks instead of the test stopping here.
QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opens and every byte is written.
bool save(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The table's lines as cells: columns stand two or more blanks apart.
QList<QStringList> tableRows(const QByteArray& out) {
  QList<QStringList> rows;
  // Splitting at runs of two or more blanks keeps single-spaced cells such as "Write successful !"
  // whole, while the padding between columns separates them.
  for (const QString& line : QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts))
    rows << line.split(QRegularExpression(" {2,}"));
  return rows;
}

// The heading row of the table that trakon6ctl prints for each fleet call.
const QStringList kHeading{"Port", "Callsign", "Result"};

}  // namespace

class CtlFleetTest : public QObject {
  Q_OBJECT
 private slots:
  void unitsFileProvisionsThreeTrackersAndReadBackFillsAFolder() {
    SimulatorProcess first;
    SimulatorProcess second;
    SimulatorProcess third;
    // An empty device means that simulator never reported its pseudo-terminal, and nothing later
    // could reach it.
    for (SimulatorProcess* simulator : {&first, &second, &third})
      QVERIFY(!simulator->device().isEmpty());
    QTemporaryDir directory;
    const QString units = directory.filePath("units.csv");
    // The first callsign is typed in lower case; the third tracker keeps the file's Rx volume.
    QVERIFY(save(units, "port,Text1,Combo5,Slider1\n" + first.device().toUtf8() + ",bg7abc,9,5\n" +
                            second.device().toUtf8() + ",BG7ABD,7,3\n" + third.device().toUtf8() +
                            ",\"BG7AB\",12,\n"));

    // Each --set applies to every tracker on top of the factory file, while the units file gives
    // each port its own Text1, Combo5 and Slider1.
    const Trakon6ctlRun write = trakon6ctl({"write", "--units", units, "--set", "Check2=1", "--set",
                                            "Combo8=WIDE2", "--set", "Option2=2", kFactoryFile});
    QVERIFY2(write.exitCode == 0, qPrintable(write.err));
    QCOMPARE(write.err, QString());
    // The callsign column joins callsign and SSID: "bg7abc" with Combo5 9 is shown as "BG7ABC-9",
    // so the lower-case callsign was raised.
    QCOMPARE(tableRows(write.out),
             (QList<QStringList>{kHeading,
                                 {first.device(), "BG7ABC-9", "Write successful !"},
                                 {second.device(), "BG7ABD-7", "Write successful !"},
                                 {third.device(), "BG7AB-12", "Write successful !"}}));
    // The line each simulator must log for its callsign and for its Slider1 value. The first two
    // get 5 and 3 as "22=", and the third, whose Slider1 cell is empty, keeps "22=8".
    const QList<std::pair<SimulatorProcess*, QStringList>> heard{
        {&first, {"01=BG7ABC9", "22=5"}},
        {&second, {"01=BG7ABD7", "22=3"}},
        {&third, {"01=BG7AB <", "22=8"}},
    };
    for (const auto& [simulator, lines] : heard) {
      // "12=12" and "03=3" must be heard by all three trackers alike.
      for (const QString& line : lines + QStringList{"12=12", "03=3"})
        QTRY_VERIFY2_WITH_TIMEOUT(simulator->log().contains("heard \"" + line + "\""),
                                  qPrintable(line + " not in\n" + simulator->log()), 3000);
    }

    const QString folder = directory.filePath("fleet");
    // Given several ports, -o names a folder, and each tracker's read is saved there in a file of
    // its own.
    const Trakon6ctlRun read =
        trakon6ctl({"read", "--port", first.device(), "--port", second.device(), "--port",
                    third.device(), "-o", folder});
    QVERIFY2(read.exitCode == 0, qPrintable(read.err));
    QCOMPARE(tableRows(read.out),
             (QList<QStringList>{kHeading,
                                 {first.device(), "BG7ABC-9", "Read successfully"},
                                 {second.device(), "BG7ABD-7", "Read successfully"},
                                 {third.device(), "BG7AB-12", "Read successfully"}}));
    for (const auto& [simulator, callsignLine] : QList<std::pair<SimulatorProcess*, QByteArray>>{
             {&first, "01=BG7ABC9"}, {&second, "01=BG7ABD7"}, {&third, "01=BG7AB <"}}) {
      // "/dev/pts/N" is saved as "pts_N.ini".
      const QString name = simulator->device().mid(5).replace('/', '_') + ".ini";
      const QByteArray setup = contents(QDir(folder).filePath(name));
      // Each saved file must begin with the [Pelvar] section, a blank line and the tracker's own
      // callsign line, all with CR LF line ends.
      QVERIFY2(setup.startsWith("[Pelvar]\r\n\r\n" + callsignLine + "\r\n"), setup.constData());
      QVERIFY(setup.contains("\r\n12=12\r\n"));
    }
  }

  void silentTrackerFailsItsOwnRowAndTheCall() {
    SimulatorProcess first;
    SimulatorProcess silent({"--silent"});
    SimulatorProcess third;
    for (SimulatorProcess* simulator : {&first, &silent, &third})
      QVERIFY(!simulator->device().isEmpty());
    const Trakon6ctlRun run =
        trakon6ctl({"write", "--port", first.device(), "--port", silent.device(), "--port",
                    third.device(), "--set", "Text1=BG7ABC", kFactoryFile});
    // One failed tracker makes the whole call exit with 1, even though the other two succeed.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(
        tableRows(run.out),
        (QList<QStringList>{kHeading,
                            {first.device(), "BG7ABC-9", "Write successful !"},
                            {silent.device(), "BG7ABC-9", "Write failure , Please try again !"},
                            {third.device(), "BG7ABC-9", "Write successful !"}}));
    // The write did reach the silent simulator: it logs the callsign line even though its row
    // reports a failure.
    QTRY_VERIFY_WITH_TIMEOUT(silent.log().contains("heard \"01=BG7ABC9\""), 3000);
  }

  void gprsLoginOfTwoModemsWithOnePasscodeFromStandardInput() {
    SimulatorProcess first;
    SimulatorProcess second;
    QVERIFY(!first.device().isEmpty() && !second.device().isEmpty());
    QTemporaryDir directory;
    const QString units = directory.filePath("units.csv");
    // The units file sets only Combo17 per port; the callsign and passcode come from the command
    // line and are shared by both modems.
    QVERIFY(save(units, "port,Combo17\n" + first.device().toUtf8() + ",9\n" +
                            second.device().toUtf8() + ",7\n"));
    // "--pass -" makes trakon6ctl read the passcode from standard input, given here as "23456\n".
    const Trakon6ctlRun run = trakon6ctl({"gprs-write", "--units", units, "--callsign", "bg7abc",
                                          "--pass", "-", "--server", "euro.aprs2.net"},
                                         "23456\n");
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(
        tableRows(run.out),
        (QList<QStringList>{kHeading,
                            {first.device(), "BG7ABC-9", "the modem shows the values written"},
                            {second.device(), "BG7ABC-7", "the modem shows the values written"}}));
    // The passcode must show up in neither standard output nor standard error.
    QVERIFY(!run.out.contains("23456") && !run.err.contains("23456"));
    // The modem gets callsign and SSID joined by a hyphen on its "29=" line, with each modem
    // getting its own SSID.
    QTRY_VERIFY_WITH_TIMEOUT(first.log().contains("heard \"29=BG7ABC-9\""), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(second.log().contains("heard \"29=BG7ABC-7\""), 3000);
  }
};

QTEST_GUILESS_MAIN(CtlFleetTest)
#include "test_ctl_fleet.moc"
