// START: the port opened with the stored settings, the handshaking mode and buffer sizes among
// them, and a stored set that cannot be used said in the status label.

#include <QtTest>

#include "serial_rig.h"

using namespace trakon6;
using namespace std::chrono_literals;

namespace {

// START, with its result kept in `opened` once it has one.
QCoro::Task<> start(Session& session, bool& opened) {
  // The caller drops the task and reads `opened` only after advancing the rig's clock, so `opened`
  // must stay alive until START has finished.
  opened = co_await session.START();
}

}  // namespace

class StartTest : public QObject {
  Q_OBJECT
 private slots:
  void storedHandshakingAndBufferSizesAreApplied_data() {
    // The stored values go in as text; the expected columns are the numbers the opened link should
    // receive.
    QTest::addColumn<QStringList>("stored");  // par0, InBuff, OutBuff
    QTest::addColumn<int>("handshaking");
    QTest::addColumn<int>("inBuffer");
    QTest::addColumn<int>("outBuffer");
    QTest::newRow("as Read Config stores them")
        << QStringList{"0", "2048", "2048"} << 0 << 2048 << 2048;
    QTest::newRow("XON/XOFF, small buffers") << QStringList{"1", "512", "64"} << 1 << 512 << 64;
    QTest::newRow("RTS/CTS") << QStringList{"2", "1024", "1024"} << 2 << 1024 << 1024;
    // The ends of the ranges that the refusal rows' messages give: handshaking 0 to 3 and buffers
    // 1 to 32767.
    QTest::newRow("both, the extremes") << QStringList{"3", "1", "32767"} << 3 << 1 << 32767;
    // Blanks around a stored number are ignored when it is parsed.
    QTest::newRow("blanks around") << QStringList{" 1 ", " 256", "128 "} << 1 << 256 << 128;
  }
  void storedHandshakingAndBufferSizesAreApplied() {
    QFETCH(QStringList, stored);
    QFETCH(int, handshaking);
    QFETCH(int, inBuffer);
    QFETCH(int, outBuffer);
    SerialRig rig;
    // The last three arguments are par0, InBuff and OutBuff, in the column's order.
    rig.settings.WriteCommSet("COM3", "9600", "1", "n", "8", stored[0], stored[1], stored[2]);
    bool opened = false;
    start(rig.session, opened);
    // START has its result 200 ms after it begins on the rig's clock.
    rig.clock.advance(200ms);

    QVERIFY(opened);
    QCOMPARE(rig.link->openedPort(), QString("COM3"));
    const LinkOptions options = rig.link->openedOptions();
    QCOMPARE(int(options.handshaking), handshaking);
    QCOMPARE(options.inBufferSize, inBuffer);
    QCOMPARE(options.outBufferSize, outBuffer);
    QCOMPARE(rig.form.Label19.text(), QString("ComPortCOM3 is Open , Connecting....."));
  }

  void unusableStoredSettingsKeepThePortClosed_data() {
    QTest::addColumn<QStringList>("stored");  // par0, InBuff, OutBuff
    QTest::addColumn<QString>("problem");
    QTest::newRow("handshaking 4")
        << QStringList{"4", "2048", "2048"} << "hold par0=4, which is not from 0 to 3";
    QTest::newRow("no receive buffer")
        << QStringList{"0", "0", "2048"} << "hold InBuff=0, which is not from 1 to 32767";
    // 40000 is above 32767, so it is refused even though it is a valid number.
    QTest::newRow("transmit buffer past 16 bits")
        << QStringList{"0", "2048", "40000"} << "hold OutBuff=40000, which is not from 1 to 32767";
    // A value that is no number at all is reported as incomplete settings, not as out of range.
    QTest::newRow("transmit buffer no number")
        << QStringList{"0", "2048", "x"} << "are incomplete (OutBuff";
  }
  void unusableStoredSettingsKeepThePortClosed() {
    QFETCH(QStringList, stored);
    QFETCH(QString, problem);
    SerialRig rig;
    rig.settings.WriteCommSet("COM3", "9600", "1", "n", "8", stored[0], stored[1], stored[2]);
    // Starts as true, so the check below shows that START itself gave false.
    bool opened = true;
    start(rig.session, opened);
    QVERIFY(rig.clock.runUntilIdle());

    QVERIFY(!opened);
    QVERIFY(!rig.session.isOpen());
    // The link is never asked to open when the stored set is refused.
    QCOMPARE(rig.link->openings(), 0);
    const QString label = rig.form.Label19.text();
    QVERIFY2(label.startsWith("Cannot open COM3: the stored port settings " + problem),
             qPrintable(label));
    // The label names the settings file and ends by telling the user how to store the settings
    // again.
    QVERIFY2(label.contains(rig.settings.filePath()), qPrintable(label));
    QVERIFY2(label.endsWith("Press Read Config to store them again."), qPrintable(label));
  }
};

QTEST_GUILESS_MAIN(StartTest)
#include "test_start.moc"
