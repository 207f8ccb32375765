// The modem's replies read into the GPRS fields: one table of reply lines with the fields they
// leave, each line given whole and byte by byte as the receive path hands it over.

#include <QtTest>

#include "form/form.h"
#include "gprs/reply_interpreter.h"
#include "gprs/reply_watch.h"

using namespace trakon6;

namespace {

// What the fields show before a reply line arrives: every value tells "unchanged" apart.
const QString kCallsignBefore = "OLD1";
const QString kSsidBefore = "3";
const QString kPasscodeBefore = "99999";
const QString kServerBefore = "old.example.net";
const QString kPortBefore = "1";

const QString kLogin = "+CIPPACK: 1, \"user ";
const QString kConnection = "+CIPSTART: \"TCP\", \"";
const QString kLoginTail = " vers Trakon6 GPRS Filter b/Trakon6\"";

void fillBefore(Form& form) {
  form.Text27.setText(kCallsignBefore);
  form.Combo17.setText(kSsidBefore);
  form.Text25.setText(kPasscodeBefore);
  form.Combo15.setText(kServerBefore);
  form.Text20.setText(kPortBefore);
}

QStringList fields(const Form& form) {
  return {form.Text27.text(), form.Combo17.text(), form.Text25.text(), form.Combo15.text(),
          form.Text20.text()};
}

}  // namespace

class ReplyInterpreterTest : public QObject {
  Q_OBJECT
 private slots:
  void replyLineLeavesTheFields_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("expected");  // Text27, Combo17, Text25, Combo15, Text20
    const QString a300 = QString(300, u'a');

    QTest::newRow("five-character callsign, SSID, five-digit passcode")
        << kLogin + "AB1CD-9 pass 12345" + kLoginTail
        << QStringList{"AB1CD", "9", "12345", kServerBefore, kPortBefore};
    QTest::newRow("three-character callsign, two-digit SSID")
        << kLogin + "AB1-12 pass 12345" + kLoginTail
        << QStringList{"AB1", "12", "12345", kServerBefore, kPortBefore};
    QTest::newRow("six-character callsign")
        << kLogin + "AB1CDE-15 pass 12345" + kLoginTail
        << QStringList{"AB1CDE", "15", "12345", kServerBefore, kPortBefore};
    // A callsign with its dash and SSID is nothing the modem can hold: split at the dash.
    QTest::newRow("one-character callsign: split at its dash")
        << kLogin + "A-9 pass 12345" + kLoginTail
        << QStringList{"A", "9", "12345", kServerBefore, kPortBefore};
    QTest::newRow("two-character callsign: split at its dash")
        << kLogin + "AB-9 pass 12345" + kLoginTail
        << QStringList{"AB", "9", "12345", kServerBefore, kPortBefore};
    QTest::newRow("seven-character callsign: split at its dash")
        << kLogin + "AB1CDEF-9 pass 12345" + kLoginTail
        << QStringList{"AB1CDEF", "9", "12345", kServerBefore, kPortBefore};
    QTest::newRow("nine-character callsign, two-digit SSID")
        << kLogin + "AB1CDEFGH-15 pass 12345" + kLoginTail
        << QStringList{"AB1CDEFGH", "15", "12345", kServerBefore, kPortBefore};
    QTest::newRow("empty callsign") << kLogin + "-9 pass 12345" + kLoginTail
                                    << QStringList{"", "9", "12345", kServerBefore, kPortBefore};
    QTest::newRow("dash after the blank: the first word, SSID unchanged")
        << kLogin + "ABC pass 1-345" + kLoginTail
        << QStringList{"ABC", kSsidBefore, "1-345", kServerBefore, kPortBefore};
    QTest::newRow("no SSID: the whole word, SSID unchanged")
        << kLogin + "AB1CD pass 12345" + kLoginTail
        << QStringList{"AB1CD", kSsidBefore, "12345", kServerBefore, kPortBefore};
    QTest::newRow("an empty SSID") << kLogin + "AB1CD- pass 12345" + kLoginTail
                                   << QStringList{"AB1CD", "", "12345", kServerBefore, kPortBefore};
    QTest::newRow("four-digit passcode brings a blank, which trimming drops")
        << kLogin + "AB1CD-9 pass 1234" + kLoginTail
        << QStringList{"AB1CD", "9", "1234", kServerBefore, kPortBefore};
    QTest::newRow("two-character passcode ends at its blank")
        << kLogin + "AB1CD-9 pass 12" + kLoginTail
        << QStringList{"AB1CD", "9", "12", kServerBefore, kPortBefore};
    QTest::newRow("empty passcode") << kLogin + "AB1CD-9 pass " + kLoginTail
                                    << QStringList{"AB1CD", "9", "", kServerBefore, kPortBefore};
    QTest::newRow("line ends right after \"pass \"")
        << kLogin + "AB1CD-9 pass " << QStringList{"AB1CD", "9", "", kServerBefore, kPortBefore};
    QTest::newRow("login prefix not at the start: values still from character 20")
        << "xx" + kLogin + "AB1CD-9 pass 12345" + kLoginTail
        << QStringList{"r", kSsidBefore, "12345", kServerBefore, kPortBefore};
    QTest::newRow("login prefix alone changes nothing")
        << kLogin
        << QStringList{kCallsignBefore, kSsidBefore, kPasscodeBefore, kServerBefore, kPortBefore};
    // Only the login reply carries the passcode.
    QTest::newRow("\"pass \" outside a login reply changes nothing")
        << "AT+X pass 54321 more"
        << QStringList{kCallsignBefore, kSsidBefore, kPasscodeBefore, kServerBefore, kPortBefore};
    QTest::newRow("a status text with \"Bypass \" changes nothing")
        << "Bypass 54321"
        << QStringList{kCallsignBefore, kSsidBefore, kPasscodeBefore, kServerBefore, kPortBefore};
    QTest::newRow("\"pass \" before the login reply prefix is not its passcode")
        << "Bypass 54321 " + kLogin + "AB1CD-9 pass 12345" + kLoginTail
        << QStringList{"CK:", kSsidBefore, "12345", kServerBefore, kPortBefore};
    QTest::newRow("comparisons are case-sensitive")
        << "+cippack: 1, \"user AB1CD-9 PASS 12345"
        << QStringList{kCallsignBefore, kSsidBefore, kPasscodeBefore, kServerBefore, kPortBefore};

