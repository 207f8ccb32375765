// What Write Config sends, as data: the rows with their pieces, line ends and pauses, and the
// checks that refuse a write before anything is formed.

#include <QtTest>

#include "../config/form_expectations.h"
#include "form/form.h"
#include "transfer/factory_set.h"
#include "transfer/write_sequence.h"

using namespace trakon6;
using namespace std::chrono_literals;

namespace {

using Pieces = QList<QByteArray>;

// The factory set as the tracker must receive it, row by row: the opening empty line, then the
// rows 1 to 26 in their order, each with its pieces and the pause after it.
const QList<QPair<Pieces, std::chrono::milliseconds>> kFactoryRows = {
    {{"\r\n"}, 0ms},
    {{"01=NOCALL9\r\n"}, 200ms},
    {{"02=4\r\n"}, 200ms},
    {{"06=>/\r\n"}, 200ms},
    {{"04=1\r\n"}, 200ms},
    {{"03=1\r\n"}, 200ms},
    {{"07=3\r\n"}, 200ms},
    {{"08=0030\r\n"}, 200ms},
    {{QByteArray("09=Trakon6\0\r\n", 13)}, 500ms},
    {{QByteArray("10=144.640MHz\0\r\n", 16)}, 500ms},
    {{"12=0", "1\r\n"}, 200ms},
    {{"13=0\r\n"}, 200ms},
    {{"14=0PP\r\n"}, 300ms},
    {{"15=0\n"}, 200ms},
    {{"16=144.6400\r\n"}, 200ms},
    {{"17=1\r\n"}, 200ms},
    {{"18=0100300060010240028005\r\n"}, 300ms},
    {{"19=0\r\n"}, 200ms},
    {{"20=0\r\n"}, 200ms},
    {{"21=6\r\n"}, 50ms},
    {{"22=8\r\n"}, 50ms},
    {{"23=1\r\n"}, 50ms},
    {{"24=0\r\n"}, 0ms},
    {{"25=WIDE1 1\r\n"}, 50ms},
    {{"26=WIDE2 1\r\n"}, 50ms},
    {{"27=WIDE3 1\r\n"}, 50ms},
    {{"28=7", "1", "1", "1", "1", "1", "0", "10", "0", "01", "0", "00\r\n"}, 500ms},
};

// The factory set with `assignments` made on top.
WriteSequence sequenceAfter(const QStringList& assignments, QString* refused = nullptr) {
  Form form;
  loadDefault(form);
  // Copy `refused` only when the caller asks for it. It holds what `testing::assign` reports as
  // not made, and callers compare it with an empty QString to be sure the form holds every
  // assignment before the sequence is judged.
  const QString notMade = testing::assign(form, assignments);
  if (refused) *refused = notMade;
  return writeSequence(form);
}

// The factory set, but with the list `untouched` left as start-up leaves it: no entry chosen.
// (A fixed list cannot be set back to no entry.)
WriteSequence sequenceLeaving(const QString& untouched) {
  // Build "name=value" assignments from a form with Load Default applied, leaving out the
  // `untouched` list and caption fields, so the copied form matches the factory set except for
  // that one list.
  Form defaults;
  loadDefault(defaults);
  QStringList assignments;
  for (const Field* field : defaults.fields()) {
    if (field->name() == untouched || qobject_cast<const CaptionField*>(field)) continue;
    // Each value goes out through `toString()` in the same "name=value" form that `sequenceAfter`
    // passes to `testing::assign`.
    assignments << field->name() + '=' + field->value().toString();
  }
  // A fresh Form is used rather than `defaults`, because `defaults` already has an entry chosen in
  // every list; only the fresh form keeps the untouched list at its start-up state.
  Form form;
  testing::assign(form, assignments);
  return writeSequence(form);
}

// Sum the pause of every row; the opening empty line counts too, with its 0 ms.
std::chrono::milliseconds totalPause(const WriteSequence& sequence) {
  std::chrono::milliseconds total{0};
  for (const WriteRow& row : sequence.rows) total += row.pause;
  return total;
}

}  // namespace

