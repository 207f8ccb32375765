// "Save to file": the setup file's bytes, its round trip through "Load file", and the cases
// where nothing may be written.

#include <QTemporaryDir>
#include <QtTest>

#include "../config/form_expectations.h"
#include "config/interpreter.h"
#include "form/form.h"
#include "support/small_file_system.h"
#include "transfer/factory_set.h"
#include "transfer/setup_file.h"
#include "transfer/setup_file_operations.h"

using namespace trakon6;

namespace {

// Passed as the folder every save and load dialog starts in; factorySetGivesTheReferenceFile
// checks that the save request carries it as initialFolder.
const QString kProgramFolder = QStringLiteral("/opt/trakon6");

// Reads a whole file for byte comparison. A file that cannot be opened gives the text
// "(unreadable)" rather than empty bytes, so the failed comparison shows why.
QByteArray contentOf(const QString& name) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return "(unreadable)";
  return file.readAll();
}

// Writes a fixture file, such as the "previous\r\n" file that a refused save must leave alone. A
// failed open is recorded as a failure of the running test.
void writeFile(const QString& name, const QByteArray& bytes) {
  QFile file(name);
  QVERIFY(file.open(QIODevice::WriteOnly));
  // The bytes are flushed when the QFile is destroyed at the end of this function, before the
  // caller saves over the file or reads it.
  file.write(bytes);
}

// Every field the interpreter reads from a setup file, but the version label (never written)
// and the path code of line 05 (read only).
const QStringList kFieldsReadFromFiles = {
    "Text1",   "Combo5",  "Combo2",  "Option2", "Check1",  "Text4",   "Combo7",  "Combo3",
    "Text10",  "Text6",   "Text7",   "Check2",  "Combo8",  "Check5",  "Check4",  "Combo6",
    "Combo4",  "Check6",  "Text2",   "Text3",   "Check3",  "Text8",   "Text9",   "Text11",
    "Text12",  "Text13",  "Text14",  "Text15",  "Check7",  "Check8",  "Slider2", "Slider1",
    "Option1", "Check9",  "Combo1",  "Combo9",  "Combo10", "Combo11", "Combo12", "Combo13",
    "Combo14", "Check10", "Check11", "Check12", "Slider3", "Check15", "Check13", "Text16",
    "Check14", "Text17",  "Check16", "Combo16", "Text27",  "Combo17", "Text25",  "Combo15",
};

}  // namespace

// Each slot builds its own Form, either through Load Default or from the frequency line
// "16=144.6400" fed to peizhi. It saves through a FixedFilePicker aimed at a temporary path, then
// checks the bytes, the Label19 status text, or what loading the file back gives. No state is kept
// between slots.
class SaveToFileTest : public QObject {
  Q_OBJECT
 private slots:
  // Saves the Load Default state and compares it byte for byte with the reference file in the test
  // data. It then checks what the save dialog was asked for: purpose, title, .ini filter, starting
  // folder and overwrite confirmation.
  void factorySetGivesTheReferenceFile() {
    Form form;
    loadDefault(form);
    QTemporaryDir dir;
    const QString name = dir.filePath("factory.ini");
    FixedFilePicker picker(name);
    QCOMPARE(saveToFile(form, picker, kProgramFolder), FileOutcome::Done);
    // TRAKON6_TEST_DATA is a string literal, joined with the file name at compile time.
    QCOMPARE(contentOf(name), contentOf(TRAKON6_TEST_DATA "/setup_factory_set.ini"));
    // A save that works shows nothing.
    QCOMPARE(form.Label19.text(), QString("Default Load Successed"));

    // The picker records the request that saveToFile made of it, so this is the one request of
    // this save.
    const FilePicker::Request& asked = picker.lastRequest();
    QCOMPARE(asked.purpose, FilePicker::Purpose::Save);
    QCOMPARE(asked.title, QString("Save"));
    QCOMPARE(asked.filter, QString("setup file(*.ini)"));
    QCOMPARE(asked.initialFolder, kProgramFolder);
    QVERIFY(asked.confirmOverwrite);
  }

