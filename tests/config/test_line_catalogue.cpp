// Number readings and value encodings of the configuration lines.

#include <QtTest>

#include "config/catalogue.h"
#include "config/numeric_text.h"

using namespace trakon6;

class LineCatalogueTest : public QObject {
  Q_OBJECT
 private slots:
  // Each row's expected text is the number as numericText writes it back: leading zeros and
  // trailing fraction zeros go, a leading point gains a 0, and "-0" loses its sign. Only the
  // starting run that forms a number counts, so "-0012.50x" ends at the x. An "e" with no digits
  // after it ends the number before the "e". Text with no digits at the start reads as 0.
  void numericTextTakesTheLongestNumericPrefix_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");  // "overflow" when no value can be formed
    QTest::newRow("leading zeros") << "0030"
                                   << "30";
    QTest::newRow("empty") << ""
                           << "0";
    QTest::newRow("blanks ignored anywhere") << " 1 2 "
                                             << "12";
    QTest::newRow("sign and fraction") << "-0012.50x"
                                       << "-12.5";
    QTest::newRow("plus sign") << "+5"
                               << "5";
    QTest::newRow("negative zero") << "-0"
                                   << "0";
    QTest::newRow("leading point") << ".5"
                                   << "0.5";
    QTest::newRow("exponent") << "1e3"
                              << "1000";
    QTest::newRow("exponent without digits") << "12e"
                                             << "12";
    QTest::newRow("exponent sign without digits") << "12e-x"
                                                  << "12";
    QTest::newRow("sign alone") << "-"
                                << "0";
    QTest::newRow("point alone") << "."
                                 << "0";
    QTest::newRow("letters") << "abc"
                             << "0";
    QTest::newRow("underflow") << "1e-400"
                               << "0";
    QTest::newRow("overflow") << "1e999"
                              << "overflow";
    QTest::newRow("long zeros") << QString(300, u'0') + "7"
                                << "7";
    // Exponents at the edge of 64-bit integers: found by fuzzing, they overflowed the test
    // whether the number is too large or too small.
    QTest::newRow("exponent of the largest 64-bit number") << "60012e9223372036854775807"
                                                           << "overflow";
    QTest::newRow("negative exponent of the largest 64-bit number") << "0.006e-9223372036854775807"
                                                                    << "0";
  }

  // numericText returns an empty optional when no value can be formed. value_or turns that into
  // the word "overflow", so one string column can hold both kinds of result.
  void numericTextTakesTheLongestNumericPrefix() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(numericText(text).value_or("overflow"), expected);
  }

  // Unlike numericText, wholeNumber takes a value only when the whole text is one number. Blanks
  // are allowed around it but not inside it, and "inf" is refused. Where numeric is false, the
  // value column is never read.
  void wholeNumberNeedsTheWholeText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("value");
    QTest::newRow("frequency with blanks around") << " 144.6400 " << true << 144.64;
    QTest::newRow("negative") << "-45" << true << -45.0;
    QTest::newRow("exponent") << "1e3" << true << 1000.0;
    QTest::newRow("trailing letter") << "144.64x" << false << 0.0;
    QTest::newRow("inner blank") << "1 2" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << "  " << false << 0.0;
    QTest::newRow("infinity word") << "inf" << false << 0.0;
  }

  void wholeNumberNeedsTheWholeText() {
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(double, value);
    const std::optional<double> number = wholeNumber(text);
    QCOMPARE(number.has_value(), numeric);
    // The value is checked only for numeric rows; reading an empty optional there would be
    // undefined behaviour.
    if (numeric) QCOMPARE(*number, value);
  }

  // The number is rounded half to even, then the offset is added to give a character code. The
  // rows fix both offsets. With kSsidOffset, 0 gives '0' and -49 gives nothing, because the code
  // would fall below 0. With kMapOffsetOffset, 0 gives 'P' and 175 gives U+00FF, the last Latin-1
  // code; 176 would need 256, so there is no character.
  void offsetCharacterRoundsAndStaysInLatin1_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("expected");  // empty when there is no character
    QTest::newRow("ssid 12") << "12" << kSsidOffset << "<";
    QTest::newRow("ssid 0") << "0" << kSsidOffset << "0";
    QTest::newRow("empty ssid reads as 0") << "" << kSsidOffset << "0";
    QTest::newRow("lon -45") << "-45" << kMapOffsetOffset << "#";
    QTest::newRow("lat 45") << "45" << kMapOffsetOffset << "}";
    QTest::newRow("offset 0") << "0" << kMapOffsetOffset << "P";
    QTest::newRow("half rounds to even, down") << "2.5" << kSsidOffset << "2";
    QTest::newRow("half rounds to even, up") << "3.5" << kSsidOffset << "4";
    QTest::newRow("below code 0") << "-49" << kSsidOffset << "";
    QTest::newRow("above Latin-1") << "176" << kMapOffsetOffset << "";
    QTest::newRow("top of Latin-1") << "175" << kMapOffsetOffset << QString(QChar(0xff));
  }

  void offsetCharacterRoundsAndStaysInLatin1() {
    QFETCH(QString, number);
    QFETCH(int, offset);
    QFETCH(QString, expected);
    const std::optional<QChar> character = offsetCharacter(number, offset);
    // An empty optional is turned into an empty string, so it matches the rows whose expected text
    // is empty.
    QCOMPARE(character ? QString(*character) : QString(), expected);
  }

  // codeOfText looks a list entry up by its text and textOfCode looks it up by its code. Both give
  // an empty optional when nothing matches.
  void codeTablesGoBothWays() {
    // MIC-E status codes run downward from the first list entry.
    QCOMPARE(codeOfText(kMicEStatusCodes, u"Off Duty"), std::optional<char>('7'));
    QCOMPARE(codeOfText(kMicEStatusCodes, u"Emergency"), std::optional<char>('0'));
    QCOMPARE(textOfCode(kPttDelayCodes, QLatin1Char('5')),
             std::optional<QLatin1StringView>(QLatin1StringView("480ms")));
    QCOMPARE(codeOfText(kAliasCodes, u""), std::nullopt);
    QCOMPARE(textOfCode(kTransModeCodes, QLatin1Char('6')), std::nullopt);
    // Backlight "ON" is stored as "00" and read back as "ON", while other values such as "90" are
    // stored as given.
    QCOMPARE(backlightWireText("ON"), QString("00"));
    QCOMPARE(backlightWireText("90"), QString("90"));
    QCOMPARE(backlightListText(u"00"), QString("ON"));
  }

  // Both pads only lengthen. Text already at or past the width comes back unchanged.
  void paddingNeverCuts() {
    QCOMPARE(padLeftZeros("30", 4), QString("0030"));
    QCOMPARE(padLeftZeros("12345", 4), QString("12345"));
    QCOMPARE(padRightBlanks("WIDE2", 6), QString("WIDE2 "));
    QCOMPARE(padRightBlanks("ABCDEFG", 6), QString("ABCDEFG"));
  }

  // A field that runs past the end of the line gives the characters that are there. One that
  // starts past the end gives an empty view, and characterAt there gives no character.
  void cuttingPastTheEndGivesWhatIsThere() {
    QCOMPARE(cut(u"16=144.64", kFrequency).toString(), QString("144.64"));
    QCOMPARE(cut(u"15=0", kVirtualPosition).toString(), QString());
    QCOMPARE(tailFrom(u"08=", kValueStart).toString(), QString());
    QCOMPARE(characterAt(u"01=AB", kCallsignSsid), std::nullopt);
  }
};

// QtTest runs each private slot in turn. A slot ending in _data supplies the rows for the slot of
// the same name without that suffix.
QTEST_GUILESS_MAIN(LineCatalogueTest)
#include "test_line_catalogue.moc"
