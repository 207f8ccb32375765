// The checks made before the lines they guard, with their status texts.

#include <QtTest>

#include "transfer/write_checks.h"

using namespace trakon6;

namespace {

// Each status text is compared verbatim, spelling and spacing included, as the checks return them.
const QString kFrequencyText = QStringLiteral("Write Error , Tx/Rx Value Must be xxx.xxxx .");
const QString kDelayText = QStringLiteral("Write Error , Delay Time Value Must be 0000-9999 .");
const QString kOffsetText =
    QStringLiteral("Write Error , Longitude And Latitude Value Must be -45 ---45 Between");
const QString kCallsignText = QStringLiteral("Callsigh must be more than two character");

}  // namespace

// One slot checks every rule: each data row names a check, gives its one or two inputs, and gives
// the expected failure text.
class WriteChecksTest : public QObject {
  Q_OBJECT
 private slots:
  void checksPassOrNameTheRule_data() {
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // When the check passes, the function returns no value, which the slot turns into an empty
    // string.
    QTest::addColumn<QString>("failure");  // empty when the check passes
    // Two characters are refused and three pass, so a callsign needs at least three.
    QTest::newRow("callsign of 2") << "callsign"
                                   << "AB"
                                   << "" << kCallsignText;
    QTest::newRow("callsign of 3") << "callsign"
                                   << "ABC"
                                   << ""
                                   << "";
    // An empty delay is refused, while "0" and "0030" pass, so leading zeros are accepted.
    QTest::newRow("delay empty") << "delay"
                                 << ""
                                 << "" << kDelayText;
    QTest::newRow("delay 0") << "delay"
                             << "0"
                             << ""
                             << "";
    QTest::newRow("delay 0030") << "delay"
                                << "0030"
                                << ""
                                << "";
    // The first input is the longitude offset and the second the latitude; both ends, 45 and -45,
    // pass.
    QTest::newRow("offsets at 45 and -45") << "offsets"
                                           << "45"
                                           << "-45"
                                           << "";
    QTest::newRow("lon 46") << "offsets"
                            << "46"
                            << "0" << kOffsetText;
    QTest::newRow("lat -46") << "offsets"
                             << "0"
                             << "-46" << kOffsetText;
    // 45.9 passes while 46 fails; these rows fix that boundary.
    QTest::newRow("lon 45.9") << "offsets"
                              << "45.9"
                              << "0"
                              << "";
    // A text that is not a number fails like a value out of range.
    QTest::newRow("offset not a number") << "offsets"
                                         << "abc"
                                         << "0" << kOffsetText;
    // The frequency must match the xxx.xxxx form: "144.64" has only six characters, and "144.64MH"
    // has eight that are not all digits.
    QTest::newRow("frequency 144.6400") << "frequency"
                                        << "144.6400"
                                        << ""
                                        << "";
    QTest::newRow("frequency of 6") << "frequency"
                                    << "144.64"
                                    << "" << kFrequencyText;
    QTest::newRow("frequency of 8, not a number") << "frequency"
                                                  << "144.64MH"
                                                  << "" << kFrequencyText;
    // Path1 passes when empty and when it is "Non"; only Path2 and Path3 have length rows here.
    QTest::newRow("path1 empty") << "path1"
                                 << ""
                                 << ""
                                 << "";
    QTest::newRow("path1 Non") << "path1"
                               << "Non"
                               << ""
                               << "";
    QTest::newRow("path2 of 6") << "path2"
                                << "ABCDEF"
                                << ""
                                << "";
    // Six characters pass and seven fail, so the limit is six despite the wording "less  7".
    QTest::newRow("path2 of 7") << "path2"
                                << "ABCDEFG"
                                << ""
                                << "PATH2 must be less  7 character";
    QTest::newRow("path3 of 7") << "path3"
                                << "WIDE3-1"
                                << ""
                                << "PATH3 must be less  7 character";
    const QString ssidText = "Write Error , SSID must be a number from 0 to 15 .";
    QTest::newRow("SSID 0") << "ssid"
                            << "0"
                            << ""
                            << "";
    QTest::newRow("SSID 15") << "ssid"
                             << "15"
                             << ""
                             << "";
    // Blanks around the SSID are allowed; a negative value or trailing letters fail.
    QTest::newRow("SSID with blanks") << "ssid"
                                      << " 7 "
                                      << ""
                                      << "";
    QTest::newRow("SSID -1") << "ssid"
                             << "-1"
                             << "" << ssidText;
    QTest::newRow("SSID 9x") << "ssid"
                             << "9x"
                             << "" << ssidText;
    // ö and ÿ both fit in one Latin-1 byte, so the text passes.
    QTest::newRow("Latin-1 passes") << "single byte"
                                    << "Dörfli ÿ"
                                    << ""
                                    << "";
    // The antenna emoji is a surrogate pair in a QString, and the message quotes both halves
    // together as one character. The field label passed to the check appears in the text.
    QTest::newRow("a character beyond the basic plane is named whole")
        << "single byte"
        << "73 \U0001F4E1!"
        << ""
        << "Write Error , Status Text holds \"\U0001F4E1\", which the tracker cannot take .";
  }

  void checksPassOrNameTheRule() {
    QFETCH(QString, check);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, failure);
    // Stays empty if no name below matches, so the row's failure text must then be empty too.
    CheckFailure result;
    if (check == "callsign") result = checkCallsign(first);
    if (check == "delay") result = checkDelayTime(first);
    if (check == "offsets") result = checkMapOffsets(first, second);
    if (check == "frequency") result = checkFrequency(first);
    // The path number is the last character of the check name: "path3" gives 3.
    if (check.startsWith("path")) result = checkPath(check.right(1).toInt(), first);
    if (check == "ssid") result = checkSsid(first);
    if (check == "single byte") result = checkSingleByte(u"Status Text", first);
    // value_or maps "no failure" to an empty string so it can be compared with the failure column.
    QCOMPARE(result.value_or(QString()), failure);
  }
};

QTEST_GUILESS_MAIN(WriteChecksTest)
#include "test_write_checks.moc"
