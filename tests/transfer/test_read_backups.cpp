// Every read is kept: a successful Read Config leaves one setup file in the folder of kept reads
// that Load file turns back into the same window, without the GPRS login; the oldest go past the
// bound, other files stay; a configuration Save to file would refuse keeps nothing.

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "../config/form_expectations.h"
#include "../serial/serial_rig.h"
#include "support/small_file_system.h"
#include "support/wire_fields.h"
#include "transfer/factory_set.h"
#include "transfer/file_picker.h"
#include "transfer/read_backups.h"
#include "transfer/setup_file_operations.h"

using namespace trakon6;

namespace {

QStringList filesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QDateTime kMay1st(QDate(2024, 5, 1), QTime(14, 3, 22));

}  // namespace

class ReadBackupsTest : public QObject {
  Q_OBJECT
 private slots:
  void readLeavesOneFileThatLoadsBackIntoTheSameWindow() {
    SerialRig rig;
    QTemporaryDir kept;
    rig.operations.setBackupFolder(kept.path());
    rig.form.CmbCommPort.setText("COM3");
    // A GPRS login in the window: no part of what a read reads.
    rig.form.Text27.setText("BG7ABC");
    rig.form.Text25.setText("17575");
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    rig.form.Command1.click();
    QVERIFY(rig.clock.runUntilIdle());
    QCOMPARE(rig.form.Label19.text(), QString("Read successfully"));

    const QStringList files = filesIn(kept.path());
    QCOMPARE(files.size(), 1);
    // The tracker's callsign and SSID, then the date and time of the read.
    QVERIFY2(files.first().startsWith("NOCALL-9_") && files.first().endsWith(".ini"),
             qPrintable(files.first()));
    const QDateTime at = QDateTime::fromString(files.first().mid(9, 19), "yyyy-MM-dd_HH-mm-ss");
    QVERIFY(at >= before && at <= QDateTime::currentDateTime());
    const QByteArray saved = contents(QDir(kept.path()).filePath(files.first()));
    QVERIFY2(saved.startsWith("[Pelvar]\r\n\r\n01=NOCALL9\r\n"), saved.constData());
    QVERIFY(saved.endsWith("\r\n<end>\r\n\r\n"));
    for (const char* gprs : {"\r\n29=", "\r\n30=", "\r\n31="}) QVERIFY(!saved.contains(gprs));

    Form restored;
    QString lineBuffer;
    FixedFilePicker picker(QDir(kept.path()).filePath(files.first()));
    QCOMPARE(loadFile(restored, lineBuffer, picker, kept.path()), FileOutcome::Done);
    const QString differs = testing::differences(testing::wireSnapshot(rig.form),
                                                 testing::wireSnapshot(restored), testing::Values);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
  }

  void readThatFailsKeepsNothing() {
    TrackerBehaviour silent;
    silent.silent = true;
    SerialRig rig(silent);
    QTemporaryDir kept;
    rig.operations.setBackupFolder(kept.path());
    rig.form.CmbCommPort.setText("COM3");
    rig.form.Command1.click();
    QVERIFY(rig.clock.runUntilIdle());
    QVERIFY(rig.form.Label19.text().endsWith("Connection fails"));
    QCOMPARE(filesIn(kept.path()), QStringList());
  }

