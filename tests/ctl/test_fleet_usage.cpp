// trakon6ctl write, read and gprs-write run as a process, refused before any port is opened:
// values the window would not take, units files it cannot use, ports it cannot tell apart.
// Each refusal is wrong usage (exit status 2) and names what is wrong.

#include <QTemporaryDir>
#include <QtTest>

#include "support/trakon6ctl_process.h"

namespace {

// The factory setup file from the test data folder is given as the file each call writes from.
const QString kFactoryFile = QStringLiteral(TRAKON6_TEST_DATA "/setup_factory_set.ini");
// This port does not exist, so a call that gets as far as opening it ends with exit 3. A refusal
// ends it earlier, with 2.
const QString kNoSuchPort = QStringLiteral("/dev/trakon6-no-such-port");

// Returns true only if the file opened and every byte was written.
bool save(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class FleetUsageTest : public QObject {
  Q_OBJECT
 private slots:
  // Each --set is given as typing, picking or ticking would give it. A value that is taken lets
  // the write go on to the port (which does not exist here: 3); one that is not ends it first.
  void setGivesValuesAsTheWindowTakesThem_data() {
    QTest::addColumn<QStringList>("assignments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");
    // The first row sets Check2=1 before Combo8, so ALIAS is enabled by the time it is set and the
    // write reaches the port.
    QTest::newRow("typed, picked, ticked, selected, slid")
        << QStringList{"Text1=bg7abc", "Combo5=9",  "Check2=1",
                       "Combo8=WIDE2", "Option2=2", "Slider1=5"}
        << 3 << "Cannot open " + kNoSuchPort;
    QTest::newRow("past the typed limit")
        << QStringList{"Text1=ABCDEFG"} << 2
        << "--set Text1=ABCDEFG: Text1 (\"Callsign\") takes at most 6 characters";
    QTest::newRow("a key the filter drops")
        << QStringList{"Text10=12a"} << 2
        << "--set Text10=12a: Text10 (\"Delay Time(s)\") does not take the character \"a\"";
    QTest::newRow("no entry of a fixed list")
        << QStringList{"Combo2=500ms"} << 2
        << "--set Combo2=500ms: Combo2 (\"PTT Delay ms\") has no entry \"500ms\"";
    // A check box takes only 0 or 1. The grayed state, 2, cannot be given.
    QTest::newRow("grayed is no click") << QStringList{"Check1=2"} << 2
                                        << "--set Check1=2: Check1 (\"MIC-E\") takes 0 (clear) "
                                           "or 1 (ticked)";
    QTest::newRow("no such option")
        << QStringList{"Option2=3"} << 2
        << "--set Option2=3: Option2 (\"Decode Output\") takes the index of an option";
    QTest::newRow("slider out of range") << QStringList{"Slider1=0"} << 2
                                         << "--set Slider1=0: Slider1 (\"Rx\") takes a value "
                                            "from 1 to 9";
    // The same two values as in the first row, but with Combo8 first. The assignments are taken in
    // order, so ALIAS is still disabled when it is set.
    QTest::newRow("disabled until its rule enables it")
        << QStringList{"Combo8=WIDE2", "Check2=1"} << 2
        << "--set Combo8=WIDE2: Combo8 (\"ALIAS\") is disabled";
    QTest::newRow("display") << QStringList{"TxtDisp=x"} << 2
                             << "--set TxtDisp=x: TxtDisp is a display the user only reads";
    QTest::newRow("no such control")
        << QStringList{"Text99=1"} << 2 << "there is no control named \"Text99\"";
    QTest::newRow("no equals sign")
        << QStringList{"Text1"} << 2 << "--set needs CONTROL=VALUE, not Text1";
  }
  void setGivesValuesAsTheWindowTakesThem() {
    QFETCH(QStringList, assignments);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    QStringList arguments{"write", "--port", kNoSuchPort};
    for (const QString& assignment : assignments) arguments << "--set" << assignment;
    // The setup file goes after every --set, as the last argument.
    const Trakon6ctlRun run = trakon6ctl(arguments << kFactoryFile);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(says), qPrintable(run.err));
    // No "Writing" on standard error shows that the refusal came before any write began.
    QVERIFY(!run.err.contains("Writing"));
  }

  // Nothing is written when any tracker's row is refused; the message names the line.
  void unitsFilesTheWindowCannotUseAreWrongUsage_data() {
    QTest::addColumn<QByteArray>("units");
    QTest::addColumn<QString>("says");
    QTest::newRow("a value refused")
        << QByteArray("port,Text1,Combo8\n/dev/trakon6-a,BG7ABC,\n/dev/trakon6-b,BG7ABD,WIDE2\n")
        << "units.csv line 3: Combo8=WIDE2: Combo8 (\"ALIAS\") is disabled";
    QTest::newRow("unknown header") << QByteArray("port,Call\n/dev/trakon6-a,BG7ABC\n")
                                    << "units.csv line 1: the header \"Call\" names no control";
    QTest::newRow("a caption of two controls")
        << QByteArray("port,every\n/dev/trakon6-a,9\n")
        << "units.csv line 1: the header \"every\" is the caption of several controls: name one of";
    QTest::newRow("missing header") << QByteArray("/dev/trakon6-a,BG7ABC\n")
                                    << "units.csv line 1: the first line must be the header";
    QTest::newRow("a cell too few")
        << QByteArray("port,Text1,Combo5\n/dev/trakon6-a,BG7ABC,9\n/dev/trakon6-b,BG7ABD\n")
        << "units.csv line 3 has 2 cells, but the header has 3";
    QTest::newRow("a port the window would replace")
        << QByteArray("port,Text1\ncom3,BG7ABC\n")
        << "units.csv line 2: port com3 is no port name (COMn, in capitals, or a /dev/ path)";
    // COM1 and /dev/ttyS0 count as one port here, so the second row is refused.
    QTest::newRow("one port twice") << QByteArray("port,Text1\nCOM1,BG7ABC\n/dev/ttyS0,BG7ABD\n")
                                    << "units.csv line 3: port /dev/ttyS0 is the same port as COM1";
  }
  void unitsFilesTheWindowCannotUseAreWrongUsage() {
    QFETCH(QByteArray, units);
    QFETCH(QString, says);
    QTemporaryDir dir;
    QVERIFY(save(dir.filePath("units.csv"), units));
    QProcess process;
    // Running in the folder that holds the units file lets it be named "units.csv" alone. That is
    // also how the message must name it.
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(TRAKON6CTL_PATH), {"write", "--units", "units.csv", kFactoryFile});
    QVERIFY(process.waitForFinished(30000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitCode(), 2);
    // The message must begin with the command's prefix and then the refusal, not merely contain
    // it.
    QVERIFY2(err.startsWith("trakon6ctl write: " + says), qPrintable(err));
    QVERIFY(process.readAllStandardOutput().isEmpty());
  }

  // A check of Write Config that would refuse one tracker refuses the call: no port is opened.
  void aCheckThatRefusesOneTrackerWritesNone() {
    QTemporaryDir dir;
    QVERIFY(
        save(dir.filePath("units.csv"), "port,Text1\n/dev/trakon6-a,BG7ABC\n/dev/trakon6-b,AB\n"));
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(TRAKON6CTL_PATH), {"write", "--units", "units.csv", kFactoryFile});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             QString("trakon6ctl write: units.csv line 3: port /dev/trakon6-b: Callsigh must be "
                     "more than two character\n"));
    QVERIFY(process.readAllStandardOutput().isEmpty());
  }

  void callsThatCannotNameTheirTrackers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");
    QTest::newRow("ports both ways")
        << QStringList{"write", "--port", "COM1", "--units", kFactoryFile, kFactoryFile} << 2
        << "give the ports with --port or in --units, not both";
    QTest::newRow("no port") << QStringList{"write", kFactoryFile} << 2
                             << "needs --port PORT or --units FILE";
    // A units file that cannot be read is exit 4, the status for files, not wrong usage.
    QTest::newRow("units file missing")
        << QStringList{"write", "--units", "/nonexistent/units.csv", kFactoryFile} << 4
        << "cannot read /nonexistent/units.csv";
    QTest::newRow("a port twice") << QStringList{"read",   "--port",       "/dev/ttyUSB0",
                                                 "--port", "/dev/ttyUSB0", "-o",
                                                 "x"}
                                  << 2 << "--port /dev/ttyUSB0 is named twice";
    QTest::newRow("several ports into one file")
        << QStringList{"read", "--port", "COM1", "--port", "COM2", "-o", kFactoryFile} << 2
        << "is a file; to read several ports, name a folder for their setup files";
    // Both ports map to the same name by the rules of portFileName, so reading them into one
    // folder is refused.
    QTest::newRow("two ports, one file name")
        << QStringList{"read", "--port", "/dev/a_b", "--port", "/dev/a/b", "-o", "@folder"} << 2
        << "the ports /dev/a_b and /dev/a/b would both be saved as a_b.ini";
    QTest::newRow("GPRS value missing for a tracker")
        << QStringList{"gprs-write", "--port", "COM1", "--port",   "COM2",          "--callsign",
                       "BG7ABC",     "--ssid", "9",    "--server", "euro.aprs2.net"}
        << 2 << "needs --pass N";
    // The units file written below has a Text1 column, which is not a field gprs-write sets.
    QTest::newRow("GPRS units column of another tab")
        << QStringList{"gprs-write", "--units", "@units", "--pass", "1"} << 2
        << "line 1: the header \"Text1\" is none of the fields gprs-write sets";
    QTest::newRow("GPRS JSON for several")
        << QStringList{"gprs-write", "--port", "COM1", "--port", "COM2", "--json"} << 2
        << "--json prints one tracker's fields";
  }
  void callsThatCannotNameTheirTrackers() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    QTemporaryDir dir;
    // One small units file serves the rows that name "@units". The other rows do not read it.
    QVERIFY(save(dir.filePath("units.csv"), "port,Text1\nCOM1,BG7ABC\n"));
    // "@folder" and "@units" stand for paths inside the temporary folder, so the expected messages
    // do not depend on where it is.
    arguments.replaceInStrings("@folder", dir.filePath("setups"));
    arguments.replaceInStrings("@units", dir.filePath("units.csv"));
    const Trakon6ctlRun run = trakon6ctl(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(says), qPrintable(run.err));
    // The setups folder is never created, which shows the refusal came before anything was made on
    // disk.
    QVERIFY(!QFileInfo::exists(dir.filePath("setups")));
  }
};

QTEST_GUILESS_MAIN(FleetUsageTest)
#include "test_fleet_usage.moc"