    QTest::newRow("connection reply with a five-digit port")
        << kConnection + "asia.aprs2.net\", 14580, 2, C"
        << QStringList{kCallsignBefore, kSsidBefore, kPasscodeBefore, "asia.aprs2.net", "14580"};
    QTest::newRow("a four-digit port brings the next character along")
        << kConnection + "euro.aprs2.net\", 8080, 2, C"
        << QStringList{kCallsignBefore, kSsidBefore, kPasscodeBefore, "euro.aprs2.net", "8080,"};
    QTest::newRow("a two-digit port at the end of the line")
        << kConnection + "euro.aprs2.net\", 80"
        << QStringList{kCallsignBefore, kSsidBefore, kPasscodeBefore, "euro.aprs2.net", "80"};
    QTest::newRow("connection prefix not at the start: values still from character 20")
        << "x" + kConnection + "euro.aprs2.net\", 14580"
        << QStringList{kCallsignBefore, kSsidBefore, kPasscodeBefore, "\"euro.aprs2.net", "14580"};
    QTest::newRow("server without the blank after it changes nothing")
        << kConnection + "asia.aprs2.net\","
        << QStringList{kCallsignBefore, kSsidBefore, kPasscodeBefore, kServerBefore, kPortBefore};

    // Positions are as wide as the line: nothing wraps past character 255.
    QTest::newRow("a 300-character server")
        << kConnection + a300 + "\", 14580"
        << QStringList{kCallsignBefore, kSsidBefore, kPasscodeBefore, a300, "14580"};
    QTest::newRow("\"pass \" past character 255")
        << kLogin + "AB1CD-9 " + a300 + " pass 12345"
        << QStringList{"AB1CD", "9", "12345", kServerBefore, kPortBefore};
    QTest::newRow("a 300-character callsign without SSID")
        << kLogin + a300 + " pass 12345"
        << QStringList{a300, kSsidBefore, "12345", kServerBefore, kPortBefore};
  }

  void replyLineLeavesTheFields() {
    QFETCH(QString, line);
    QFETCH(QStringList, expected);

    Form whole;
    fillBefore(whole);
    interpretGprsReply(line, whole);
    QCOMPARE(fields(whole), expected);

    // The receive path runs the tests after every byte, on the line received so far.
    Form byteByByte;
    fillBefore(byteByByte);
    for (qsizetype n = 1; n <= line.size(); ++n) interpretGprsReply(line.left(n), byteByByte);
    QCOMPARE(fields(byteByByte), expected);
    // As the receive path runs them: the watch on the one buffer that grows byte by byte, which
    // passes over a line until it holds a text the tests look for. Also when the buffer held
    // another line before (a loaded file's last line), which the receive path then grows.
    for (const QString& before : {QString(), QString("09=earlier line")}) {
      Form watched;
      fillBefore(watched);
      GprsReplyWatch watch(watched);
      QString buffer = before;
      watch(buffer);
      buffer.clear();
      for (const QChar character : line) {
        buffer.append(character);
        watch(buffer);
      }
      QCOMPARE(fields(watched), expected);
    }
  }

  void fieldsFillAsTheLineArrives() {
    Form form;
    QStringList passcodes;
    QStringList callsigns;
    connect(&form.Text25, &Field::changed, [&] { passcodes << form.Text25.text(); });
    connect(&form.Text27, &Field::changed, [&] { callsigns << form.Text27.text(); });
    const QString line = kLogin + "AB1CD-9 pass 12345" + kLoginTail;
    for (qsizetype n = 1; n <= line.size(); ++n) interpretGprsReply(line.left(n), form);
    // The callsign comes with its dash; the passcode one digit after another, then stays.
    QCOMPARE(callsigns, QStringList({"AB1CD"}));
    QCOMPARE(passcodes, QStringList({"1", "12", "123", "1234", "12345"}));
  }
};

QTEST_GUILESS_MAIN(ReplyInterpreterTest)
#include "test_reply_interpreter.moc"
