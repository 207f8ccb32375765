// The standard smart beaconing arithmetic: the worked values and each warning.

#include <QtTest>

#include "aprs/smart_beaconing.h"
#include "form/form.h"

using namespace trakon6;
using namespace trakon6::aprs;

// Tests the interval and turn arithmetic at fixed speeds, the warnings for contradictory figures,
// and reading the seven figures from the form's text boxes.
class SmartBeaconingTest : public QObject {
  Q_OBJECT
 private slots:
  // Rows hold a speed, the expected seconds and the expected worked text. Between the two speed
  // bounds the seconds fit 120 × 70 / speed, so 8400 / 30 = 280. The angles fit 28 + 250 / speed
  // rounded, so 28 + 250/30 ≈ 36.3 gives 36.
  void intervalsFollowTheStandardRules_data() {
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("line");
    QTest::newRow("standing") << 0.0 << 1800.0 << "at 0 km/h: every 1800 s; turns send no beacon";
    // Below 5 km/h the interval stays at 1800 s and turns trigger nothing, the same as standing
    // still.
    QTest::newRow("below the low speed")
        << 4.0 << 1800.0 << "at 4 km/h: every 1800 s; turns send no beacon";
    QTest::newRow("10") << 10.0 << 840.0 << "at 10 km/h: every 840 s; a turn of more than 53°";
    QTest::newRow("30") << 30.0 << 280.0 << "at 30 km/h: every 280 s; a turn of more than 36°";
    QTest::newRow("50") << 50.0 << 168.0 << "at 50 km/h: every 168 s; a turn of more than 33°";
    QTest::newRow("at the high speed")
        << 70.0 << 120.0 << "at 70 km/h: every 120 s; a turn of more than 32°";
    // Above 70 km/h the interval stays at 120 s. The angle still follows the speed: 28 + 250/120 ≈
    // 30.1, shown as 30.
    QTest::newRow("above the high speed")
        << 120.0 << 120.0 << "at 120 km/h: every 120 s; a turn of more than 30°";
  }
  void intervalsFollowTheStandardRules() {
    QFETCH(double, speed);
    QFETCH(double, seconds);
    QFETCH(QString, line);
    const SmartBeaconing figures{5, 1800, 70, 120, 250, 28, 15};
    QCOMPARE(figures.secondsBetweenBeacons(speed), seconds);
    QCOMPARE(figures.workedLine(speed), line);
  }

  // Each row gives seven figures and, in order, a fragment that each warning must contain. An
  // empty list means no warning at all. Warnings never stop the figures from being built.
  void contradictionsWarnWithoutRefusing_data() {
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QStringList>("expected");  // a piece of each warning, in order
    QTest::newRow("consistent") << QList<int>{5, 1800, 70, 120, 250, 28, 15} << QStringList{};
    QTest::newRow("low speed not below high speed")
        << QList<int>{70, 1800, 70, 20, 250, 28, 15} << QStringList{"not below the high speed"};
    // A fast rate of 120 s against a slow rate of 100 s gives two warnings: one for the rates
    // themselves, and one because moving now beacons less often than standing.
    QTest::newRow("fast rate longer than slow rate")
        << QList<int>{5, 100, 70, 120, 250, 28, 15}
        << QStringList{"longer than the slow rate", "less often than standing still"};
    // At the low speed of 5 km/h the interval is 120 × 70 / 5 = 1680 s. That is longer than the
    // 1500 s slow rate, hence the warning naming 1680.
    QTest::newRow("slow movement beacons less often than standing")
        << QList<int>{5, 1500, 70, 120, 250, 28, 15}
        << QStringList{"every 1680 s, less often than standing still"};
  }
  void contradictionsWarnWithoutRefusing() {
    QFETCH(QList<int>, values);
    QFETCH(QStringList, expected);
    const SmartBeaconing figures{values[0], values[1], values[2], values[3],
                                 values[4], values[5], values[6]};
    const QStringList warnings = figures.warnings();
    // Sizes are compared first, so an extra or missing warning fails here before warnings[i] could
    // be indexed past its end.
    QCOMPARE(warnings.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
      QVERIFY2(warnings[i].contains(expected[i]), qPrintable(warnings[i]));
  }

  void figuresAreReadFromTheForm() {
    Form form;
    QStringList missing;
    // An empty form yields nothing, and all seven boxes are reported as missing.
    QVERIFY(!smartBeaconingOf(form, &missing));
    QCOMPARE(missing.size(), 7);
    form.Text8.setText("5");
    form.Text9.setText("1800");
    form.Text11.setText("70");
    form.Text12.setText("120");
    form.Text13.setText("250");
    form.Text14.setText("28");
    // A zero turn time is reported as missing like an empty box. The entry carries the field name
    // and its caption in quotes.
    form.Text15.setText("0");
    QVERIFY(!smartBeaconingOf(form, &missing));
    QCOMPARE(missing, QStringList{"Text15 (\"Turn time\")"});
    form.Text15.setText("15");
    const auto figures = smartBeaconingOf(form);
    QVERIFY(figures);
    // Once all seven figures are valid, the result matches the 30 km/h row of the table test.
    QCOMPARE(figures->secondsBetweenBeacons(30), 280.0);
  }
};

QTEST_GUILESS_MAIN(SmartBeaconingTest)
#include "test_smart_beaconing.moc"
