// The configuration line interpreter in its two modes.

#include <QtTest>

#include "config/interpreter.h"
#include "form/form.h"
#include "form_expectations.h"
#include "transfer/factory_set.h"

using namespace trakon6;
using testing::mismatches;

namespace {

// Sets up a row's "before" state by reading lines in file mode. Their results are ignored, even
// when one fails.
void readFile(Form& form, const QStringList& lines) {
  for (const QString& line : lines) interpretLine(line, form, InterpretMode::File);
}

// As the receive path does: the interpreter runs after every byte on the line so far.
Interpretation receiveByteByByte(Form& form, const QString& line) {
  // Feeds every prefix of the line in turn: "01=AB" is read as "0", "01", "01=", "01=A" and
  // "01=AB". Only the last result is returned. An empty line returns a default-constructed
  // Interpretation.
  Interpretation last;
  for (qsizetype n = 1; n <= line.size(); ++n)
    last = interpretLine(line.left(n), form, InterpretMode::Receive);
  return last;
}

}  // namespace

// Runs the same kind of rows through file mode and receive mode, checks that receive mode finishes
// where file mode does, and checks readComplete and lines without a reading.
class InterpreterTest : public QObject {
  Q_OBJECT

  // Rows shared by both modes: the lines read first in file mode, the line under test, whether
  // file mode reports a failure, and the expected fields.
  void addColumns() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QStringList>("expected");
  }

 private slots:
  // A failing line stops at the failing step. Steps before it keep their effect, so "expected"
  // lists both the fields already written and the ones still holding their "before" value.
  void fileMode_data() {
    addColumns();
    auto row = [](const char* name, QStringList before, QString line, bool fails,
                  QStringList expected) {
      QTest::newRow(name) << before << line << fails << expected;
    };
    // 00: the version text, and the firmware variant that grays one of two options.
    row("00 variant T grays Digi Enable", {}, "00=ABCDT 1.2", false,
        {"Label17=ABCDT 1.2", "Check2=2", "-Check2", "-Combo8", "+Check5"});
    row("00 variant 4 grays Auto Power off", {"00=ABCDT"}, "00=ABCD4", false,
        {"Label17=ABCD4", "Check5=2", "-Check5", "+Check2", "Check2=2"});
    // "BBCDT" also ends in T yet changes neither box, so the variant check depends on more than
    // the last character. Check5 keeps the disabled state of a fresh form.
    row("00 other variant changes neither", {}, "00=BBCDT", false,
        {"Label17=BBCDT", "Check2=0", "+Check2", "-Check5"});
    // 01: callsign trimmed by the field, SSID as code minus 48.
    row("01 callsign and ssid", {}, "01=NOCALL7", false, {"Text1=NOCALL", "Combo5=7"});
    row("01 colon is 10", {}, "01=AB    :", false, {"Text1=AB", "Combo5=10"});
    row("01 question mark is 15", {}, "01=ABCDEF?", false, {"Combo5=15"});
    row("01 blank is -16", {}, "01=ABC    ", false, {"Text1=ABC", "Combo5=-16"});
    // The callsign is written before the missing SSID fails, so Text1 becomes AB while Combo5
    // keeps the 5 from before.
    row("01 without ssid fails after the callsign", {"01=XYZ   5"}, "01=AB", true,
        {"Text1=AB", "Combo5=5"});
    // 02 to 07: codes; a code outside its table leaves the field.
    row("02 code 5", {}, "02=5", false, {"Combo2=480ms"});
    // An unknown code leaves the list as the earlier line set it, and the line does not fail.
    row("02 unknown code", {"02=1"}, "02=9", false, {"Combo2=60ms"});
    row("03 waypoint", {}, "03=2", false, {"Option2=1"});
    row("03 unknown code", {"03=3"}, "03=4", false, {"Option2=2"});
    row("04 ticks", {}, "04=1", false, {"Check1=1"});
    // Only '1' and '0' change the box; any other character leaves it as it was.
    row("04 other character", {"04=1"}, "04=x", false, {"Check1=1"});
    row("05 path code", {}, "05=2", false, {"Combo1=WIDE1-1 WIDE2-1"});
    row("06 overlay and symbol", {}, "06=>\\", false, {"Text4=>", "Combo7=\\"});
    // Text4 is written before the symbol check fails, so it holds '>' while Combo7 keeps '/'.
    row("06 symbol outside the list fails", {"06=a/"}, "06=>X", true, {"Text4=>", "Combo7=/"});
    // Smart mode disables the fixed delay box and enables the smart beaconing boxes. Manual+Auto
    // does the reverse. An unknown code changes neither the mode nor the enabled states.
    row("07 smart disables the delay", {}, "07=4", false,
        {"Combo3=Smart", "-Text10", "+Text8", "+Text15"});
    row("07 manual enables it", {"07=5"}, "07=3", false,
        {"Combo3=Manual+Auto", "+Text10", "-Text8"});
    row("07 unknown code", {"07=4"}, "07=0", false, {"Combo3=Smart", "-Text10"});
    // 08: numeric value without leading zeros.
    row("08 leading zeros", {}, "08=0030", false, {"Text10=30"});
    row("08 empty", {"08=5"}, "08=", false, {"Text10=0"});
    row("08 blanks ignored", {}, "08= 1 2", false, {"Text10=12"});
    row("08 longest numeric prefix", {}, "08=-0012.50x", false, {"Text10=-12.5"});
    row("08 exponent", {}, "08=1e3", false, {"Text10=1000"});
    row("08 no number", {"08=5"}, "08=abc", false, {"Text10=0"});
    row("08 overflow fails", {"08=5"}, "08=1e999", true, {"Text10=5"});
    // 09, 10: texts as they stand, a NUL included.
    row("09 keeps NUL", {}, QStringLiteral("09=Hello\0"), false, {QStringLiteral("Text6=Hello\0")});
    row("10 keeps blanks", {}, "10= spaced ", false, {"Text7= spaced "});
    // 12, 13
    row("12 digi and alias", {}, "12=13", false, {"Check2=1", "Combo8=WIDE3", "+Combo8"});
    row("12 unknown characters", {"12=13"}, "12=x9", false, {"Check2=1", "Combo8=WIDE3"});
    row("13 ticks", {}, "13=1", false, {"Check5=1"});
    // 14: offsets as code minus 80, -47 shown as -16.
    row("14 at zero", {}, "14=1PP", false, {"Check4=1", "Combo6=0", "Combo4=0"});
    row("14 at the ends", {}, "14=0#}", false, {"Check4=0", "Combo6=-45", "Combo4=45"});
    row("14 exclamation mark", {}, "14=1!!", false, {"Combo6=-16", "Combo4=-16"});
    // Longitude is read from 'P' before the missing latitude fails, so Combo4 keeps the -15 that
    // 'A' (65) gave.
    row("14 without lat fails", {"14=0AA"}, "14=1P", true, {"Combo6=0", "Combo4=-15"});
    // 15: virtual GPS.
    row("15 off empties and disables", {"15=1ABC"}, "15=0", false,
        {"Check6=0", "Text2=", "-Text2"});
    // The position is cut at the first NUL.
    row("15 position ends at its NUL", {"15=1!3035.00N/11417.00ErPHG1010"},
        QStringLiteral("15=0!3035.00N\0"), false, {"Check6=0", "Text2=!3035.00N"});
    row("15 on", {}, QStringLiteral("15=1!3035.00N/11417.00ErPHG1010\0"), false,
        {"Check6=1", "Text2=!3035.00N/11417.00ErPHG1010", "+Text2", "-Text4", "-Combo3"});
    // 16 to 20, 24
    row("16 eight characters", {}, "16=144.6400xyz", false, {"Text3=144.6400"});
    row("16 trimmed", {}, "16= 144.64", false, {"Text3=144.64"});
    row("17 zero clears", {"17=1"}, "17=0", false, {"Check3=0"});
    row("17 missing ticks", {}, "17=", false, {"Check3=1"});
    // The seven numbers are fixed-width pieces: 010|0300|060|010|240|028|005 gives 10, 300, 60,
    // 10, 240, 28 and 5. A short line fills the first piece and leaves the rest at 0.
    row("18 seven numbers", {}, "18=0100300060010240028005", false,
        {"Text8=10", "Text9=300", "Text11=60", "Text12=10", "Text13=240", "Text14=28", "Text15=5"});
    row("18 short line", {}, "18=12", false, {"Text8=12", "Text9=0", "Text15=0"});
    row("19 other character ticks", {}, "19=x", false, {"Check7=1"});
    row("20 zero clears", {"20=1"}, "20=0", false, {"Check8=0"});
    row("24 missing ticks", {}, "24=", false, {"Check9=1"});
    // 21, 22: volumes; a value outside the slider's range fails.
    row("21 digit", {}, "21=3", false, {"Slider2=3"});
    row("21 nine falls back to 6", {}, "21=9", false, {"Slider2=6"});
    row("21 zero refused", {"21=4"}, "21=0", true, {"Slider2=4"});
    row("21 missing character fails", {"21=4"}, "21=", true, {"Slider2=4"});
    row("22 letter falls back to 8", {}, "22=X", false, {"Slider1=8"});
    row("22 nine", {}, "22=9", false, {"Slider1=9"});
    row("22 zero refused", {"22=4"}, "22=0", true, {"Slider1=4"});
    // 23
    row("23 half watt", {}, "23=0", false, {"Option1=1"});
    row("23 other character is one watt", {"23=0"}, "23=x", false, {"Option1=0"});
    // 25 to 27: paths.
    row("25 path and ssid", {}, "25=WIDE2 3", false,
        {"Combo1=WIDE2", "Combo9=3", "+Combo9", "+Combo10"});
    row("25 no path", {"25=WIDE2 3"}, "25=0WIDE1 1", false,
        {"Combo1=Non", "Combo9=3", "-Combo9", "-Combo10"});
    row("26 path", {}, "26=WIDE2 5", false, {"Combo10=WIDE2", "Combo11=5"});
    row("27 no path", {"27=WIDE3 1"}, "27=0", false, {"Combo12=Non", "-Combo13"});
    // 28: status line.
    row("28 all pieces", {}, "28=700080000000090", false,
        {"Combo14=Off Duty", "Check10=0", "Check11=0", "Check12=0", "Slider3=8", "Check15=0",
         "Check13=0", "Text16=00", "Check14=0", "Text17=00", "Check16=0", "Combo16=90"});
    // A squelch letter reads as 1, and a backlight of "00" shows as ON.
    row("28 backlight 00 is ON, squelch letter is 1", {}, "28=3111X1010011000", false,
        {"Combo14=Committed", "Slider3=1", "Check15=1", "Check13=0", "Text16=10", "Check14=0",
         "Text17=11", "Check16=0", "Combo16=ON"});
    // An unknown status character leaves the list at the Emergency that "0" gave before.
    row("28 unknown status keeps the list", {"28=000000000000010"}, "28=?11111101001110", false,
        {"Combo14=Emergency", "Check10=1", "Combo16=10"});
    // Boxes with no character are ticked. Reading stops at the missing squelch, so Slider3 and
    // Check15 keep 0.
    row("28 short line fails at the squelch", {}, "28=7", true,
        {"Combo14=Off Duty", "Check10=1", "Check11=1", "Check12=1", "Slider3=0", "Check15=0"});
    // A squelch of 9 is refused, and file mode stops there with Check15 still at 0.
    row("28 squelch 9 refused", {}, "28=01119111", true,
        {"Combo14=Emergency", "Slider3=0", "Check15=0"});
    // Check16 is set from its character before the backlight "99" fails, so Combo16 keeps 30.
    row("28 backlight outside the list fails", {"28=700000000000030"}, "28=711111101001199", true,
        {"Check16=1", "Combo16=30"});
    // 29 to 31: GPRS login, from files only for 30 and 31.
    row("29 callsign and ssid", {}, "29=BG4ABC-9", false, {"Text27=BG4ABC", "Combo17=9"});
    row("29 empty callsign", {}, "29=-7", false, {"Text27=", "Combo17=7"});
    row("29 nine-character callsign", {}, "29=ABCDEFGHI-12", false,
        {"Text27=ABCDEFGHI", "Combo17=12"});
    row("29 first dash splits", {}, "29=AB-C-D", false, {"Text27=AB", "Combo17=C-D"});
    row("29 no dash keeps the ssid", {"29=X-5"}, "29=NOSSID", false,
        {"Text27=NOSSID", "Combo17=5"});
    row("30 passcode", {}, "30=12345", false, {"Text25=12345"});
    row("31 server", {}, "31=euro.aprs2.net", false, {"Combo15=euro.aprs2.net"});
  }

  // Every row also requires readComplete to stay false in file mode, and requires peizhi, applied
  // to the same form again, to return true exactly when the line did not fail.
  void fileMode() {
    QFETCH(QStringList, before);
    QFETCH(QString, line);
    QFETCH(bool, fails);
    QFETCH(QStringList, expected);
    Form form;
    readFile(form, before);
    const Interpretation result = interpretLine(line, form, InterpretMode::File);
    QCOMPARE(result.failed, fails);
    QCOMPARE(result.readComplete, false);
    QCOMPARE(peizhi(line, form), !fails);
    const QString wrong = mismatches(form, expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
  }

  // Where receive mode differs: it skips a failing step and goes on, and it has no reading
  // for 30 and 31.
  void receiveMode_data() {
    // The "fails" column is always false here, because receive mode skips a failing step instead
    // of stopping.
    addColumns();
    auto row = [](const char* name, QStringList before, QString line, QStringList expected) {
      QTest::newRow(name) << before << line << false << expected;
    };
    row("01 without ssid", {"01=XYZ   5"}, "01=AB", {"Text1=AB", "Combo5=5"});
    // '!' still sets Combo6 to -16 although the longitude is missing. Combo4 keeps its earlier
    // -15.
    row("14 without lat still shows -16", {"14=0AA"}, "14=1!", {"Combo6=-16", "Combo4=-15"});
    row("21 zero skipped", {"21=4"}, "21=0", {"Slider2=4"});
    // After the refused squelch, later pieces are still read: Check15 and Check13 from '1', Text16
    // from the single '1' left. Boxes with no character are ticked and Text17 is empty.
    row("28 steps after a refused squelch", {}, "28=01119111",
        {"Combo14=Emergency", "Slider3=0", "Check15=1", "Check13=1", "Text16=1", "Check14=1",
         "Text17=", "Check16=1"});
    row("30 ignored", {}, "30=12345", {"Text25="});
    row("31 ignored", {}, "31=euro.aprs2.net", {"Combo15="});
  }

  // Only the result for the full line is checked for failure, but the fields show the effect of
  // every prefix along the way.
  void receiveMode() {
    QFETCH(QStringList, before);
    QFETCH(QString, line);
    QFETCH(QStringList, expected);
    Form form;
    readFile(form, before);
    QCOMPARE(receiveByteByByte(form, line).failed, false);
    const QString wrong = mismatches(form, expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
  }

  // After the last character the fields hold what a file-mode reading of the whole line
  // gives, however they changed on the way. Enabled states may differ: a box of line 28 is
  // ticked while its character is missing, and its dependent-field rule runs on the way.
  void receiveModeEndsAsFileMode_data() {
    // Each row is a whole line. Both forms start from the factory set, so fields the line does not
    // touch compare equal.
    QTest::addColumn<QString>("line");
    for (const char* line : {"00=ABCDT 1.2",
                             "00=ABCD4",
                             "01=NOCALL7",
                             "01=BG4   <",
                             "02=5",
                             "03=3",
                             "04=0",
                             "05=6",
                             "06=a\\",
                             "07=4",
                             "07=1",
                             "08=0120",
                             "09=Status",
                             "10=Comment",
                             "12=05",
                             "13=1",
                             "14=1#}",
                             "14=0!P",
                             "15=1!3035.00N/11417.00ErPHG1010",
                             "15=0",
                             "16=145.5000",
                             "17=0",
                             "18=0100300060010240028005",
                             "19=1",
                             "20=0",
                             "21=3",
                             "22=9",
                             "23=0",
                             "24=1",
                             "25=TEMP1 2",
                             "26=WIDE2 5",
                             "27=WIDE3 1",
                             "28=210170199011160",
                             "28=7111110100010ON",
                             "29=BG4ABC-9",
                             "29=ABCDEFGHI",
                             "29=-3"})
      QTest::newRow(line) << QString::fromLatin1(line);
  }

  void receiveModeEndsAsFileMode() {
    QFETCH(QString, line);
    Form filed;
    Form received;
    loadDefault(filed);
    loadDefault(received);
    QVERIFY(peizhi(line, filed));
    receiveByteByByte(received, line);
    // Compares values only, because an enabled state can differ while a box is ticked on the way.
    const QString different = testing::differences(testing::snapshot(filed),
                                                   testing::snapshot(received), testing::Values);
    QVERIFY2(different.isEmpty(), qPrintable(different));
  }

  void receiveModeShowsIntermediateStates() {
    Form form;
    loadDefault(form);
    // The callsign empties as soon as "01" is in, and grows with each character.
    interpretLine("01", form, InterpretMode::Receive);
    // After "01" alone the callsign is already empty, before any character of it arrives.
    QCOMPARE(form.Text1.text(), QString());
    interpretLine("01=BG", form, InterpretMode::Receive);
    QCOMPARE(form.Text1.text(), QString("BG"));
    // The status line's boxes are ticked until their character arrives.
    interpretLine("28=7000", form, InterpretMode::Receive);
    // After "28=7000" the status and three boxes are set, and every box whose character has not
    // arrived is ticked.
    QVERIFY2(mismatches(form, {"Check10=0", "Check15=1", "Check13=1", "Check14=1", "Check16=1"})
                 .isEmpty(),
             "boxes of the status line");
    interpretLine("28=7000100", form, InterpretMode::Receive);
    // After the squelch '1' and two zeros, those fields take their values while Check16, still
    // missing, stays ticked.
    QVERIFY2(mismatches(form, {"Slider3=1", "Check15=0", "Check13=0", "Check16=1"}).isEmpty(),
             "boxes of the status line");
  }

  void readCompleteRisesOnVersionAndPttDelayInReceiveModeOnly_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("receive");
    QTest::addColumn<bool>("file");
    QTest::newRow("00 prefix") << "00" << true << false;
    QTest::newRow("02 unknown code") << "02=9" << true << false;
    QTest::newRow("01") << "01=NOCALL7" << false << false;
    QTest::newRow("0") << "0" << false << false;
  }

  void readCompleteRisesOnVersionAndPttDelayInReceiveModeOnly() {
    QFETCH(QString, line);
    QFETCH(bool, receive);
    QFETCH(bool, file);
    Form form;
    QCOMPARE(interpretLine(line, form, InterpretMode::Receive).readComplete, receive);
    QCOMPARE(interpretLine(line, form, InterpretMode::File).readComplete, file);
  }

  void linesWithoutReadingChangeNothing_data() {
    QTest::addColumn<QString>("line");
    for (const char* line : {"11=1", "[Pelvar]", "<end>", "", "1", "32=1", "99=1", "a0=1",
                             "+CIPSCONT: 1,\"asia.aprs2.net\""})
      QTest::newRow(line) << QString::fromLatin1(line);
  }

  void linesWithoutReadingChangeNothing() {
    QFETCH(QString, line);
    Form form;
    loadDefault(form);
    const testing::FormSnapshot before = testing::snapshot(form);
    // Both modes run on the same form one after the other. The comparison below checks values and
    // enabled states together.
    for (const InterpretMode mode : {InterpretMode::File, InterpretMode::Receive}) {
      const Interpretation result = interpretLine(line, form, mode);
      QCOMPARE(result.failed, false);
      QCOMPARE(result.readComplete, false);
    }
    const QString changed = testing::differences(before, testing::snapshot(form));
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
  }
};

QTEST_GUILESS_MAIN(InterpreterTest)
#include "test_interpreter.moc"