  // Gives every field in kFieldsReadFromFiles a value, saves, and loads the same path into a fresh
  // Form. Any text returned by testing::assign counts as a refused assignment and fails the test.
  void saveThenLoadRestoresEveryFieldTheInterpreterReads() {
    Form saved;
    loadDefault(saved);
    // The values include a status text with leading and trailing blanks and a comma, a backslash
    // symbol, a plus sign inside a path list and a nine-character GPRS callsign.
    const QString refused = testing::assign(saved, {"Text1=BG4AB",
                                                    "Combo5=12",
                                                    "Combo2=480ms",
                                                    "Option2=2",
                                                    "Check1=0",
                                                    "Text4=a",
                                                    "Combo7=\\",
                                                    "Combo3=Smart",
                                                    "Text10=120",
                                                    "Text6= Status, text ",
                                                    "Text7=Comment",
                                                    "Check2=1",
                                                    "Combo8=WIDE1+WIDE2",
                                                    "Check5=1",
                                                    "Check4=1",
                                                    "Combo6=-45",
                                                    "Combo4=45",
                                                    "Check6=1",
                                                    "Text2=!3100.00N/12100.00E>PHG2030",
                                                    "Text3=145.5250",
                                                    "Check3=0",
                                                    "Text8=5",
                                                    "Text9=1200",
                                                    "Text11=90",
                                                    "Text12=30",
                                                    "Text13=255",
                                                    "Text14=20",
                                                    "Text15=15",
                                                    "Check7=1",
                                                    "Check8=1",
                                                    "Slider2=2",
                                                    "Slider1=9",
                                                    "Option1=1",
                                                    "Check9=1",
                                                    "Combo1=TEMP1",
                                                    "Combo9=2",
                                                    "Combo10=WIDE2",
                                                    "Combo11=5",
                                                    "Combo12=WIDE3",
                                                    "Combo13=7",
                                                    "Combo14=Emergency",
                                                    "Check10=0",
                                                    "Check11=1",
                                                    "Check12=0",
                                                    "Slider3=7",
                                                    "Check15=0",
                                                    "Check13=1",
                                                    "Text16=25",
                                                    "Check14=1",
                                                    "Text17=42",
                                                    "Check16=1",
                                                    "Combo16=90",
                                                    "Text27=BG4ABCDEF",
                                                    "Combo17=14",
                                                    "Text25=12345",
                                                    "Combo15=japan.aprs2.net"});
    QVERIFY2(refused.isEmpty(), qPrintable(refused));

    QTemporaryDir dir;
    const QString name = dir.filePath("round.ini");
    // The same picker later answers the load's dialog, so loadFile opens exactly the file just
    // written.
    FixedFilePicker picker(name);
    QCOMPARE(saveToFile(saved, picker, kProgramFolder), FileOutcome::Done);
    Form loaded;
    QString lineBuffer;
    QCOMPARE(loadFile(loaded, lineBuffer, picker, kProgramFolder), FileOutcome::Done);

    // Values are compared as QVariants, with no allowance for leading zeros or unused paths, so
    // every value here must come back exactly. The message gives each field with the value it came
    // back as.
    QStringList different;
    for (const QString& control : kFieldsReadFromFiles)
      if (saved.find(control)->value() != loaded.find(control)->value())
        different << control + ": " + loaded.find(control)->value().toString();
    QVERIFY2(different.isEmpty(), qPrintable(different.join(", ")));
  }

