// "Load file": reading a setup file line by line into the fields and the traffic display.

#include <QTemporaryDir>
#include <QtTest>

#include "../config/form_expectations.h"
#include "form/form.h"
#include "transfer/factory_set.h"
#include "transfer/setup_file.h"
#include "transfer/setup_file_operations.h"

using namespace trakon6;

namespace {

// Passed as the folder the file dialog opens in; the cancelled test checks that the picker
// received it.
const QString kProgramFolder = QStringLiteral("/opt/trakon6");

// Writes the bytes unchanged. If the open fails, nothing is written but the path is still
// returned, so a later load reports the file as missing.
QString writeFile(const QTemporaryDir& dir, const QString& fileName, const QByteArray& bytes) {
  const QString name = dir.filePath(fileName);
  QFile file(name);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  return name;
}

}  // namespace

class LoadFileTest : public QObject {
  Q_OBJECT
 private slots:
  void cancelledDialogChangesNothing() {
    Form form;
    loadDefault(form);
    form.TxtDisp.setText("traffic");
    QString lineBuffer = "partial";
    const testing::FormSnapshot before = testing::snapshot(form);
    // A picker with an empty name behaves like a dialog the user cancelled.
    FixedFilePicker picker{QString()};
    QCOMPARE(loadFile(form, lineBuffer, picker, kProgramFolder), FileOutcome::Cancelled);
    // The line buffer keeps whatever it held before, since no line was read.
    QCOMPARE(lineBuffer, QString("partial"));
    const QString changed = testing::differences(before, testing::snapshot(form));
    QVERIFY2(changed.isEmpty(), qPrintable(changed));

    // Purpose, title, filter and starting folder are checked as the picker received them.
    const FilePicker::Request& asked = picker.lastRequest();
    QCOMPARE(asked.purpose, FilePicker::Purpose::Open);
    QCOMPARE(asked.title, QString("请选择要打开的文件"));
    QCOMPARE(asked.filter, QString("ini文件(*.ini)"));
    QCOMPARE(asked.initialFolder, kProgramFolder);
  }

  // The traffic display shows the file name, an empty line and every line of the file; the
  // header, the end line and empty lines change no field; a complete load shows no status.
  void everyLineIsEchoedThenApplied() {
    QTemporaryDir dir;
    const QString name =
        writeFile(dir, "small.ini", "[Pelvar]\r\n\r\n01=NOCALL7\r\n02=5\r\n<end>\r\n\r\n");
    Form form;
    form.Label19.setText("earlier status");
    QString lineBuffer;
    FixedFilePicker picker(name);
    QCOMPARE(loadFile(form, lineBuffer, picker, kProgramFolder), FileOutcome::Done);
    // The echo is the file name, CR LF, an empty line, then each line of the file followed by CR
    // LF.
    QCOMPARE(form.TxtDisp.text(),
             name + "\r\n\r\n[Pelvar]\r\n\r\n01=NOCALL7\r\n02=5\r\n<end>\r\n\r\n");
    // The buffer holds the last line read, and the file ends with an empty one.
    QCOMPARE(lineBuffer, QString());  // the last line of the file is the empty one
    const QString wrong =
        testing::mismatches(form, {"Text1=NOCALL", "Combo5=7", "Combo2=480ms",
                                   "Label19=earlier status", "Label17=Trakon6 Ver"});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
  }

