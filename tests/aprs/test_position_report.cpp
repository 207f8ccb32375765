// The virtual position text: positions typed the usual ways become the exact text, texts
// decode to their meaning, and texts that are no position say why.

#include <QtTest>

#include "aprs/position_report.h"
#include "form/form.h"
#include "form/user_edit.h"

using namespace trakon6;
using namespace trakon6::aprs;

// Covers four directions: typed coordinates composed into a position text, composed texts decoded
// back, texts refused, and decoding warnings.
class PositionReportTest : public QObject {
  Q_OBJECT
 private slots:
  void typedPositionsComposeTheExactText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("phg");  // "pHgd" codes or empty
    QTest::addColumn<QString>("expected");
    // 30.5833° gives 0.5833 × 60 = 34.998′, which rounds to 35.00; 114.2833° gives 16.998′, which
    // rounds to 17.00. Longitude degrees take three digits.
    QTest::newRow("pasted decimal degrees") << "30.5833, 114.2833"
                                            << "/"
                                            << "r"
                                            << "1010"
                                            << "!3035.00N/11417.00ErPHG1010";
    QTest::newRow("degrees and minutes with letters") << "30 35.00N 114 17.00E"
                                                      << "/"
                                                      << ">"
                                                      << ""
                                                      << "!3035.00N/11417.00E>";
    QTest::newRow("letters first, marks") << "N30°35.000' E114°17.000'"
                                          << "/"
                                          << "r"
                                          << "1010"
                                          << "!3035.00N/11417.00ErPHG1010";
    QTest::newRow("degrees minutes seconds") << "30°35'00\"N 114°17'00\"E"
                                             << "/"
                                             << "r"
                                             << "1010"
                                             << "!3035.00N/11417.00ErPHG1010";
    // Signs alone choose the hemispheres: -33.8568 gives 0.8568 × 60 = 51.408′, so "3351.41S", and
    // -151.2153 gives 12.918′, so "15112.92W". The table here is the alternate "\".
    QTest::newRow("south and west by sign") << "-33.8568 -151.2153"
                                            << "\\"
                                            << ">"
                                            << ""
                                            << "!3351.41S\\15112.92W>";
    QTest::newRow("south and west by letter") << "33 51.41 S 151 12.92 W"
                                              << "/"
                                              << "b"
                                              << "5132"
                                              << "!3351.41S/15112.92WbPHG5132";
    QTest::newRow("longitude first by its letter") << "114.2833E 30.5833N"
                                                   << "/"
                                                   << "["
                                                   << ""
                                                   << "!3035.00N/11417.00E[";
    // 9.99999° gives 59.9994′, which rounds to 60.00 and must carry, giving 10°00.00′. Longitude
    // 0.99999 carries the same way to "00100.00E".
    QTest::newRow("rounding carries into the degree") << "9.99999 0.99999"
                                                      << "/"
                                                      << "-"
                                                      << ""
                                                      << "!1000.00N/00100.00E-";
    // Exact limits are accepted: 90 gives "9000.00N", and -180 is written as "18000.00W".
    QTest::newRow("poles and date line") << "90 -180"
                                         << "/"
                                         << "O"
                                         << ""
                                         << "!9000.00N/18000.00WO";
  }
  void typedPositionsComposeTheExactText() {
    QFETCH(QString, typed);
    QFETCH(QString, table);
    QFETCH(QString, symbol);
    QFETCH(QString, phg);
    QFETCH(QString, expected);
    // parseCoordinates gives an optional; a typed text that is refused fails the row and prints
    // the text.
    const auto at = parseCoordinates(typed);
    QVERIFY2(at, qPrintable(typed));
    // The report takes coordinates, table, symbol, then phg, left empty unless the row gives four
    // PHG digits.
    PositionReport report{*at, table.at(0), symbol.at(0), {}, {}};
    if (!phg.isEmpty())
      report.phg = Phg{phg.at(0).digitValue(), phg.at(1).digitValue(), phg.at(2).digitValue(),
                       phg.at(3).digitValue()};
    QCOMPARE(composePositionReport(report).value_or("nothing"), expected);
    // What is composed decodes to itself.
    const DecodedPosition decoded = decodePositionReport(expected);
    QVERIFY2(decoded.report, qPrintable(decoded.warnings.join("; ")));
    QCOMPARE(composePositionReport(*decoded.report).value_or("nothing"), expected);
  }

  void textsThatAreNoPositionAreRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("one number") << "30.5";
    QTest::newRow("three numbers without letters") << "30 35 114";
    QTest::newRow("latitude over 90") << "91, 114";
    QTest::newRow("longitude over 180") << "30, 181";
    // Minutes of exactly 60 are refused when typed, whereas a 60 reached by rounding (the row
    // "rounding carries into the degree") carries into the degree.
    QTest::newRow("minutes of 60") << "30 60 N 114 0 E";
    QTest::newRow("two latitudes") << "30 N 40 S";
    QTest::newRow("words") << "Wuhan";
    // A minus sign together with a hemisphere letter gives the direction twice and is refused.
    QTest::newRow("sign and letter") << "-30 S 114 E";
    QTest::newRow("empty") << "";
  }
  void textsThatAreNoPositionAreRefused() {
    QFETCH(QString, typed);
    QVERIFY(!parseCoordinates(typed));
  }

  void positionTextsDecodeToWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("meaning");
    QTest::newRow("with PHG") << "!3035.00N/11417.00ErPHG1010"
                              << "30°35.00′N 114°17.00′E · symbol: Repeater · 1 W, 10 ft, 1 dBi, "
                                 "omni";
    QTest::newRow("without PHG, south west") << "!3351.41S/15112.92W>"
                                             << "33°51.41′S 151°12.92′W · symbol: Car";
    QTest::newRow("directional PHG") << "!3035.00N\\11417.00E>PHG5132"
                                     << "30°35.00′N 114°17.00′E · symbol: Car (with overlay) · "
                                        "25 W, 20 ft, 3 dBi, strongest towards E";
  }
  void positionTextsDecodeToWords() {
    QFETCH(QString, text);
    QFETCH(QString, meaning);
    const DecodedPosition decoded = decodePositionReport(text);
    QVERIFY2(decoded.report, qPrintable(decoded.warnings.join("; ")));
    QCOMPARE(describePositionReport(*decoded.report), meaning);
    // A valid position text must decode with no warnings at all.
    QVERIFY(decoded.warnings.isEmpty());
  }

  void invalidTextsSayWhy_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("warning");
    // The valid text is 27 characters long; the inserted space makes it 28, which the warning
    // names.
    QTest::newRow("wrong length") << "!3035.00N/11417.00Er PHG1010"
                                  << "28 characters";
    QTest::newRow("latitude over 90") << "!9135.00N/11417.00ErPHG1010"
                                      << "is over 90°";
    QTest::newRow("missing hemisphere") << "!3035.00 /11417.00ErPHG1010"
                                        << "has no hemisphere";
    QTest::newRow("decimal degrees typed in") << "!30.58333/114.2833ErPHG1010"
                                              << "is not written as DDMM.mm";
    QTest::newRow("longitude over 180") << "!3035.00N/18117.00ErPHG1010"
                                        << "is over 180°";
    QTest::newRow("no table") << "!3035.00N*11417.00ErPHG1010"
                              << "symbol table";
    QTest::newRow("no leading mark") << "?3035.00N/11417.00ErPHG1010"
                                     << "begins with";
  }
  void invalidTextsSayWhy() {
    QFETCH(QString, text);
    QFETCH(QString, warning);
    const DecodedPosition decoded = decodePositionReport(text);
    // Each of these texts gives no report, and the joined warnings must contain the expected
    // piece.
    QVERIFY(!decoded.report);
    QVERIFY2(decoded.warnings.join("; ").contains(warning),
             qPrintable(decoded.warnings.join("; ")));
  }

  void doubtfulButValidTextsWarn() {
    // A zero position decodes, but warns that it is a point in the Atlantic.
    const DecodedPosition null = decodePositionReport("!0000.00N/00000.00E>");
    QVERIFY(null.report);
    QVERIFY(null.warnings.join(" ").contains("Atlantic"));
    // A text after the symbol that is not PHG still decodes: the report has no phg, and a warning
    // says so.
    const DecodedPosition course = decodePositionReport("!3035.00N/11417.00E>088/036");
    QVERIFY(course.report);
    QVERIFY(!course.report->phg);
    QVERIFY(course.warnings.join(" ").contains("no PHG extension"));
  }

  // The composer fills Text2 as typing would: the result equals typing the text.
  void composedTextLoadsIntoTheFieldAsTyped() {
    // value() on an empty optional throws, so a composing failure ends this test.
    const QString composed =
        composePositionReport(
            {*parseCoordinates("30.5833, 114.2833"), u'/', u'r', Phg{1, 0, 1, 0}, {}})
            .value();
    Form typedForm;
    Form composedForm;
    // Both forms get the same Check6 state, so the two edits differ only in Text2's text. The test
    // expects applyUserEdit to give back nothing for either edit.
    typedForm.Check6.setState(CheckField::Ticked);
    composedForm.Check6.setState(CheckField::Ticked);
    QVERIFY(!applyUserEdit(typedForm, {"Text2", "!3035.00N/11417.00ErPHG1010"}));
    QVERIFY(!applyUserEdit(composedForm, {"Text2", composed}));
    // Text2 after editing is compared, not the composed string, so any change the form applies on
    // entry must be the same for both.
    QCOMPARE(composedForm.Text2.text(), typedForm.Text2.text());
  }
};

QTEST_GUILESS_MAIN(PositionReportTest)
#include "test_position_report.moc"
