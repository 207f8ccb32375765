// Key filters and change reactions of the text fields: which typed characters pass, which fields
// filter and trim, what program-set texts become, and the emptying of the GPRS display.

#include <QSignalSpy>
#include <QtTest>

#include "form/form.h"
#include "form/text_rules.h"

using namespace trakon6;

namespace {

// The enum order gives NoFilter 0, UpperCase 1 and DigitsOnly 2, and the data-driven test below
// compares these values as plain ints.
enum Filter { NoFilter, UpperCase, DigitsOnly };

// Tells a field's filter apart by comparing the function pointer it holds with the addresses of
// upperCaseLetters and digitsOnly. Any other filter becomes Filter(-1), which no row of kTextRules
// holds, so an unexpected filter fails the comparison instead of passing as NoFilter.
Filter filterOf(const TextField& field) {
  if (field.keyFilter() == nullptr) return NoFilter;
  if (field.keyFilter() == &upperCaseLetters) return UpperCase;
  if (field.keyFilter() == &digitsOnly) return DigitsOnly;
  return Filter(-1);
}

// One row per field name: the key filter the field must carry, and whether text set on it loses
// its outer blanks.
struct TextRules {
  const char* name;
  Filter filter;
  bool trims;
};

// Every text box and editable list of both tabs. The path lists upper-case typed letters and
// trim their text; the other lists neither filter nor trim.
const TextRules kTextRules[] = {
    {"Text1", UpperCase, true},   {"Text2", NoFilter, false},   {"Text3", NoFilter, true},
    {"Text4", NoFilter, false},   {"Text5", NoFilter, false},   {"Text6", NoFilter, false},
    {"Text7", NoFilter, false},   {"Text8", DigitsOnly, true},  {"Text9", DigitsOnly, true},
    {"Text10", DigitsOnly, true}, {"Text11", DigitsOnly, true}, {"Text12", DigitsOnly, true},
    {"Text13", DigitsOnly, true}, {"Text14", DigitsOnly, true}, {"Text15", DigitsOnly, true},
    {"Text16", DigitsOnly, true}, {"Text17", DigitsOnly, true}, {"Text27", UpperCase, true},
    {"Text25", DigitsOnly, true}, {"Text20", NoFilter, true},   {"Text24", NoFilter, false},
    {"TxtDisp", NoFilter, false}, {"Combo1", UpperCase, true},  {"Combo10", UpperCase, true},
    {"Combo12", UpperCase, true}, {"Combo5", NoFilter, false},  {"Combo9", NoFilter, false},
    {"Combo11", NoFilter, false}, {"Combo13", NoFilter, false}, {"Combo6", NoFilter, false},
    {"Combo4", NoFilter, false},  {"Combo3", NoFilter, false},  {"CmbCommPort", NoFilter, false},
    {"Combo17", NoFilter, false}, {"Combo15", NoFilter, false},
};

}  // namespace

class TextRulesTest : public QObject {
  Q_OBJECT
 private slots:
  // Letters are converted and digits pass. Neighbours just outside a to z and 0 to 9, such as
  // backquote, brace, slash and colon, check that the range ends are exact. Backspace is the only
  // non-digit that digitsOnly lets through, and upperCaseLetters returns every non-lowercase key
  // unchanged, control codes and e acute included.
  void keyFiltersPassConvertOrDrop_data() {
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("upper");   // what upperCaseLetters enters
    QTest::addColumn<int>("digits");  // what digitsOnly enters; 0 drops the key

    QTest::newRow("a") << int('a') << int('A') << 0;
    QTest::newRow("m") << int('m') << int('M') << 0;
    QTest::newRow("z") << int('z') << int('Z') << 0;
    QTest::newRow("A") << int('A') << int('A') << 0;
    QTest::newRow("Z") << int('Z') << int('Z') << 0;
    QTest::newRow("backquote before a") << int('`') << int('`') << 0;
    QTest::newRow("brace after z") << int('{') << int('{') << 0;
    QTest::newRow("e acute") << 0xE9 << 0xE9 << 0;
    QTest::newRow("0") << int('0') << int('0') << int('0');
    QTest::newRow("5") << int('5') << int('5') << int('5');
    QTest::newRow("9") << int('9') << int('9') << int('9');
    QTest::newRow("slash before 0") << int('/') << int('/') << 0;
    QTest::newRow("colon after 9") << int(':') << int(':') << 0;
    QTest::newRow("Backspace") << 8 << 8 << 8;
    QTest::newRow("blank") << int(' ') << int(' ') << 0;
    QTest::newRow("minus") << int('-') << int('-') << 0;
    QTest::newRow("decimal point") << int('.') << int('.') << 0;
    QTest::newRow("Enter") << 13 << 13 << 0;
    QTest::newRow("line feed") << 10 << 10 << 0;
    QTest::newRow("tab") << 9 << 9 << 0;
    QTest::newRow("Escape") << 27 << 27 << 0;
    QTest::newRow("Delete") << 127 << 127 << 0;
  }
  void keyFiltersPassConvertOrDrop() {
    QFETCH(int, typed);
    QFETCH(int, upper);
    QFETCH(int, digits);
    // Building the QChar from char16_t keeps codes above 127, such as 0xE9, as UTF-16 code units.
    // The filters return a QChar, so a returned code of 0 is how a dropped key shows.
    const QChar key{char16_t(typed)};
    QCOMPARE(int(upperCaseLetters(key).unicode()), upper);
    QCOMPARE(int(digitsOnly(key).unicode()), digits);
  }

