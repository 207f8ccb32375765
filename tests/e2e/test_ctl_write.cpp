// trakon6ctl write against trakon6-sim on a pseudo-terminal, in real time: a setup file written
// to the tracker comes back byte for byte through trakon6ctl read.

#include <QTemporaryDir>
#include <QtTest>

#include "simulator_process.h"
#include "support/trakon6ctl_process.h"

using namespace trakon6;

namespace {

// The factory setup file from the test data directory, used as the base of every write here.
const QString kFactoryFile = QStringLiteral(TRAKON6_TEST_DATA "/setup_factory_set.ini");

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool save(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class CtlWriteTest : public QObject {
  Q_OBJECT
 private slots:
  void writtenFileReadsBackByteForByte() {
    SimulatorProcess simulator({"--split", "5", "--firmware", "V1.00 20150214"});
    QVERIFY(!simulator.device().isEmpty());
    QTemporaryDir directory;
    // The factory file is the text to edit; if it is empty, the file is missing.
    QByteArray setup = contents(kFactoryFile);
    QVERIFY(!setup.isEmpty());
    // The "15=" pair is built with an explicit length of 32 so that its trailing NUL byte is part
    // of both the searched and the replacement bytes; a plain literal would stop at the NUL.
    for (const auto& [from, to] :
         QList<QPair<QByteArray, QByteArray>>{{"01=NOCALL9", "01=DL1AB <"},
                                              {"09=Trakon6", "09=NEXT EXIT 5"},
                                              {QByteArray("15=0!3035.00N/11417.00ErPHG1010\0", 32),
                                               QByteArray("15=1!5130.00N/00010.00W-PHG2360\0", 32)},
                                              {"23=1", "23=0"},
                                              {"24=0", "24=1"},
                                              {"25=WIDE1 1", "25=WIDE2 2"},
                                              {"27=WIDE3 1", "27=0"},
                                              {"28=7111110100010ON", "28=000050125130130"}}) {
      // Every "from" must be present, so a changed factory file fails here instead of being
      // written with lines left unedited.
      QVERIFY2(setup.contains(from), from.constData());
      setup.replace(from, to);
    }
    const QString written = directory.filePath("written.ini");
    const QString readBack = directory.filePath("read.ini");
    QVERIFY(save(written, setup));

    const Trakon6ctlRun write = trakon6ctl({"write", "--port", simulator.device(), written});
    QVERIFY2(write.exitCode == 0, qPrintable(write.err));
    // trakon6ctl write reports its progress and its result on standard error.
    QVERIFY2(write.err.endsWith("Writing ...... \nWrite successful !\n"), qPrintable(write.err));

    const Trakon6ctlRun read = trakon6ctl({"read", "--port", simulator.device(), "-o", readBack});
    QVERIFY2(read.exitCode == 0, qPrintable(read.err));
    QCOMPARE(contents(readBack), setup);
  }

  // With --verify the tracker is read back: an honest one gives "Write verified", one that keeps
  // a written line wrong makes it exit with 1 and name the field.
  void verifyNamesTheFieldTheTrackerKeptWrong_data() {
    QTest::addColumn<QStringList>("fault");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("ending");
    QTest::newRow("honest") << QStringList{} << 0 << "Write verified\n";
    QTest::newRow("line 10 kept wrong")
        << QStringList{"--change-write", "10"} << 1
        << "Write not verified: the tracker shows other values for \"Comment Text\"\n"
           "trakon6ctl write: not as written: \"Comment Text\"\n";
  }
  void verifyNamesTheFieldTheTrackerKeptWrong() {
    QFETCH(QStringList, fault);
    QFETCH(int, exitCode);
    QFETCH(QString, ending);
    SimulatorProcess simulator(QStringList{"--firmware", "V1.00 20150214"} + fault);
    QVERIFY(!simulator.device().isEmpty());
    const Trakon6ctlRun run =
        trakon6ctl({"write", "--port", simulator.device(), "--verify", kFactoryFile});
    QCOMPARE(run.exitCode, exitCode);
    // The write itself reports success in both cases; only the read-back verification decides the
    // exit code.
    QVERIFY2(run.err.contains("Write successful !\n"), qPrintable(run.err));
    QVERIFY2(run.err.endsWith(ending), qPrintable(run.err));
  }

  void silentTrackerExitsWithOne() {
    // With "--no-ok", the write ends in failure and exit code 1.
    SimulatorProcess simulator({"--no-ok"});
    QVERIFY(!simulator.device().isEmpty());
    const Trakon6ctlRun run = trakon6ctl({"write", "--port", simulator.device(), kFactoryFile});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.endsWith("Write failure , Please try again !\n"), qPrintable(run.err));
  }
};

QTEST_GUILESS_MAIN(CtlWriteTest)
#include "test_ctl_write.moc"