// Each private slot is one test. A slot ending in `_data` supplies named rows, which the slot of
// the same name reads through QFETCH, once per row.
class WriteSequenceTest : public QObject {
  Q_OBJECT
 private slots:
  // Compare every row's pieces and pause with `kFactoryRows` in order, and check that no row of
  // the factory set carries a traffic display.
  void factorySetGivesEveryRowByteForByte() {
    const WriteSequence sequence = sequenceAfter({});
    QCOMPARE(sequence.refusal, QString());
    QCOMPARE(sequence.rows.size(), kFactoryRows.size());
    for (qsizetype i = 0; i < kFactoryRows.size(); ++i) {
      const WriteRow& row = sequence.rows[i];
      QCOMPARE(row.pieces, kFactoryRows[i].first);
      QCOMPARE(row.pause, kFactoryRows[i].second);
      QCOMPARE(row.trafficDisplay, std::nullopt);
    }
    // 14 rows of 200 ms give 2800, three of 500 give 1500, two of 300 give 600, and six of 50 give
    // 300: 5200 ms in all.
    QCOMPARE(totalPause(sequence), 5200ms);
  }

  // One row of the sequence (its order 1 to 26) after changes to the factory set.
  void rowsFollowTheFields_data() {
    // `order` indexes `sequence.rows`, where index 0 is the opening empty line, so order 1 is the
    // "01=" row. An empty Pieces means the row is still there with its pause but sends nothing.
    QTest::addColumn<QStringList>("assignments");
    QTest::addColumn<int>("order");
    QTest::addColumn<Pieces>("pieces");
    QTest::addColumn<int>("pauseMs");

    // The callsign is padded with blanks to six characters, then one SSID character follows. The
    // expected bytes match '0' plus the SSID: 0 gives '0', 9 gives '9', 12 gives '<', 15 gives
    // '?'.
    QTest::newRow("callsign of 5 and SSID 12")
        << QStringList{"Text1=DL1AB", "Combo5=12"} << 1 << Pieces{"01=DL1AB <\r\n"} << 200;
    QTest::newRow("callsign of 6, no blank")
        << QStringList{"Text1=DL1ABC"} << 1 << Pieces{"01=DL1ABC9\r\n"} << 200;
    QTest::newRow("callsign of 3, three blanks")
        << QStringList{"Text1=K1A", "Combo5=0"} << 1 << Pieces{"01=K1A   0\r\n"} << 200;
    QTest::newRow("SSID 15 typed")
        << QStringList{"Combo5=15"} << 1 << Pieces{"01=NOCALL?\r\n"} << 200;
    QTest::newRow("PTT delay 480ms")
        << QStringList{"Combo2=480ms"} << 2 << Pieces{"02=5\r\n"} << 200;
    QTest::newRow("symbol table \\")
        << QStringList{"Combo7=\\"} << 3 << Pieces{"06=>\\\r\n"} << 200;
    // Graying MIC-E removes the line's bytes but keeps the row and its 200 ms pause, so the row
    // count stays 27.
    QTest::newRow("MIC-E grayed leaves its line out")
        << QStringList{"Check1=2"} << 4 << Pieces{} << 200;
    QTest::newRow("UI Out") << QStringList{"Option2=2"} << 5 << Pieces{"03=3\r\n"} << 200;
    QTest::newRow("trans mode outside the table sends no line")
        << QStringList{"Combo3=Sometimes"} << 6 << Pieces{} << 200;
    QTest::newRow("delay 7") << QStringList{"Text10=7"} << 7 << Pieces{"08=0007\r\n"} << 200;
    QTest::newRow("empty status text keeps its NUL")
        << QStringList{"Text6="} << 8 << Pieces{QByteArray("09=\0\r\n", 6)} << 500;
    // The digipeater line goes out as two pieces. When the box is grayed, only the second piece,
    // the alias digit, is sent, as the next row shows.
    QTest::newRow("digipeater ticked")
        << QStringList{"Check2=1", "Combo8=WIDE1+WIDE2"} << 10 << Pieces{"12=1", "4\r\n"} << 200;
    QTest::newRow("digipeater grayed sends the alias digit alone")
        << QStringList{"Check2=2"} << 10 << Pieces{"1\r\n"} << 200;
    QTest::newRow("auto power off grayed leaves its line out")
        << QStringList{"Check5=2"} << 11 << Pieces{} << 200;
    // -45 and 45 are the outermost accepted offsets; 46 and -46 are refused in
    // `refusalsFormNothing_data`.
    QTest::newRow("map offset at the edges")
        << QStringList{"Check4=1", "Combo6=-45", "Combo4=45"} << 12 << Pieces{"14=1#}\r\n"} << 300;
    // The expected length of 34 counts the NUL between the position and the CR LF; a plain string
    // literal would stop at that NUL.
    QTest::newRow("virtual GPS on: position, NUL, CR LF")
        << QStringList{"Check6=1", "Text2=!5130.00N/00010.00W-PHG2360"} << 13
        << Pieces{QByteArray("15=1!5130.00N/00010.00W-PHG2360\0\r\n", 34)} << 200;
    QTest::newRow("virtual GPS grayed leaves its line out")
        << QStringList{"Check6=2"} << 13 << Pieces{} << 200;
    QTest::newRow("beep clear") << QStringList{"Check3=0"} << 15 << Pieces{"17=0\r\n"} << 200;
    QTest::newRow("Tx volume 1") << QStringList{"Slider2=1"} << 19 << Pieces{"21=1\r\n"} << 50;
    QTest::newRow("0.5W: no pause after line 23")
        << QStringList{"Option1=1"} << 21 << Pieces{"23=0\r\n"} << 0;
    QTest::newRow("Tx serial UI out ticked: pause after line 24")
        << QStringList{"Check9=1"} << 22 << Pieces{"24=1\r\n"} << 50;
    QTest::newRow("Tx serial UI out grayed sends 1")
        << QStringList{"Check9=2"} << 22 << Pieces{"24=1\r\n"} << 50;
    QTest::newRow("path 3 WIDE2 with SSID 2")
        << QStringList{"Combo12=WIDE2", "Combo13=2"} << 25 << Pieces{"27=WIDE2 2\r\n"} << 50;
    QTest::newRow("MIC-E status Emergency, backlight 90, squelch 8, all boxes clear")
        << QStringList{"Combo14=Emergency", "Combo16=90", "Slider3=8", "Check10=0", "Check11=0",
                       "Check12=0",         "Check15=0",  "Text16=5",  "Check14=1", "Text17=7"}
        << 26 << Pieces{"28=0", "0", "0", "0", "8", "0", "0", "05", "1", "07", "0", "90\r\n"}
        << 500;
  }
  // Each data row must be fully assigned and not refused, and the sequence keeps all 27 rows even
  // when the checked row sends nothing.
  void rowsFollowTheFields() {
    QFETCH(QStringList, assignments);
    QFETCH(int, order);
    QFETCH(Pieces, pieces);
    QFETCH(int, pauseMs);
    QString refused;
    const WriteSequence sequence = sequenceAfter(assignments, &refused);
    QCOMPARE(refused, QString());
    QCOMPARE(sequence.refusal, QString());
    QCOMPARE(sequence.rows.size(), 27);
    QCOMPARE(sequence.rows[order].pieces, pieces);
    QCOMPARE(sequence.rows[order].pause, std::chrono::milliseconds(pauseMs));
  }