  // Only the blank U+0020 is removed, and only from each end. Any other character stops the run,
  // so " \t AB \t " loses just its outermost blank on each side because the tab shields the blanks
  // inside it.
  void trimmingRemovesOnlyBlanks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Built as a one-character QString because a string literal would end at the NUL.
    const QString nul(QChar(0));

    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blanks only") << "   "
                                 << "";
    QTest::newRow("both ends") << "  AB  "
                               << "AB";
    QTest::newRow("inner blank stays") << " A B "
                                       << "A B";
    QTest::newRow("tabs stay") << "\tAB\t"
                               << "\tAB\t";
    QTest::newRow("blanks outside tabs") << " \t AB \t "
                                         << "\t AB \t";
    QTest::newRow("line ends stay") << " AB\r\n"
                                    << "AB\r\n";
    // With a NUL at both ends, neither end starts with a blank, so the text comes back whole.
    QTest::newRow("NUL stays") << nul + " AB " + nul << nul + " AB " + nul;
    QTest::newRow("no-break space stays") << "\u00A0AB "
                                          << "\u00A0AB";
  }
  void trimmingRemovesOnlyBlanks() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(trimBlanks(text), expected);
  }

  // Rows come straight from kTextRules, one per field. The filter travels as an int, which spares
  // registering Filter as a metatype for the column.
  void eachTextFieldHasItsFilterAndTrimming_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filter");
    QTest::addColumn<bool>("trims");
    for (const TextRules& rules : kTextRules)
      QTest::newRow(rules.name) << rules.name << int(rules.filter) << rules.trims;
  }
  void eachTextFieldHasItsFilterAndTrimming() {
    QFETCH(QString, name);
    QFETCH(int, filter);
    QFETCH(bool, trims);

    // A fresh Form for each row, so no text from an earlier row is left behind.
    Form form;
    // The cast gives null when the name is unknown or the control is not a TextField, and the
    // QVERIFY ends the row there.
    auto* field = dynamic_cast<TextField*>(form.find(name));
    QVERIFY(field);
    QCOMPARE(int(filterOf(*field)), filter);
    // Blanks on both sides show whether the field trims, and the single digit suits digit-only
    // fields. Trimming fields give "7", the others keep " 7 ".
    field->setText(" 7 ");
    QCOMPARE(field->text(), trims ? QString("7") : QString(" 7 "));
  }

  // The reverse check: every TextField on the form needs a row in kTextRules, so a new field added
  // without its rules fails here and is named in the message.
  void everyTextFieldIsInTheRulesTable() {
    Form form;
    for (const Field* field : form.fields()) {
      if (!dynamic_cast<const TextField*>(field)) continue;
      bool listed = false;
      // Names are compared exactly and case-sensitively against each row in turn.
      for (const TextRules& rules : kTextRules) listed = listed || field->name() == rules.name;
      QVERIFY2(listed, qPrintable(field->name()));
    }
  }

  // setText does not run the key filters, so lower case and letters in digit fields survive, while
  // trimming fields still lose their outer blanks. Every row expects exactly one changed signal,
  // even where the change reaction trims the text again.
  void programSetTextIsTrimmedButNotKeyFiltered_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("changes");

    QTest::newRow("callsign padded to six") << "Text1"
                                            << "BH4X  "
                                            << "BH4X" << 1;
    QTest::newRow("callsign of six") << "Text1"
                                     << "NOCALL"
                                     << "NOCALL" << 1;
    QTest::newRow("callsign in lower case") << "Text1"
                                            << "bh4x"
                                            << "bh4x" << 1;
    QTest::newRow("timeslot between blanks") << "Text17"
                                             << " 12 "
                                             << "12" << 1;
    QTest::newRow("slow rate with a letter") << "Text9"
                                             << " 12a "
                                             << "12a" << 1;
    QTest::newRow("delay with a minus") << "Text10"
                                        << "-5 "
                                        << "-5" << 1;
    QTest::newRow("frequency") << "Text3"
                               << " 144.6400"
                               << "144.6400" << 1;
    QTest::newRow("virtual position keeps blanks") << "Text2"
                                                   << " 3110.12N "
                                                   << " 3110.12N " << 1;
    QTest::newRow("overlay blank") << "Text4"
                                   << " "
                                   << " " << 1;
    QTest::newRow("status text keeps blanks") << "Text6"
                                              << " on air "
                                              << " on air " << 1;
    QTest::newRow("comment keeps blanks") << "Text7"
                                          << "  73  "
                                          << "  73  " << 1;
    QTest::newRow("GPRS callsign") << "Text27"
                                   << " bh4x "
                                   << "bh4x" << 1;
    QTest::newRow("passcode") << "Text25"
                              << " 12345 "
                              << "12345" << 1;
    // " 14580" is not the text shown, so it is a change: the reaction runs and trims it back.
    QTest::newRow("port with a leading blank") << "Text20"
                                               << " 14580"
                                               << "14580" << 1;
    QTest::newRow("other port") << "Text20"
                                << " 8080 "
                                << "8080" << 1;
  }
  void programSetTextIsTrimmedButNotKeyFiltered() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(int, changes);

    Form form;
    auto* field = dynamic_cast<TextField*>(form.find(name));
    QVERIFY(field);
    // The spy is attached after the Form is built, so only this setText's signals are counted.
    QSignalSpy spy(field, &Field::changed);
    // setText reports whether it took the text, and every row expects it to.
    QVERIFY(field->setText(text));
    QCOMPARE(field->text(), expected);
    QCOMPARE(spy.count(), changes);
  }

  // The limit is 2000 characters on the new text alone. 2000 stays, 2001 empties to 0, and 16 set
  // over a full display stays 16 because the held length does not count. The emptying happens
  // within the same change, so each row counts one changed signal.
  void gprsDisplayEmptiesOncePastTwoThousandCharacters_data() {
    QTest::addColumn<int>("before");  // characters held
    QTest::addColumn<int>("after");   // characters set
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("changes");

    QTest::newRow("grows to 2000") << 1999 << 2000 << 2000 << 1;
    QTest::newRow("2001st character empties it") << 2000 << 2001 << 0 << 1;
    QTest::newRow("start message replaces a full display") << 2000 << 16 << 16 << 1;
    // The text changed, so the reaction ran and emptied it.
    QTest::newRow("long text set on an empty display") << 0 << 5000 << 0 << 1;
  }
  void gprsDisplayEmptiesOncePastTwoThousandCharacters() {
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(int, expected);
    QFETCH(int, changes);

    Form form;
    // Filled before the spy exists, so only the second setText is counted. The size check confirms
    // the fill, at most 2000 characters in every row, was kept.
    form.Text24.setText(QString(before, u'x'));
    QCOMPARE(int(form.Text24.text().size()), before);
    QSignalSpy spy(&form.Text24, &Field::changed);
    form.Text24.setText(QString(after, u'x'));
    QCOMPARE(int(form.Text24.text().size()), expected);
    QCOMPARE(spy.count(), changes);
  }

  // The traffic display is not emptied like the GPRS display: past 64 Ki characters it drops
  // its oldest text, from a line start on, and keeps the newest.
  void trafficDisplayKeepsItsNewestText() {
    // 5000 characters with no line break come first, so the first drop has to reach past them to a
    // line start.
    Form form;
    form.TxtDisp.setText(QString(5000, u'x'));
    QCOMPARE(int(form.TxtDisp.text().size()), 5000);

    // appended is counted apart from Field::changed. It fires only for pieces that just grew the
    // text.
    QSignalSpy appended(&form.TxtDisp, &TextField::appended);
    QString last;
    // Each piece is 18 to 21 characters, so 10000 of them, about 209000 characters plus the first
    // 5000, pass 65536 several times over and force repeated drops.
    for (int n = 0; n < 10000; ++n) {
      // The number is padded to two digits, so n = 7 gives "\r\n07=line number 7" and n = 1234
      // gives "\r\n34=line number 1234".
      last = QStringLiteral("\r\n%1=line number %2").arg(n % 100, 2, 10, QChar(u'0')).arg(n);
      form.TxtDisp.append(last);
      // The limit must hold after each append, not only at the end.
      QVERIFY(form.TxtDisp.text().size() <= 65536);
    }
    QVERIFY(form.TxtDisp.text().endsWith(last));
    // Requires at least 65536 * 3 / 4 - 40 = 49112 characters kept. A drop may therefore shed at
    // most about a quarter of the limit, plus up to 40 characters to reach a line start.
    QVERIFY(form.TxtDisp.text().size() >= 65536 * 3 / 4 - 40);
    // Index 2 is '=' only if the kept text starts right after a "\r\n", with the two-digit prefix
    // at indexes 0 and 1.
    QCOMPARE(form.TxtDisp.text().at(2), QChar(u'='));  // begins with a whole line, "NN=..."
    // Most pieces only grew the text; the few that dropped its head did not.
    QVERIFY(appended.count() > 9900 && appended.count() < 10000);
  }
};

// Runs the tests under a QCoreApplication alone, so no display is needed.
QTEST_GUILESS_MAIN(TextRulesTest)
#include "test_text_rules.moc"
