// The wire trace never shows an APRS-IS passcode: not in the login packet the program sends
// (hex), not in the modem's echo of it, not in the modem's replies (plain), however the bytes
// are split into pieces.

#include <QtTest>

#include "gprs_rig.h"
#include "serial/wire_log.h"

using namespace trakon6;

namespace {

QStringList traced;

void keepWireTrace(QtMsgType, const QMessageLogContext& context, const QString& message) {
  if (QLatin1String(context.category) == QLatin1String("trakon6.wire")) traced << message;
}

}  // namespace

class PasscodeInWireLogTest : public QObject {
  Q_OBJECT
 private slots:
  void passcodeIsMasked_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("masked");
    QTest::addColumn<int>("passcodeLength");  // of the passcode field; 0: empty
    QTest::newRow("modem's login reply")
        << QByteArray("+CIPPACK: 1, \"user AB1CD-9 pass 54321 vers Trakon6\"\r\n")
        << QByteArray("+CIPPACK: 1, \"user AB1CD-9 pass ***** vers Trakon6\"\r\n") << 0;
    QTest::newRow("passcode at the end of the line")
        << QByteArray("pass 987\r\nnext 987\r\n") << QByteArray("pass ***\r\nnext 987\r\n") << 0;
    QTest::newRow("login packet in hex")
        << QByteArray("AT+CIPPACK=1,\"7573657220414231-207061737320353433323120766572\"\r\n")
        << QByteArray("AT+CIPPACK=1,\"7573657220414231-207061737320**********20766572\"\r\n") << 0;
    QTest::newRow("hex passcode up to the closing quote")
        << QByteArray("207061737320313233\"") << QByteArray("207061737320******\"") << 0;
    QTest::newRow("no passcode") << QByteArray("AT+CIPSCONT?\r\nOK\r\n")
                                 << QByteArray("AT+CIPSCONT?\r\nOK\r\n") << 5;
    // A passcode with a blank inside (from a file) is hidden whole, by the field's length.
    QTest::newRow("a blank inside, plain")
        << QByteArray("+CIPPACK: 1, \"user AB1CD-9 pass 12 34 vers Trakon6\"\r\n")
        << QByteArray("+CIPPACK: 1, \"user AB1CD-9 pass ***** vers Trakon6\"\r\n") << 5;
    QTest::newRow("a blank inside, in hex")
        << QByteArray("AT+CIPPACK=1,\"2070617373203132203334207665\"\r\n")
        << QByteArray("AT+CIPPACK=1,\"207061737320**********207665\"\r\n") << 5;
    QTest::newRow("a longer passcode than the field's is hidden to its blank")
        << QByteArray("pass 123456 vers\r\n") << QByteArray("pass ****** vers\r\n") << 2;
    QTest::newRow("the line ends first")
        << QByteArray("pass 12\r\nnext 3\r\n") << QByteArray("pass **\r\nnext 3\r\n") << 5;
  }

  void passcodeIsMasked() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, masked);
    QFETCH(int, passcodeLength);
    PasscodeMask whole;
    whole.setPasscodeLength(passcodeLength);
    QCOMPARE(whole.apply(bytes), masked);

    // Byte by byte: the mask keeps its place between pieces. Only the first digit of a blank's
    // pair in hex may stay hidden, as its piece is gone before the pair is known.
    PasscodeMask mask;
    mask.setPasscodeLength(passcodeLength);
    QByteArray pieces;
    for (const char byte : bytes) pieces += mask.apply(QByteArray(1, byte));
    QByteArray expected = masked;
    const qsizetype blankAfterHex = masked.indexOf("**20");
    if (blankAfterHex >= 0) expected[blankAfterHex + 2] = '*';
    QCOMPARE(pieces, expected);
  }

  // The window's passcode field with a blank inside (from a setup file): the trace shows
  // neither part of it, in hex or plain.
  void passcodeWithABlankInsideIsHiddenWhole() {
    GprsRig rig;
    QLoggingCategory::setFilterRules(QStringLiteral("trakon6.wire.debug=true"));
    const QtMessageHandler before = qInstallMessageHandler(keepWireTrace);
    traced.clear();
    rig.switchTo(1);
    rig.form.Text27.setText("AB1CD");
    rig.form.Combo17.setText("9");
    rig.form.Text25.setText("97 31");
    rig.form.Combo15.setText("euro.aprs2.net");
    rig.form.Command7.click();
    rig.clock.runUntilIdle();
    qInstallMessageHandler(before);
    QLoggingCategory::setFilterRules(QString());
    const QString trace = traced.join(u'\n');
    QVERIFY(trace.contains("AT+CIPPACK=1,"));
    QVERIFY2(!trace.contains("3331"), qPrintable(trace));  // "31" in hex
    QVERIFY2(!trace.contains(" 31 "), qPrintable(trace));
  }

  void saveAndWriteTracesNoPasscode() {
    GprsRig rig;
    rig.modem.setChunkSize(3);
    QLoggingCategory::setFilterRules(QStringLiteral("trakon6.wire.debug=true"));
    const QtMessageHandler before = qInstallMessageHandler(keepWireTrace);
    traced.clear();

    rig.switchTo(1);
    rig.form.Text27.setText("AB1CD");
    rig.form.Combo17.setText("9");
    rig.form.Text25.setText("97531");
    rig.form.Combo15.setText("euro.aprs2.net");
    rig.form.Command7.click();
    rig.clock.runUntilIdle();
    rig.form.Command6.click();
    rig.clock.runUntilIdle();

    qInstallMessageHandler(before);
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(rig.form.Text25.text(), QString("97531"));
    const QString trace = traced.join(u'\n');
    QVERIFY(trace.contains("AT+CIPPACK=1,"));
    QVERIFY2(!trace.contains("97531"), qPrintable(trace));
    QVERIFY2(!trace.contains("3937353331"), qPrintable(trace));  // the passcode in hex
    // The modem's factory passcode, in its answer to the switch's query.
    QVERIFY2(!trace.contains("12345"), qPrintable(trace));
  }
};

QTEST_GUILESS_MAIN(PasscodeInWireLogTest)
#include "test_passcode_in_wire_log.moc"
