// What a call on many trackers prints and returns: the results table, the exit status of the
// whole call, and the setup file name a read gives each port.

#include <QtTest>

#include "fleet_results.h"

using namespace trakon6::ctl;

class FleetResultsTest : public QObject {
  Q_OBJECT
 private slots:
  void theWorstOutcomeDecidesTheExitStatus_data() {
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<int>("exitStatus");
    QTest::newRow("every tracker succeeded") << QList<int>{0, 0, 0} << 0;
    QTest::newRow("one did not acknowledge") << QList<int>{0, 1, 0} << 1;
    QTest::newRow("a port that cannot be opened outweighs a failure") << QList<int>{1, 3, 0} << 3;
    QTest::newRow("a file that cannot be written outweighs all") << QList<int>{3, 4, 1} << 4;
  }
  void theWorstOutcomeDecidesTheExitStatus() {
    QFETCH(QList<int>, statuses);
    QFETCH(int, exitStatus);
    QList<UnitResult> results;
    for (const int status : statuses) results << UnitResult{"COM1", "", status, ""};
    QCOMPARE(fleetExitStatus(results), exitStatus);
  }

  void tableShowsPortCallsignAndResultInColumns() {
    const QList<UnitResult> results{
        {"/dev/ttyUSB0", callsignSsid("BG7ABC", "9"), 0, "Write successful !"},
        {"COM3", callsignSsid("BG7ABD", ""), 1, "Write failure , Please try again !"},
        {"/dev/pts/12", callsignSsid("", ""), 1,
         "Please restart Trakon6......Connection 30/30Times......\r\nConnection fails"},
        {"COM4", "N0CALL-1", 0, ""},
    };
    QCOMPARE(resultsTable(results),
             QString("Port          Callsign  Result\n"
                     "/dev/ttyUSB0  BG7ABC-9  Write successful !\n"
                     "COM3          BG7ABD    Write failure , Please try again !\n"
                     "/dev/pts/12             Please restart Trakon6......Connection "
                     "30/30Times...... Connection fails\n"
                     "COM4          N0CALL-1\n"));
  }

  void setupFileNamesStayInTheirFolder_data() {
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("USB adapter") << "/dev/ttyUSB0"
                                 << "ttyUSB0.ini";
    QTest::newRow("COMn") << "COM3"
                          << "COM3.ini";
    QTest::newRow("pseudo-terminal") << "/dev/pts/3"
                                     << "pts_3.ini";
    QTest::newRow("by id") << "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0"
                           << "serial_by-id_usb-FTDI_FT232R-if00-port0.ini";
    QTest::newRow("climbing out") << "/dev/../etc/passwd"
                                  << "___etc_passwd.ini";
    QTest::newRow("hidden") << "/dev/.tty"
                            << "_tty.ini";
    QTest::newRow("odd characters") << "/dev/tty:1 *"
                                    << "tty_1__.ini";
    QTest::newRow("nothing after /dev/") << "/dev/"
                                         << "port.ini";
  }
  void setupFileNamesStayInTheirFolder() {
    QFETCH(QString, port);
    QFETCH(QString, fileName);
    QCOMPARE(portFileName(port), fileName);
  }
};

QTEST_GUILESS_MAIN(FleetResultsTest)
#include "test_fleet_results.moc"
