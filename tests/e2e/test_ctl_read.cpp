// trakon6ctl read against trakon6-sim on a pseudo-terminal, in real time: the whole
// configuration read and saved as a setup file; a port that cannot be opened.

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "simulator_process.h"
#include "support/trakon6ctl_process.h"

using namespace trakon6;

namespace {

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class CtlReadTest : public QObject {
  Q_OBJECT
 private slots:
  void readsTheTrackerIntoASetupFile() {
    SimulatorProcess simulator({"--split", "5"});
    QVERIFY(!simulator.device().isEmpty());
    QTemporaryDir directory;
    const QString file = directory.filePath("tracker.txt");

    const Trakon6ctlRun run = trakon6ctl({"read", "--port", simulator.device(), "-o", file});
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const QByteArray saved = contents(file);
    QVERIFY2(saved.startsWith("[Pelvar]\r\n\r\n01=NOCALL9\r\n02=4\r\n"), saved.constData());
    QVERIFY(saved.contains("\r\n16=144.6400\r\n"));
    QVERIFY(saved.contains("\r\n27=WIDE3 1\r\n"));
    QVERIFY(saved.contains("\r\n<end>\r\n"));
    QTRY_COMPARE_WITH_TIMEOUT(simulator.log().count("heard \"DISP\""), 1, 3000);

    // The read is also kept where the window keeps its reads.
    const QDir kept(trakon6ctlDataHome() + "/trakon6-config/backups");
    const QStringList files = kept.entryList({"NOCALL-9_*.ini"}, QDir::Files);
    QCOMPARE(files.size(), 1);
    // The same lines but the GPRS login, which no read reads.
    QByteArray withoutLogin = saved;
    withoutLogin.replace("29=-\r\n30=\r\n31=\r\n", "");
    QCOMPARE(contents(kept.filePath(files.first())), withoutLogin);
  }

  void portThatCannotBeOpenedExitsWithThree() {
    QTemporaryDir directory;
    const QString file = directory.filePath("tracker.txt");
    const Trakon6ctlRun run =
        trakon6ctl({"read", "--port", "/dev/trakon6-no-such-port", "-o", file});
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.err.contains("/dev/trakon6-no-such-port: the port does not exist"),
             qPrintable(run.err));
    QVERIFY(!QFile::exists(file));
  }

  void portsListsOnePortALine() {
    const Trakon6ctlRun run = trakon6ctl({"ports"});
    QCOMPARE(run.exitCode, 0);
    // Whatever this machine has: a name, a tab and a description on every line.
    for (const QString& line : QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts))
      QVERIFY2(line.count('\t') == 1 && !line.startsWith('\t'), qPrintable(line));
  }
};

QTEST_GUILESS_MAIN(CtlReadTest)
#include "test_ctl_read.moc"