  // Lines whose file form depends on the field values; `fresh` starts from the start-up state
  // instead of the factory set.
  void fileFormsOfTheLines_data() {
    // present holds whole lines that must be among the generated lines. absentPrefixes holds line
    // starts, such as "02=", that no generated line may begin with.
    QTest::addColumn<bool>("fresh");
    QTest::addColumn<QStringList>("assignments");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absentPrefixes");
    QTest::newRow("ssid 12 after a 5-character callsign")
        << false << QStringList{"Text1=ABCDE", "Combo5=12"} << QStringList{"01=ABCDE <"}
        << QStringList{};
    // The PTT delay entry "480ms" is written as a code, not as the text the list shows.
    QTest::newRow("ptt delay 480ms")
        << false << QStringList{"Combo2=480ms"} << QStringList{"02=5"} << QStringList{};
    QTest::newRow("map offsets at the ends")
        << false << QStringList{"Check4=1", "Combo6=-45", "Combo4=45"} << QStringList{"14=1#}"}
        << QStringList{};
    // State 2, the grayed state of a check box, is written as 1, the same as ticked, in every line
    // that carries one of these boxes.
    QTest::newRow("grayed boxes as ticked")
        << false << QStringList{"Check1=2", "Check2=2", "Check5=2",  "Check3=2", "Check7=2",
                                "Check8=2", "Check9=2", "Check11=2", "Check13=2"}
        << QStringList{"04=1", "12=11", "13=1", "17=1",
                       "19=1", "20=1",  "24=1", "28=7111111100010ON"}
        << QStringList{};
    QTest::newRow("virtual gps on")
        << false << QStringList{"Check6=1"}
        << QStringList{QStringLiteral("15=1!3035.00N/11417.00ErPHG1010\0")} << QStringList{};
    // Path1 with an empty SSID list and "Non" counts as no path, giving 25=0. Path2 and path3 are
    // still written, each with its SSID after a blank.
    QTest::newRow("path3 behind a path1 without path or ssid")
        << false << QStringList{"Combo9=", "Combo1=Non", "Combo12=WIDE3", "Combo13=1"}
        << QStringList{"25=0", "26=WIDE2 1", "27=WIDE3 1"} << QStringList{};
    // A path not in use is no path, whatever its SSID list shows.
    QTest::newRow("no path with an ssid")
        << false << QStringList{"Combo1=Non"} << QStringList{"25=0"} << QStringList{};
    QTest::newRow("empty path with an ssid")
        << false << QStringList{"Combo10=", "Combo11=4"} << QStringList{"26=0"} << QStringList{};
    QTest::newRow("every as a number, timeslot empty")
        << false << QStringList{"Text16=5", "Text17="} << QStringList{"28=7111110050  0ON"}
        << QStringList{};
    // A shorter position text is written as it is and ended by a NUL, not padded to 27 characters.
    QTest::newRow("virtual position shorter than its 27 characters")
        << false << QStringList{"Text2=!3035.00N"} << QStringList{QStringLiteral("15=0!3035.00N\0")}
        << QStringList{};
    // A list that shows no entry leaves its line out, or gives a code the reader leaves as it is.
    QTest::newRow("lists without an entry, fields without a value")
        << true << QStringList{"Text1=AB", "Combo5=3", "Check2=1"}
        << QStringList{"01=AB    3", "12=1?", "25=0", "26=0", "27=0"}
        << QStringList{"02=", "03=", "06=", "07=", "08=", "14=", "18=", "23=", "28="};
    QTest::newRow("status emergency, backlight 90")
        << false << QStringList{"Combo14=Emergency", "Combo16=90"}
        << QStringList{"28=0111110100010" "90"} << QStringList{};
    QTest::newRow("gprs login") << false
                                << QStringList{"Text27=BG4ABC", "Combo17=7", "Text25=123",
                                               "Combo15=x.net"}
                                << QStringList{"29=BG4ABC-7", "30=123", "31=x.net"}
                                << QStringList{};
  }