  // The load stops at the first line it cannot apply, names it, and leaves the file closed so
  // that it can be saved over at once.
  void loadStopsAtTheFirstFailingLine() {
    QTemporaryDir dir;
    const QString name = dir.filePath("stops.ini");
    QVERIFY(QFile::copy(TRAKON6_TEST_DATA "/setup_stops_at_callsign.ini", name));
    // Made writable so the save at the end can overwrite the copy.
    QVERIFY(QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner));
    Form form;
    loadDefault(form);
    QString lineBuffer;
    FixedFilePicker picker(name);
    QCOMPARE(loadFile(form, lineBuffer, picker, kProgramFolder), FileOutcome::Stopped);
    // The echo stops after the failing line; counting the header and the empty line, that line is
    // the third.
    QCOMPARE(form.TxtDisp.text(), name + "\r\n\r\n[Pelvar]\r\n\r\n01=AB\r\n");
    QCOMPARE(lineBuffer, QString("01=AB"));
    const QString wrong = testing::mismatches(
        form, {"Text1=AB", "Combo5=9", "Combo2=300ms", "Label19=Load stopped at line 3: 01=AB"});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    // Saving over the same path right away succeeds, so the load left the file closed.
    QCOMPARE(saveToFile(form, picker, kProgramFolder), FileOutcome::Done);
    QFile saved(name);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The callsign is padded to six characters before the SSID.
    QVERIFY(saved.readAll().startsWith("[Pelvar]\r\n\r\n01=AB    9\r\n"));
  }

  void unreadableFileIsNamedWithItsReason_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing.ini"
                             << "No such file or directory";
    // An empty name stands for the temporary folder itself.
    QTest::newRow("folder") << ""
                            << "file to open is a directory";
  }

  void unreadableFileIsNamedWithItsReason() {
    QFETCH(QString, fileName);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString name = fileName.isEmpty() ? dir.path() : dir.filePath(fileName);
    Form form;
    QString lineBuffer;
    FixedFilePicker picker(name);
    QCOMPARE(loadFile(form, lineBuffer, picker, kProgramFolder), FileOutcome::FileError);
    // Only the name and the empty line are echoed, because no line was read.
    QCOMPARE(form.TxtDisp.text(), name + "\r\n\r\n");
    QCOMPARE(form.Label19.text(), "Cannot open " + name + ": " + reason);
  }

  // Nothing that large is a setup file: refused with a clear text after reading just past the
  // limit, also from a device that never ends, and not a field changes. The largest a setup
  // file may be still loads.
  void fileLargerThanAnySetupFileIsRefused_data() {
    QTest::addColumn<QString>("fileName");  // in the test's folder, or a path of its own
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<bool>("refused");
    QTest::newRow("a megabyte of configuration lines") << "big.ini" << kLargestSetupFile << false;
    QTest::newRow("a byte more") << "bigger.ini" << kLargestSetupFile + 1 << true;
    // The absolute path is used as it is, so size is ignored and no file is written.
    QTest::newRow("a device that never ends") << "/dev/zero" << qsizetype(0) << true;
  }
  void fileLargerThanAnySetupFileIsRefused() {
    QFETCH(QString, fileName);
    QFETCH(qsizetype, size);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    QString name = fileName;
    if (!fileName.startsWith('/')) {
      QByteArray bytes = "01=BG7ABC9\r\n";
      // One real 12-byte line, then filler and a closing CR LF, bringing the total to exactly
      // size: for size N that is 12 + (N − 14) + 2 = N bytes.
      bytes += QByteArray(size - bytes.size() - 2, 'x') + "\r\n";
      name = writeFile(dir, fileName, bytes);
    }
    Form form;
    const testing::FormSnapshot before = testing::snapshot(form);
    QString lineBuffer;
    FixedFilePicker picker(name);
    const FileOutcome outcome = loadFile(form, lineBuffer, picker, kProgramFolder);
    if (!refused) {
      QCOMPARE(outcome, FileOutcome::Done);
      QCOMPARE(form.Text1.text(), QString("BG7ABC"));
      return;
    }
    QCOMPARE(outcome, FileOutcome::FileError);
    QCOMPARE(form.Label19.text(),
             name + " is larger than any setup file can be (1 MB): nothing was loaded");
    // Label19 and TxtDisp are expected to change, so they are put back before checking that no
    // other field moved.
    form.Label19.setText(before.value("Label19").first.toString());
    form.TxtDisp.setText(before.value("TxtDisp").first.toString());
    const QString changed = testing::differences(before, testing::snapshot(form));
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
  }

  void linesEndAtCrOrCrLf_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF") << QByteArray("A\r\nB\r\n") << QStringList{"A", "B"};
    QTest::newRow("CR only") << QByteArray("A\rB\r") << QStringList{"A", "B"};
    QTest::newRow("no final line end") << QByteArray("A\r\nB") << QStringList{"A", "B"};
    // A lone LF does not end a line, so "A\nB" reaches the field as one value.
    QTest::newRow("lone LF stays in the line") << QByteArray("A\nB\r\n") << QStringList{"A\nB"};
    QTest::newRow("LF after CR LF starts the next line")
        << QByteArray("A\r\n\nB") << QStringList{"A", "\nB"};
    // CR LF, then CR, then CR LF: three empty lines.
    QTest::newRow("empty lines") << QByteArray("\r\n\r\r\n") << QStringList{"", "", ""};
    // The explicit length of 9 keeps the NUL inside the bytes.
    QTest::newRow("NUL stays") << QByteArray("15=0ab\0\r\n", 9)
                               << QStringList{QString::fromLatin1("15=0ab\0", 7)};
    // Bytes are read as Latin-1, so 0xE9 becomes é.
    QTest::newRow("Latin-1 bytes") << QByteArray("09=caf\xe9\r\n") << QStringList{"09=caf\u00e9"};
    // An empty file gives no lines, not a single empty one.
    QTest::newRow("empty file") << QByteArray() << QStringList{};
  }

  void linesEndAtCrOrCrLf() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(splitSetupFileLines(bytes), lines);
  }

  void lineEndsOfEveryKindReachTheFields() {
    QTemporaryDir dir;
    const QString name = writeFile(dir, "mixed.ini", "01=NOCALL7\r09=ab\ncd\r\n02=5");
    Form form;
    QString lineBuffer;
    FixedFilePicker picker(name);
    QCOMPARE(loadFile(form, lineBuffer, picker, kProgramFolder), FileOutcome::Done);
    const QString wrong =
        testing::mismatches(form, {"Text1=NOCALL", "Text6=ab\ncd", "Combo2=480ms"});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // The echo ends every line with CR LF, whatever ended it in the file.
    QCOMPARE(form.TxtDisp.text(), name + "\r\n\r\n01=NOCALL7\r\n09=ab\ncd\r\n02=5\r\n");
  }
};

QTEST_GUILESS_MAIN(LoadFileTest)
#include "test_load_file.moc"
