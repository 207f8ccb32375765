// The symbol names of both tables, and the reader of the symbols file: a small fixture for its
// format, and the installed file when it is there.

#include <QtTest>

#include "aprs/symbol_names.h"
#include "aprs/symbol_pictures.h"

using namespace trakon6::aprs;

// Tests symbol names for both tables, the reader of the symbols file on a small fixture and on
// empty input, the palette letters, and the installed file when present.
class SymbolsTest : public QObject {
  Q_OBJECT
 private slots:
  // Each symbol is two characters: the table first, then the code. '/' is the primary table and
  // '\\' the alternate. An overlay character such as 'S' in first place uses the alternate table's
  // name with the overlay added.
  void namesOfBothTables_data() {
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("name");
    QTest::newRow("car") << "/>"
                         << "Car";
    QTest::newRow("bicycle") << "/b"
                             << "Bicycle";
    QTest::newRow("jogger") << "/["
                            << "Person (jogger)";
    QTest::newRow("balloon") << "/O"
                             << "Balloon";
    QTest::newRow("house") << "/-"
                           << "House QTH (VHF)";
    QTest::newRow("last primary") << "/~"
                                  << "TNC stream switch";
    QTest::newRow("alternate digipeater") << "\\#"
                                          << "Digipeater (with overlay)";
    QTest::newRow("overlay on the alternate table") << "S#"
                                                    << "Digipeater with overlay S";
    QTest::newRow("gas station") << "\\9"
                                 << "Gas station";
    QTest::newRow("reserved") << "\\1"
                              << "(reserved)";
    // An unknown table character, or a code outside the range, gives an empty name rather than a
    // failure.
    QTest::newRow("no table") << "*>"
                              << "";
    QTest::newRow("code outside the tables") << "/ "
                                             << "";
  }
  void namesOfBothTables() {
    QFETCH(QString, symbol);
    QFETCH(QString, name);
    QCOMPARE(symbolName(symbol.at(0), symbol.at(1)), name);
  }

  // Walks every code from kFirstSymbolCode to kLastSymbolCode inclusive in both tables. A gap
  // fails with the two-character symbol as the message.
  void everyCodeOfBothTablesHasAName() {
    for (const QChar table : {kPrimaryTable, kAlternateTable})
      for (char16_t code = kFirstSymbolCode; code <= kLastSymbolCode; ++code)
        QVERIFY2(!symbolName(table, QChar(code)).isEmpty(), qPrintable(QString(table) + code));
  }

  void fixtureFileIsRead() {
    QFile file(TRAKON6_TEST_DATA "/aprs/symbols_fixture.dat");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const SymbolPictures pictures = SymbolPictures::fromText(file.readAll());
    // Two whole symbols; the one with a short line and the one after DONE are left out.
    QCOMPARE(pictures.count(), 2);
    // picture() returns null for a symbol it does not hold. A held picture is a square of
    // kSymbolPictureSize letters per side, stored as one flat run.
    const SymbolPixels* car = pictures.picture(u'/', u'>');
    QVERIFY(car);
    QCOMPARE(car->size(), kSymbolPictureSize * kSymbolPictureSize);
    // Pixels are palette letters: 'q' and 'j' are letters the palette test below maps to 0x000000
    // and 0xEE0000.
    QCOMPARE(car->at(0), 'q');
    QCOMPARE(car->at(21), 'j');
    QVERIFY(pictures.picture(u'\\', u'>'));
    QVERIFY(!pictures.picture(u'/', u'b'));
    QVERIFY(!pictures.picture(u'/', u'O'));
  }

  void paletteLettersHaveTheirColours() {
    QCOMPARE(paletteColour('q'), std::optional<quint32>(0x000000));
    QCOMPARE(paletteColour('m'), std::optional<quint32>(0xFFFFFF));
    QCOMPARE(paletteColour('j'), std::optional<quint32>(0xEE0000));
    QCOMPARE(paletteColour('#'), std::optional<quint32>(0xFFFF00));
    // Characters outside the palette give an empty optional rather than a colour.
    QVERIFY(!paletteColour('.'));
    QVERIFY(!paletteColour('~'));
  }

  void installedFileHoldsBothTables() {
    // Skips rather than fails when installedFile() finds nothing, so the test runs without the
    // data package.
    if (SymbolPictures::installedFile().isEmpty()) QSKIP("xastir-data is not installed");
    const auto pictures = SymbolPictures::installed();
    QVERIFY(pictures);
    int primary = 0;
    int alternate = 0;
    // Counts the pictures present in each table. Every picture found must still have the full
    // square size.
    for (char16_t code = kFirstSymbolCode; code <= kLastSymbolCode; ++code) {
      for (const QChar table : {kPrimaryTable, kAlternateTable}) {
        const SymbolPixels* pixels = pictures->picture(table, QChar(code));
        if (!pixels) continue;
        QCOMPARE(pixels->size(), kSymbolPictureSize * kSymbolPictureSize);
        // The conditional yields a reference to one counter, so a single increment serves both
        // tables.
        ++(table == kPrimaryTable ? primary : alternate);
      }
    }
    // The file leaves some reserved and newer codes out; the common ones are all there.
    QVERIFY2(primary >= 80, qPrintable(QString::number(primary)));
    // These are lower bounds only, so a file holding more symbols still passes. The list below
    // then names the common symbols that must each be present.
    QVERIFY2(alternate >= 70, qPrintable(QString::number(alternate)));
    for (const char* symbol :
         {"/>", "/b", "/[", "/O", "/-", "/#", "/k", "/v", "/s", "/<", "\\#", "\\>", "\\&"})
      QVERIFY2(pictures->picture(QChar(symbol[0]), QChar(symbol[1])), symbol);
  }

  void missingFileGivesNoPictures() {
    // Empty input reads as a file with no symbols, not as an error.
    QVERIFY(SymbolPictures::fromText(QByteArray()).count() == 0);
  }
};

QTEST_GUILESS_MAIN(SymbolsTest)
#include "test_symbols.moc"
