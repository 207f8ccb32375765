// The port settings file: results as the platform's INI profile service gives them.

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "form/form.h"
#include "serial/port_settings.h"
#include "support/small_file_system.h"

using namespace trakon6;

namespace {

// An unreadable or missing file gives an empty array, so a file that was never written compares
// equal to nothing.
QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// On a failed open, QVERIFY returns from this helper only, after recording the failure, and the
// calling test goes on.
void put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// The eight values Read Config stores, with only the port varying between calls.
void writeReadConfigSet(const PortSettings& settings, const QString& port) {
  settings.WriteCommSet(port, "9600", "1", "n", "8", "0", "2048", "2048");
}

}  // namespace

class PortSettingsTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { QVERIFY(dir_.isValid()); }

  // The nine lines are the section header and eight keys, in the order par5, par4, par1, par3,
  // par2, par0, InBuff, OutBuff, each ended by CRLF.
  void firstWriteCreatesTheNineLinesInOrder() {
    const PortSettings settings(dir_.filePath("Sertavo.ini"));
    writeReadConfigSet(settings, "COM3");
    QCOMPARE(contents(settings.filePath()),
             QByteArray("[Sertavo]\r\npar5=COM3\r\npar4=9600\r\npar1=1\r\npar3=n\r\npar2=8\r\n"
                        "par0=0\r\nInBuff=2048\r\nOutBuff=2048\r\n"));
    QCOMPARE(settings.read("par5"), QString("COM3"));
  }

  // Keys already present are replaced where they stand, the comment and the unknown key stay, and
  // the missing keys follow at the end of the section in write order; a second identical write
  // must leave every byte as it was.
  void rewritingReplacesValuesInPlace() {
    const QString path = dir_.filePath("Sertavo.ini");
    put(path, "; kept\r\n[Sertavo]\r\nOutBuff=1024\r\npar5=COM3\r\nextra=yes\r\n");
    const PortSettings settings(path);
    writeReadConfigSet(settings, "COM12");
    QCOMPARE(contents(path), QByteArray("; kept\r\n[Sertavo]\r\nOutBuff=2048\r\npar5=COM12\r\n"
                                        "extra=yes\r\npar4=9600\r\npar1=1\r\npar3=n\r\npar2=8\r\n"
                                        "par0=0\r\nInBuff=2048\r\n"));
    const QByteArray once = contents(path);
    writeReadConfigSet(settings, "COM12");
    QCOMPARE(contents(path), once);
  }

  // "sertavo" finds [Sertavo], so section names are matched without regard to case; a section the
  // file lacks is added at its end.
  void newKeyGoesAtTheEndOfItsSection() {
    const QString path = dir_.filePath("other.ini");
    put(path, "[First]\nx=1\n\n[Sertavo]\npar5=COM2\n\n[Last]\ny=2\n");
    WriteINI("sertavo", "par4", "9600", path);
    WriteINI("Missing", "z", "3", path);
    // The file's own LF line ends are kept; the blank line before [Last] stays before it.
    QCOMPARE(contents(path),
             QByteArray("[First]\nx=1\n\n[Sertavo]\npar5=COM2\npar4=9600\n\n[Last]\ny=2\n"
                        "[Missing]\nz=3\n"));
  }

  // A file whose section line ends in stray CRs, with LF line ends elsewhere (found by
  // fuzzing): the value written must be the value read back.
  void aValueWrittenReadsBackWhateverTheLineEnds() {
    const QString path = dir_.filePath("stray.ini");
    put(path, "[S4=L\n\n\n[Sertavo\r\r");
    WriteINI("Sertavo", "par5", "COM12", path);
    QCOMPARE(ReadINI("Sertavo", "par5", path), QString("COM12"));
    // The stray CRs after the section name are gone from the file, and the written line uses the
    // file's LF.
    QCOMPARE(contents(path), QByteArray("[S4=L\n\n\n[Sertavo\npar5=COM12\n"));
  }

  void readingGivesWhatTheProfileServiceGives_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    // The section and key are looked up with other case and surrounding blanks, and the value is
    // trimmed, so "  Par5 =  COM4 " reads as COM4.
    const QByteArray file = "[Other]\r\npar5=COM9\r\n[Sertavo]\r\n  Par5 =  COM4 \r\nq=\"x y\"\r\n";
    QTest::newRow("names ignore case and blanks") << file << "SERTAVO"
                                                  << "PAR5"
                                                  << "COM4";
    QTest::newRow("quotes dropped") << file << "Sertavo"
                                    << "q"
                                    << "x y";
    QTest::newRow("missing key") << file << "Sertavo"
                                 << "par4"
                                 << "";
    QTest::newRow("missing section") << file << "Nowhere"
                                     << "par5"
                                     << "";
    QTest::newRow("key of another section")
        << QByteArray("[Other]\r\npar4=1\r\n[Sertavo]\r\n") << "Sertavo"
        << "par4"
        << "";
    // A value of 300 characters reads back as its first 254.
    QTest::newRow("long value cut to 254") << QByteArray("[S]\r\nk=" + QByteArray(300, 'v')) << "S"
                                           << "k" << QString(254, 'v');
  }
  void readingGivesWhatTheProfileServiceGives() {
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const QString path = dir_.filePath("read.ini");
    put(path, file);
    QCOMPARE(ReadINI(section, key, path), expected);
  }

  // A missing file reads as empty, and presetting clears any text the selector already held.
  void missingFileReadsEmptyAndPresetsAnEmptySelector() {
    const PortSettings settings(dir_.filePath("absent.ini"));
    Form form;
    form.CmbCommPort.setText("COM7");
    presetPortSelector(form, settings);
    QCOMPARE(form.CmbCommPort.text(), QString());

    writeReadConfigSet(settings, "/dev/ttyUSB0");
    presetPortSelector(form, settings);
    QCOMPARE(form.CmbCommPort.text(), QString("/dev/ttyUSB0"));
  }

  // An installed program's folder holds a settings file the user cannot write: the user's own
  // file takes the writes, and a key it lacks is still read from the program's file.
  void userFileFallsBackToTheProgramFolderFile() {
    const QString programFile = dir_.filePath("program/Sertavo.ini");
    QVERIFY(QDir().mkpath(dir_.filePath("program")));
    put(programFile, "[Sertavo]\r\npar5=COM4\r\npar0=0\r\nInBuff=1024\r\n");
    const PortSettings settings(dir_.filePath("user/Sertavo.ini"), programFile);
    QCOMPARE(settings.read("par5"), QString("COM4"));
    QCOMPARE(settings.read("InBuff"), QString("1024"));
    // A key missing from both files reads as empty.
    QCOMPARE(settings.read("OutBuff"), QString());

    Form form;
    presetPortSelector(form, settings);
    QCOMPARE(form.CmbCommPort.text(), QString("COM4"));

    writeReadConfigSet(settings, "COM7");
    QCOMPARE(settings.read("par5"), QString("COM7"));
    // After the write, InBuff comes from the user's file (2048) while the program's file stays
    // untouched.
    QCOMPARE(settings.read("InBuff"), QString("2048"));
    QCOMPARE(contents(programFile),
             QByteArray("[Sertavo]\r\npar5=COM4\r\npar0=0\r\nInBuff=1024\r\n"));
    // A key the user's file holds counts even when its value is empty.
    WriteINI("Sertavo", "par5", "", settings.filePath());
    // The empty value in the user's file hides COM4 in the program's file.
    QCOMPARE(settings.read("par5"), QString());
  }

  // A folder that does not exist cannot be written, so the settings file moves to the user folder
  // and the program folder's file becomes the fallback; a folder that exists gets the file itself
  // with no fallback.
  void programFolderThatCannotBeWrittenSendsTheSettingsToTheUserFolder() {
    const QString userFolder = dir_.filePath("user");
    const PortSettings writable = PortSettings::inFolders(dir_.path(), userFolder);
    QCOMPARE(writable.filePath(), dir_.filePath("Sertavo.ini"));
    QCOMPARE(writable.fallbackPath(), QString());

    const QString missingFolder = dir_.filePath("no-such-folder");
    const PortSettings elsewhere = PortSettings::inFolders(missingFolder, userFolder);
    QCOMPARE(elsewhere.filePath(), QDir(userFolder).filePath("Sertavo.ini"));
    QCOMPARE(elsewhere.fallbackPath(), QDir(missingFolder).filePath("Sertavo.ini"));
  }

  // On a full disk the store says it failed, and the file keeps the port it had byte for byte,
  // with nothing left beside it.
  void fullDiskKeepsTheStoredPort() {
    testing::SmallFileSystem disk;
    SKIP_WITHOUT_SMALL_FILE_SYSTEM(disk);
    const PortSettings settings(disk.filePath("Sertavo.ini"));
    QVERIFY(settings.storePort("COM3"));
    const QByteArray before = contents(settings.filePath());
    // With the disk full, both the port store and the plain INI store must report failure, and the
    // file list shows that no temporary file is left beside the settings.
    QVERIFY(disk.fill());
    QVERIFY(!settings.storePort("/dev/ttyUSB7"));
    QVERIFY(!storeIniValue("Sertavo", "par5", "COM9", settings.filePath()));
    QCOMPARE(contents(settings.filePath()), before);
    QCOMPARE(settings.read("par5"), QString("COM3"));
    QCOMPARE(disk.names(), QStringList({"Sertavo.ini", testing::SmallFileSystem::kFiller}));
  }

  // trakon6ctl keeps its port where the window keeps its own: one folder, by the window's name.
  void commandLineAndWindowShareTheUserFolder() {
    // Test mode keeps QStandardPaths off the user's real folders; the application name and the
    // mode are put back at the end.
    QStandardPaths::setTestModeEnabled(true);
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("trakon6-config");
    const QString window = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QCoreApplication::setApplicationName("trakon6ctl");
    QCOMPARE(PortSettings::userFolder(), window);
    QCoreApplication::setApplicationName(name);
    QStandardPaths::setTestModeEnabled(false);
  }

  // The missing parent folders are created by the write, since the value reads back afterwards.
  void settingsInAFolderNotYetMadeAreStored() {
    const PortSettings settings(dir_.filePath("user/config/Sertavo.ini"));
    writeReadConfigSet(settings, "COM1");
    QCOMPARE(settings.read("OutBuff"), QString("2048"));
  }

 private:
  // One temporary folder serves every test function of the object, so files one test leaves are
  // still there for the next; tests that need known contents write them with put().
  QTemporaryDir dir_;
};

QTEST_GUILESS_MAIN(PortSettingsTest)
#include "test_port_settings.moc"