  // Checks the list that setupFileLines returns, without writing a file. Fresh rows start from a
  // Form that holds only the frequency, which the frequency check needs; the other rows start from
  // Load Default.
  void fileFormsOfTheLines() {
    QFETCH(bool, fresh);
    QFETCH(QStringList, assignments);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absentPrefixes);
    Form form;
    if (fresh) QVERIFY(peizhi("16=144.6400", form));
    if (!fresh) loadDefault(form);
    const QString refused = testing::assign(form, assignments);
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    const SetupFileLines file = setupFileLines(form);
    QVERIFY2(file.ok(), qPrintable(file.failure));
    // contains matches whole lines, so a present entry must equal a generated line exactly, NUL
    // included. The absent check uses startsWith, which forbids a line whatever its value.
    for (const QString& line : present) QVERIFY2(file.lines.contains(line), qPrintable(line));
    for (const QString& prefix : absentPrefixes)
      for (const QString& line : file.lines) QVERIFY2(!line.startsWith(prefix), qPrintable(line));
  }

  // A window that has only its frequency from a file saves only what it holds, and the file
  // loads back into that window: no line for what no field of it carries, "?" for the alias
  // list that shows no entry, the position text up to its NUL.
  void startUpStateWithAFrequencyLoadsBackAsItWas() {
    Form saved;
    QVERIFY(peizhi("16=144.6400", saved));
    QTemporaryDir dir;
    FixedFilePicker picker(dir.filePath("start.ini"));
    QCOMPARE(saveToFile(saved, picker, kProgramFolder), FileOutcome::Done);
    // Expected bytes: the section header, a blank line, CRLF endings, this state's lines in
    // numeric order, then "<end>" and a blank line. QByteArrayLiteral keeps the NUL after "15=0".
    QCOMPARE(
        contentOf(dir.filePath("start.ini")),
        QByteArrayLiteral("[Pelvar]\r\n\r\n04=0\r\n09=\r\n10=\r\n12=0?\r\n13=0\r\n"
                          "15=0\0\r\n16=144.6400\r\n17=0\r\n19=0\r\n20=0\r\n21=1\r\n22=1\r\n"
                          "24=0\r\n25=0\r\n26=0\r\n27=0\r\n29=-\r\n30=\r\n31=\r\n<end>\r\n\r\n"));

    Form loaded;
    QString lineBuffer;
    QCOMPARE(loadFile(loaded, lineBuffer, picker, kProgramFolder), FileOutcome::Done);
    testing::FormSnapshot before = testing::snapshot(saved);
    testing::FormSnapshot after = testing::snapshot(loaded);
    before.remove("TxtDisp");  // the load's echo
    after.remove("TxtDisp");
    // The empty paths, not in use, come back as "Non", the list's word for no path.
    for (const char* path : {"Combo1", "Combo10", "Combo12"}) {
      // take drops each path from after once it is checked, and remove drops it from before, so
      // the comparison below skips the three paths.
      QCOMPARE(after.take(path).first.toString(), QString("Non"));
      before.remove(path);
    }
    QCOMPARE(testing::differences(before, after, testing::Values), QString());
  }

  // A status line whose MIC-E status list shows no entry keeps the other settings, and an empty
  // "Every" comes back empty.
  void statusLineWithoutStatusLoadsItsOtherSettings() {
    // In a window that holds only the frequency, the MIC-E status list shows no entry. Symbol and
    // backlight are filled because the fresh refusal rows show that an overlay without a symbol,
    // or a ticked backlight without an entry, stops the save.
    Form saved;
    QVERIFY(peizhi("16=144.6400", saved));
    const QString refused = testing::assign(saved, {"Text4=x", "Combo7=/", "Check10=1", "Slider3=5",
                                                    "Combo16=30", "Text27=BG4ABC", "Combo17=7"});
    QVERIFY2(refused.isEmpty(), qPrintable(refused));
    QTemporaryDir dir;
    FixedFilePicker picker(dir.filePath("start.ini"));
    QCOMPARE(saveToFile(saved, picker, kProgramFolder), FileOutcome::Done);
    QVERIFY(contentOf(dir.filePath("start.ini")).contains("\r\n28=?100500  0--030\r\n29="));

    Form loaded;
    loadDefault(loaded);
    QString lineBuffer;
    QCOMPARE(loadFile(loaded, lineBuffer, picker, kProgramFolder), FileOutcome::Done);
    const QString wrong = testing::mismatches(
        loaded, {"Combo14=Off Duty", "Check10=1", "Check11=0", "Slider3=5", "Text16=", "Text17=--",
                 "Combo16=30", "Text27=BG4ABC", "Combo17=7"});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
  }

  // The checks run before the file is touched: a refused save leaves the previous file whole.
  void refusedSaveLeavesThePreviousFile_data() {
    // status is the exact text Label19 must show after the refused save.
    QTest::addColumn<QStringList>("assignments");
    QTest::addColumn<QString>("status");
    QTest::newRow("6-character frequency")
        << QStringList{"Text3=144.64"} << "Write Error , Tx/Rx Value Must be xxx.xxxx .";
    QTest::newRow("frequency not a number")
        << QStringList{"Text3=144.64MH"} << "Write Error , Tx/Rx Value Must be xxx.xxxx .";
    // Seven characters are refused for each of the three paths; the message carries the path's
    // number.
    QTest::newRow("path1 of 7 characters")
        << QStringList{"Combo1=WIDE1-1"} << "PATH1 must be less  7 character";
    QTest::newRow("path2 of 7 characters")
        << QStringList{"Combo10=ABCDEFG"} << "PATH2 must be less  7 character";
    QTest::newRow("path3 of 7 characters")
        << QStringList{"Combo12=ABCDEFG"} << "PATH3 must be less  7 character";
    // With both the frequency and path1 wrong, only the frequency message appears, so the
    // frequency is checked first.
    QTest::newRow("frequency checked before the paths")
        << QStringList{"Combo1=WIDE1-1", "Text3=1"}
        << "Write Error , Tx/Rx Value Must be xxx.xxxx .";
    // Values the file cannot give back: each refusal names the field as the window shows it and
    // says what to choose.
    QTest::newRow("lon without a character")
        << QStringList{"Combo6=500"}
        << "Save stopped: \"Lon\" cannot be saved as \"500\". Pick a value from -45 to 45.";
    QTest::newRow("lat that would break the line")
        << QStringList{"Combo4=-70"}
        << "Save stopped: \"Lat\" cannot be saved as \"-70\". Pick a value from -45 to 45.";
    // -47 is refused even though it lies just past the range, because loading its file form would
    // not give -47 back.
    QTest::newRow("lat that reads back as -16")
        << QStringList{"Combo4=-47"}
        << "Save stopped: \"Lat\" cannot be saved as \"-47\". Pick a value from -45 to 45.";
    QTest::newRow("lon that is no number")
        << QStringList{"Combo6=abc"}
        << "Save stopped: \"Lon\" cannot be saved as \"abc\". Pick a value from -45 to 45.";
    QTest::newRow("lon cleared") << QStringList{"Combo6="}
                                 << "Save stopped: \"Lon\" is empty. Pick a value from -45 to 45.";
    QTest::newRow("ssid without a character")
        << QStringList{"Combo5=-49"}
        << "Save stopped: \"SSID\" cannot be saved as \"-49\". Pick an SSID from 0 to 15.";
    QTest::newRow("ssid that would end the line")
        << QStringList{"Combo5=-35"}
        << "Save stopped: \"SSID\" cannot be saved as \"-35\". Pick an SSID from 0 to 15.";
    // SSIDs outside 0 to 15 are refused, and so is "09", whose leading zero the file cannot keep.
    QTest::newRow("ssid with a leading zero")
        << QStringList{"Combo5=09"}
        << "Save stopped: \"SSID\" cannot be saved as \"09\". Pick an SSID from 0 to 15.";
    QTest::newRow("ssid cleared beside a callsign")
        << QStringList{"Combo5="} << "Save stopped: \"SSID\" is empty. Pick an SSID from 0 to 15.";
    QTest::newRow("overlay cleared")
        << QStringList{"Text4="} << "Save stopped: \"Overlay\" is empty. Type its character.";
    QTest::newRow("trans mode outside its list")
        << QStringList{"Combo3=Fast"}
        << "Save stopped: \"Trans Mode\" cannot be saved as \"Fast\". Pick a mode from its list.";
    QTest::newRow("delay that is no number")
        << QStringList{"Text10=12ab"}
        << "Save stopped: \"Delay Time(s)\" cannot be saved as \"12ab\". Type a number of at "
           "most 4 digits.";
    QTest::newRow("one smart beaconing number cleared")
        << QStringList{"Text9="}
        << "Save stopped: \"Slow rate\" is empty. Type a number of at most 4 digits.";
    // The SSID of a path allows only 0 to 9; "10" is refused.
    QTest::newRow("path ssid of two characters")
        << QStringList{"Combo11=10"}
        << "Save stopped: the SSID of \"Path2\" cannot be saved as \"10\". Pick an SSID from 0 "
           "to 9.";
    QTest::newRow("path beginning with 0")
        << QStringList{"Combo10=0X"}
        << "Save stopped: \"Path2\" cannot be saved as \"0X\". Type a path that does not begin "
           "with 0.";
    QTest::newRow("character outside the character set")
        << QStringList{"Text7=73 \u20ac"}
        << "Save stopped: \"Comment Text\" holds the character \"\u20ac\", which a setup file "
           "cannot carry. Remove it.";
    // A line break gets its own message, separate from the check for characters outside the set.
    QTest::newRow("line break in a text")
        << QStringList{"Text6=a\rb"}
        << "Save stopped: \"Status Text\" holds a line break, which a setup file cannot carry. "
           "Remove it.";
    QTest::newRow("gprs callsign with a hyphen")
        << QStringList{"Text27=BG-4"}
        << "Save stopped: the GPRS \"Callsign\" cannot be saved as \"BG-4\". Type it without "
           "\"-\"; the SSID has a box of its own.";
    // Lists that show no entry, which no file form can give back.
    QTest::newRow("fresh: symbol without an entry")
        << QStringList{"Text4=x"}
        << "Save stopped: \"Symbol\" shows no entry. Pick \"/\" or \"\\\".";
    QTest::newRow("fresh: backlight without an entry")
        << QStringList{"Check10=1"}
        << "Save stopped: \"Backlight\" shows no entry. Pick one from its list.";
  }

  // The table has no column for the start state, so the data tag chooses it: rows whose tag starts
  // with "fresh" begin with only the frequency, the others with Load Default.
  void refusedSaveLeavesThePreviousFile() {
    QFETCH(QStringList, assignments);
    QFETCH(QString, status);
    Form form;
    if (QString(QTest::currentDataTag()).startsWith("fresh"))
      QVERIFY(peizhi("16=144.6400", form));
    else
      loadDefault(form);
    // Every assignment must be accepted, so the refusal comes from the save and not from the edit.
    QVERIFY(testing::assign(form, assignments).isEmpty());
    QTemporaryDir dir;
    const QString name = dir.filePath("previous.ini");
    // The file exists before the save, so a save that wrote before checking would change these
    // bytes.
    writeFile(name, "previous\r\n");
    FixedFilePicker picker(name);
    // Stopped, not FileError: the save refused the form itself rather than failing to write.
    QCOMPARE(saveToFile(form, picker, kProgramFolder), FileOutcome::Stopped);
    QCOMPARE(form.Label19.text(), status);
    QCOMPARE(contentOf(name), QByteArray("previous\r\n"));
  }

  // Tries two paths that cannot be written: a file in a missing folder and the temporary folder
  // itself. Each message must name the path and give a non-empty reason after the colon.
  void unwritableFileIsNamedWithItsReason() {
    Form form;
    loadDefault(form);
    QTemporaryDir dir;
    for (const QString& name : {dir.filePath("missing/setup.ini"), dir.path()}) {
      FixedFilePicker picker(name);
      QCOMPARE(saveToFile(form, picker, kProgramFolder), FileOutcome::FileError);
      QVERIFY2(form.Label19.text().startsWith("Cannot write " + name + ": "),
               qPrintable(form.Label19.text()));
      QVERIFY(form.Label19.text().size() > QString("Cannot write " + name + ": ").size());
    }
    // The failed save of the folder's own path must leave it a folder.
    QVERIFY(QFileInfo(dir.path()).isDir());
  }

  // A save onto a full disk: the old file stays byte for byte, nothing else is left there, and
  // the status label names the file and the reason.
  void fullDiskKeepsTheOldFile() {
    testing::SmallFileSystem disk;
    SKIP_WITHOUT_SMALL_FILE_SYSTEM(disk);
    const QString name = disk.filePath("car.ini");
    // The old file is written before fill(), so only the new save runs out of space.
    writeFile(name, "previous\r\n");
    QVERIFY(disk.fill());
    Form form;
    loadDefault(form);
    FixedFilePicker picker(name);
    QCOMPARE(saveToFile(form, picker, kProgramFolder), FileOutcome::FileError);
    QVERIFY2(form.Label19.text().startsWith("Cannot write " + name + ": "),
             qPrintable(form.Label19.text()));
    QCOMPARE(contentOf(name), QByteArray("previous\r\n"));
    // names() listing only the old file and the filler shows that the save left no temporary or
    // partial file behind.
    QCOMPARE(disk.names(), QStringList({"car.ini", testing::SmallFileSystem::kFiller}));
  }

  // A new setup file that holds the APRS-IS passcode (line 30) is readable by its owner only;
  // one without a passcode is made as any file is.
  void newFileWithAPasscodeIsItsOwnersAlone() {
    // others covers the read bits for group and other users. The secret file must have none of
    // these, nor the group and other write bits.
    const QFile::Permissions others = QFile::ReadGroup | QFile::ReadOther;
    QTemporaryDir dir;
    Form form;
    loadDefault(form);
    const QString plain = dir.filePath("plain.ini");
    FixedFilePicker plainPicker(plain);
    QCOMPARE(saveToFile(form, plainPicker, kProgramFolder), FileOutcome::Done);
    form.Text25.setText("17575");
    const QString secret = dir.filePath("secret.ini");
    FixedFilePicker secretPicker(secret);
    QCOMPARE(saveToFile(form, secretPicker, kProgramFolder), FileOutcome::Done);
    QVERIFY(contentOf(secret).contains("\r\n30=17575\r\n"));
    QCOMPARE(QFile::permissions(secret) & (others | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
    // umask permitting, the plain one is readable by others.
    if (QFile::permissions(plain) & QFile::ReadOther)
      QCOMPARE(QFile::permissions(plain) & others, others);
  }

  // Both spellings of the name are refused, so the check ignores case. The save stops without
  // touching the file, and a load through the same picker stops as well.
  void portSettingsFileIsNeverASetupFile() {
    Form form;
    loadDefault(form);
    QTemporaryDir dir;
    for (const char* fileName : {"Sertavo.ini", "SERTAVO.INI"}) {
      const QString name = dir.filePath(fileName);
      writeFile(name, "[Sertavo]\r\npar5=COM3\r\n");
      FixedFilePicker picker(name);
      QCOMPARE(saveToFile(form, picker, kProgramFolder), FileOutcome::Stopped);
      QCOMPARE(form.Label19.text(),
               name + " is the port settings file, not a setup file: choose another");
      QCOMPARE(contentOf(name), QByteArray("[Sertavo]\r\npar5=COM3\r\n"));

      QString lineBuffer;
      // TxtDisp is set beforehand so that any echo from the load would show as a change.
      form.TxtDisp.setText("before");
      QCOMPARE(loadFile(form, lineBuffer, picker, kProgramFolder), FileOutcome::Stopped);
      QCOMPARE(form.TxtDisp.text(), QString("before"));
    }
  }

  void cancelledDialogWritesNothing() {
    Form form;
    loadDefault(form);
    // An empty name from the picker is taken as a cancelled dialog. The save asks once, returns
    // Cancelled, and leaves Label19 as Load Default set it.
    FixedFilePicker picker{QString()};
    QCOMPARE(saveToFile(form, picker, kProgramFolder), FileOutcome::Cancelled);
    QCOMPARE(picker.requestCount(), 1);
    QCOMPARE(form.Label19.text(), QString("Default Load Successed"));
  }
};

// Runs the slots under a QCoreApplication, with no GUI. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(SaveToFileTest)
#include "test_save_to_file.moc"