  // Only files the program wrote go, oldest first: the user's own files stay, also those named
  // as a kept read is (older than every kept read here), and so do reads kept before the
  // program recorded its files.
  void oldestGoPastTheBoundAndOtherFilesStay() {
    QTemporaryDir kept;
    for (const char* users : {"my club settings.ini", "BG7ABC-9_2020-01-01_00-00-00.ini",
                              "DL1AB_2021-06-01_12-00-00_2.ini"})
      QFile(QDir(kept.path()).filePath(users)).open(QIODevice::WriteOnly);
    Form form;
    loadDefault(form);
    const ReadBackups backups(kept.path(), 3);
    for (int day = 1; day <= 5; ++day) {
      form.Text1.setText(day % 2 ? "BG7ABC" : "DL1AB");
      QVERIFY(backups.keep(form, QDateTime(QDate(2024, 5, day), QTime(9, 0))));
    }
    QCOMPARE(filesIn(kept.path()),
             QStringList({"BG7ABC-9_2020-01-01_00-00-00.ini", "BG7ABC-9_2024-05-03_09-00-00.ini",
                          "BG7ABC-9_2024-05-05_09-00-00.ini", "DL1AB-9_2024-05-04_09-00-00.ini",
                          "DL1AB_2021-06-01_12-00-00_2.ini", "my club settings.ini"}));
    QCOMPARE(ReadBackups::kKept, 200);

    // A kept read the user deleted leaves the record; the bound still counts the others.
    QVERIFY(QFile::remove(QDir(kept.path()).filePath("BG7ABC-9_2024-05-05_09-00-00.ini")));
    form.Text1.setText("BG7ABC");
    QVERIFY(backups.keep(form, QDateTime(QDate(2024, 5, 6), QTime(9, 0))));
    QCOMPARE(filesIn(kept.path()),
             QStringList({"BG7ABC-9_2020-01-01_00-00-00.ini", "BG7ABC-9_2024-05-03_09-00-00.ini",
                          "BG7ABC-9_2024-05-06_09-00-00.ini", "DL1AB-9_2024-05-04_09-00-00.ini",
                          "DL1AB_2021-06-01_12-00-00_2.ini", "my club settings.ini"}));
  }

  // A read kept onto a full disk leaves no file, not even an empty one, and the record of the
  // files kept before stays as it was.
  void fullDiskKeepsNothing() {
    testing::SmallFileSystem disk;
    SKIP_WITHOUT_SMALL_FILE_SYSTEM(disk);
    Form form;
    loadDefault(form);
    const ReadBackups backups(disk.path());
    QVERIFY(backups.keep(form, kMay1st));
    const QStringList before = disk.names();
    QCOMPARE(before.size(), 2);  // the kept read and the record
    QVERIFY(disk.fill());
    QVERIFY(!backups.keep(form, kMay1st.addDays(1)));
    QCOMPARE(disk.names(), QStringList(before) << testing::SmallFileSystem::kFiller);
  }

  void twoReadsInOneSecondAreBothKept() {
    QTemporaryDir kept;
    Form form;
    loadDefault(form);
    const ReadBackups backups(kept.path());
    QCOMPARE(backups.keep(form, kMay1st),
             QDir(kept.path()).filePath("NOCALL-9_2024-05-01_14-03-22.ini"));
    QCOMPARE(backups.keep(form, kMay1st),
             QDir(kept.path()).filePath("NOCALL-9_2024-05-01_14-03-22_2.ini"));
  }

  void configurationSaveWouldRefuseKeepsNothing() {
    QTemporaryDir kept;
    Form form;
    loadDefault(form);
    form.Text1.setText("BG7ABCD");  // a callsign of seven has no line that reads back
    QVERIFY(!ReadBackups(kept.path()).keep(form, kMay1st));
    QCOMPARE(filesIn(kept.path()), QStringList());
  }

  void fileNameIsSafe_data() {
    QTest::addColumn<QString>("callsign");
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("name");
    QTest::newRow("callsign and SSID") << "BG7ABC"
                                       << "12"
                                       << "BG7ABC-12_2024-05-01_14-03-22.ini";
    QTest::newRow("no SSID") << "BG7ABC"
                             << ""
                             << "BG7ABC_2024-05-01_14-03-22.ini";
    QTest::newRow("no callsign") << ""
                                 << "9"
                                 << "unnamed-9_2024-05-01_14-03-22.ini";
    QTest::newRow("characters a file name cannot hold") << "../A:B"
                                                        << "*"
                                                        << "___A_B-__2024-05-01_14-03-22.ini";
  }
  void fileNameIsSafe() {
    QFETCH(QString, callsign);
    QFETCH(QString, ssid);
    QFETCH(QString, name);
    QCOMPARE(ReadBackups::fileName(callsign, ssid, kMay1st), name);
  }

  // The window and trakon6ctl keep their reads in the same place: "backups" in the window
  // program's data folder, whichever program asks.
  void keptReadsLiveInTheWindowProgramsDataFolder() {
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName("trakon6-config");
    const QString window = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setApplicationName("trakon6ctl");
    QCOMPARE(ReadBackups::defaultFolder(), window + "/backups");
  }
};

QTEST_GUILESS_MAIN(ReadBackupsTest)
#include "test_read_backups.moc"
