// What a call on many trackers prints and returns: the results table, the exit status of the
// whole call, and the setup file name a read gives each port.

#include <QtTest>

#include "fleet_results.h"
#include "terminal_text.h"

using namespace trakon6::ctl;

// Tests the results that a call on many trackers gives: the exit status, the table of rows and the
// setup file name for each port.
class FleetResultsTest : public QObject {
  Q_OBJECT
 private slots:
  // In every row the largest status is the result, so 4 (a file not written) outweighs 3 (a port
  // not opened), which outweighs 1 (a failure).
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
    // Only the status of each UnitResult matters to fleetExitStatus, so the port, callsign and
    // message are left as placeholders.
    for (const int status : statuses) results << UnitResult{"COM1", "", status, ""};
    QCOMPARE(fleetExitStatus(results), exitStatus);
  }

  // Each column is as wide as its widest cell plus two blanks. For example, "/dev/ttyUSB0" is 12
  // characters, so the Port column is 14. callsignSsid leaves out the dash when the SSID is empty,
  // and gives an empty cell when both parts are empty. A CRLF inside a message becomes one blank.
  // The row with an empty message ends after its callsign, without padding.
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

  // Names are built from the part after "/dev/". In these rows '/', '.', ':' and ' ' become '_',
  // while letters, digits, '-' and '_' stay. As a result, ".." cannot climb out of the folder and
  // a leading dot cannot hide the file. An empty rest falls back to "port".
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

  // Bytes from a server, a tracker or a file reach the terminal escaped, as JSON writes them;
  // line breaks of a status text stay where asked.
  void controlCharactersAreEscaped_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("safe");
    QTest::newRow("plain text") << "Write successful !"
                                << "Write successful !";
    QTest::newRow("a status of two lines") << "Write Error , \r\nTx/Rx"
                                           << "Write Error , \nTx/Rx";
    QTest::newRow("clear the screen") << "\x1b[2JBG7ABC"
                                      << "\\u001b[2JBG7ABC";
    QTest::newRow("retitle the window, ring the bell") << "\x1b]0;owned\x07"
                                                       << "\\u001b]0;owned\\u0007";
    QTest::newRow("a lone CR, a tab, a backspace") << "a\rb\tc\bd"
                                                   << "a\\rb\\tc\\bd";
    QTest::newRow("DEL and a C1 control") << QString("x\x7fy") + QChar(0x9b) + "z"
                                          << "x\\u007fy\\u009bz";
    QTest::newRow("letters beyond ASCII stay")
        << QString::fromUtf8("BG7ÄBC 中") << QString::fromUtf8("BG7ÄBC 中");
  }
  void controlCharactersAreEscaped() {
    QFETCH(QString, text);
    QFETCH(QString, safe);
    QCOMPARE(terminalSafe(text), safe);
  }

  void tableEscapesWhatTrackersAndFilesGive() {
    const QList<UnitResult> results{
        {"/dev/ttyUSB0", "\x1b[31mBG7ABC-9", 1, "Cannot open\x1b[2J\r\nagain"},
    };
    // Widths are measured after escaping, so the 18-character escaped callsign widens its column
    // to 20. Inside the table the CRLF becomes a blank, as in the unescaped table above.
    QCOMPARE(resultsTable(results),
             QString("Port          Callsign            Result\n"
                     "/dev/ttyUSB0  \\u001b[31mBG7ABC-9  Cannot open\\u001b[2J again\n"));
  }
};

QTEST_GUILESS_MAIN(FleetResultsTest)
#include "test_fleet_results.moc"