  // Worked from the 5200 ms factory total: 0.5W takes 50 ms from row 21, giving 5150; serial out
  // adds 50 ms to row 22, giving 5250; with both, the two changes cancel, giving 5200.
  void pausesVaryByFiftyWithPowerAndSerialOut() {
    QCOMPARE(totalPause(sequenceAfter({"Option1=1"})), 5150ms);
    QCOMPARE(totalPause(sequenceAfter({"Check9=1"})), 5250ms);
    QCOMPARE(totalPause(sequenceAfter({"Option1=1", "Check9=1"})), 5200ms);
  }

  // A path not in use goes out as "NN=0" with LF alone, and its list text becomes the whole
  // traffic display once the row is sent.
  void pathsNotInUse_data() {
    QTest::addColumn<QStringList>("assignments");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QList<QString>>("displays");  // "-" where the display is left alone
    QTest::newRow("empty Path2") << QStringList{"Combo10="}
                                 << QList<QByteArray>{"25=WIDE1 1\r\n", "26=0\n", "27=0\n"}
                                 << QList<QString>{"-", "", "WIDE3"};
    QTest::newRow("Path2 Non") << QStringList{"Combo10=Non"}
                               << QList<QByteArray>{"25=WIDE1 1\r\n", "26=0\n", "27=0\n"}
                               << QList<QString>{"-", "Non", "WIDE3"};
    // Once Path1 is "Non", all three lines become "NN=0\n", and each row shows its own list text,
    // even where Path2 and Path3 hold WIDE2 and WIDE3.
    QTest::newRow("Path1 Non disables the others")
        << QStringList{"Combo1=Non"} << QList<QByteArray>{"25=0\n", "26=0\n", "27=0\n"}
        << QList<QString>{"Non", "WIDE2", "WIDE3"};
    QTest::newRow("Path3 empty only")
        << QStringList{"Combo12="}
        << QList<QByteArray>{"25=WIDE1 1\r\n", "26=WIDE2 1\r\n", "27=0\n"}
        << QList<QString>{"-", "-", ""};
  }
  void pathsNotInUse() {
    QFETCH(QStringList, assignments);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QList<QString>, displays);
    const WriteSequence sequence = sequenceAfter(assignments);
    QCOMPARE(sequence.refusal, QString());
    // Rows 23 to 25 keep their 50 ms pause whether or not the path is in use.
    for (int i = 0; i < 3; ++i) {
      const WriteRow& row = sequence.rows[23 + i];
      QCOMPARE(row.pieces, Pieces{lines[i]});
      QCOMPARE(row.pause, 50ms);
      // `value_or("-")` turns an absent traffic display into "-", so one column can expect either
      // a display, including an empty one, or none.
      QCOMPARE(row.trafficDisplay.value_or("-"), displays[i]);
    }
  }

  // Every check runs before anything is formed: a refused write has no rows at all.
  void refusalsFormNothing_data() {
    // The refusal texts are compared exactly, spelling and doubled blanks included, so any edit to
    // a message in the code under test breaks these rows.
    QTest::addColumn<QStringList>("assignments");
    QTest::addColumn<QString>("refusal");
    const QString offsets = "Write Error , Longitude And Latitude Value Must be -45 ---45 Between";
    // The checks of the tracker's own rules, texts as they have always stood.
    QTest::newRow("callsign of 2")
        << QStringList{"Text1=AB"} << "Callsigh must be more than two character";
    QTest::newRow("empty delay") << QStringList{"Text10="}
                                 << "Write Error , Delay Time Value Must be 0000-9999 .";
    // A refusal forms no rows at all, so even the line for a valid Lat is not produced.
    QTest::newRow("Lon 46, no 14=0PP either") << QStringList{"Combo6=46"} << offsets;
    QTest::newRow("Lat -46") << QStringList{"Combo4=-46"} << offsets;
    QTest::newRow("frequency of 6")
        << QStringList{"Text3=144.64"} << "Write Error , Tx/Rx Value Must be xxx.xxxx .";
    QTest::newRow("Path1 of 7") << QStringList{"Combo1=WIDE1-1"}
                                << "PATH1 must be less  7 character";
    QTest::newRow("Path2 of 7") << QStringList{"Combo10=ABCDEFG"}
                                << "PATH2 must be less  7 character";
    // The length of Path3 is checked even when "Non" in Path2 leaves Path3 unused. Only the SSID
    // behind an unused path goes unchecked, as `unsentValuesAreNotChecked` shows.
    QTest::newRow("Path3 of 7, though disabled")
        << QStringList{"Combo10=Non", "Combo12=ABCDEFG"} << "PATH3 must be less  7 character";
    // Values that would leave a line without its number or end, or would not read back.
    QTest::newRow("SSID not a number")
        << QStringList{"Combo5=x"} << "Write Error , SSID must be a number from 0 to 15 .";
    QTest::newRow("SSID 16") << QStringList{"Combo5=16"}
                             << "Write Error , SSID must be a number from 0 to 15 .";
    QTest::newRow("Lon not a number")
        << QStringList{"Combo6=E"} << "Write Error , \"Lon\" must be a number .";
    QTest::newRow("Lat empty") << QStringList{"Combo4="}
                               << "Write Error , \"Lat\" must be a number .";
    QTest::newRow("no overlay") << QStringList{"Text4="}
                                << "Write Error , Overlay must be exactly one character .";
    QTest::newRow("overlay of 2 from a file")
        << QStringList{"Text4=AB"} << "Write Error , Overlay must be exactly one character .";
    QTest::newRow("five-digit delay from a file")
        << QStringList{"Text10=12345"}
        << "Write Error , \"Delay Time(s)\" must be at most 4 characters .";
    QTest::newRow("callsign of 7 from a file")
        << QStringList{"Text1=DL1ABCD"}
        << "Write Error , \"Callsign\" must be at most 6 characters .";
    QTest::newRow("slow rate of 5") << QStringList{"Text9=12345"}
                                    << "Write Error , \"Slow rate\" must be at most 4 characters .";
    QTest::newRow("every of 3") << QStringList{"Text16=100"}
                                << "Write Error , \"Every\" must be at most 2 characters .";
    QTest::newRow("path SSID of 2")
        << QStringList{"Combo11=10"}
        << "Write Error , the SSID of \"Path2\" must be at most one character .";
    QTest::newRow("virtual position of 28")
        << QStringList{"Check6=1", "Text2=!5130.00N/00010.00W-PHG23601"}
        << "Write Error , the \"Virtual GPS\" position must be at most 27 characters .";
    QTest::newRow("status text beyond Latin-1")
        << QStringList{"Text6=73 \u4e2d"}
        << "Write Error , \"Status Text\" holds \"\u4e2d\", which the tracker cannot take .";
    QTest::newRow("callsign beyond Latin-1")
        << QStringList{"Text1=\u0141ODZ"}
        << "Write Error , \"Callsign\" holds \"\u0141\", which "
           "the tracker cannot take .";
    // The first failing check in the order of the lines wins.
    QTest::newRow("callsign before path")
        << QStringList{"Text1=AB", "Combo1=WIDE1-1"} << "Callsigh must be more than two character";
  }
  // An empty `refused` shows that the assignments themselves took. The refusal then comes from the
  // write checks, and rows must be empty.
  void refusalsFormNothing() {
    QFETCH(QStringList, assignments);
    QFETCH(QString, refusal);
    QString refused;
    const WriteSequence sequence = sequenceAfter(assignments, &refused);
    QCOMPARE(refused, QString());
    QCOMPARE(sequence.refusal, refusal);
    QVERIFY(sequence.rows.isEmpty());
  }

  // The lists that start with no entry chosen, until a read, a file or Load Default picks one.
  void listsWithNoEntryRefuse_data() {
    // `list` is the field name that `sequenceLeaving` leaves unassigned.
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("ALIAS") << "Combo8"
                           << "Write Error , choose \"ALIAS\" from its list .";
    QTest::newRow("MIC-E status") << "Combo14"
                                  << "Write Error , choose the MIC-E status from its list .";
    QTest::newRow("backlight") << "Combo16"
                               << "Write Error , choose \"Backlight\" from its list .";
  }
  void listsWithNoEntryRefuse() {
    QFETCH(QString, list);
    QFETCH(QString, refusal);
    // The copy with nothing left out must pass, so the refusal that follows can only come from the
    // one list left without an entry.
    QCOMPARE(sequenceLeaving(QString()).refusal, QString());  // the copy itself passes
    const WriteSequence sequence = sequenceLeaving(list);
    QCOMPARE(sequence.refusal, refusal);
    QVERIFY(sequence.rows.isEmpty());
  }

  // What a disabled or unused field holds is not sent, so it is not checked either.
  void unsentValuesAreNotChecked_data() {
    // Each row must pass with no refusal, even though it holds a value that would be refused if it
    // were sent.
    QTest::addColumn<QStringList>("assignments");
    QTest::newRow("long position while the virtual GPS is off")
        << QStringList{"Text2=!5130.00N/00010.00W-PHG23601"};
    QTest::newRow("long SSID behind an empty path") << QStringList{"Combo12=Non", "Combo13=10"};
    // An empty Path2 takes Path3 out of use too (compare "empty Path2" in `pathsNotInUse_data`),
    // so the two-character SSID of Path3 is not sent and not checked.
    QTest::newRow("long SSID behind a disabled path") << QStringList{"Combo10=", "Combo13=10"};
  }
  void unsentValuesAreNotChecked() {
    QFETCH(QStringList, assignments);
    QCOMPARE(sequenceAfter(assignments).refusal, QString());
  }
};

// The tests run without a GUI application object. The moc include follows because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(WriteSequenceTest)
#include "test_write_sequence.moc"
