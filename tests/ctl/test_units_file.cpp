// The units file of a fleet read as CSV: ports and each tracker's own values, quoting, blank
// lines, and the problems that make it unusable, each naming its line.

#include <QtTest>

#include "units_file.h"

using namespace trakon6::ctl;

namespace {

// The controls these tests know; any other header names none.
QString knownControl(const QString& header) {
  // A known header gives an empty string and any other gives a message; the parser puts that
  // message after the quoted header, as the "unknown header" case expects: the header "Txt1" names
  // no control. "port" is not in this list, so the parser must recognise the port column on its
  // own.
  static const QStringList kControls{"Text1", "Combo5", "Text7", "Check2"};
  return kControls.contains(header) ? QString() : QStringLiteral("names no control");
}

// A row as "line:port|Control=value|...".
QStringList described(const UnitsFile& file) {
  QStringList rows;
  for (const UnitRow& row : file.rows) {
    QString text = QString::number(row.line) + u':' + row.port;
    // Only the values the row holds are listed. An empty cell adds nothing, so "COM3,,7" under
    // port,Text1,Combo5 renders as "2:COM3|Combo5=7".
    for (const trakon6::UserEdit& value : row.values)
      text += u'|' + value.control + u'=' + value.value;
    rows << text;
  }
  return rows;
}

}  // namespace

class UnitsFileTest : public QObject {
  Q_OBJECT
 private slots:
  // Each case pairs the file's text with the rows expected from it. Line numbers count physical
  // lines of the text, starting at 1.
  void rowsGiveEachTrackerItsPortAndValues_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("callsign and SSID per tracker")
        << "port,Text1,Combo5\n/dev/ttyUSB0,BG7ABC,9\n/dev/ttyUSB1,BG7ABD,7\n"
        << QStringList{"2:/dev/ttyUSB0|Text1=BG7ABC|Combo5=9",
                       "3:/dev/ttyUSB1|Text1=BG7ABD|Combo5=7"};
    QTest::newRow("CR LF line ends, last line without one")
        << "port,Text1\r\nCOM3,BG7ABC" << QStringList{"2:COM3|Text1=BG7ABC"};
    QTest::newRow("quoted value with a comma and a doubled quote")
        << "port,Text7\nCOM3,\"Club, \"\"net\"\" 73\"\n"
        << QStringList{"2:COM3|Text7=Club, \"net\" 73"};
    QTest::newRow("blank lines and rows of empty cells are skipped, lines still counted")
        << "\nport,Text1\n\nCOM3,A1\n,\n   \nCOM4,A2\n"
        << QStringList{"4:COM3|Text1=A1", "7:COM4|Text1=A2"};
    QTest::newRow("an empty cell gives no value") << "port,Text1,Combo5\nCOM3,,7\n"
                                                  << QStringList{"2:COM3|Combo5=7"};
    // "Port" with a capital is still taken as the port column. The value " A B " keeps its blanks,
    // while the port and the headers are trimmed.
    QTest::newRow("headers and ports lose their blanks, values keep them")
        << "Port , Text7 \n COM3 , A B \n"
        << QStringList{"2:COM3|Text7= A B "};
    // The leading U+FEFF has to be dropped before the header is matched, or the first header would
    // not read as port.
    QTest::newRow("byte order mark of a spreadsheet's export")
        << QString(QChar(0xfeff)) + "port,Text1\r\nCOM3,A\r\n"
        << QStringList{"2:COM3|Text1=A"};
    QTest::newRow("line break inside quotes: the next row's line counts it")
        << "port,Text7\nCOM3,\"a\nb\"\nCOM4,c\n"
        << QStringList{"2:COM3|Text7=a\nb", "4:COM4|Text7=c"};
    QTest::newRow("ports alone") << "port\nCOM3\nCOM4\n" << QStringList{"2:COM3", "3:COM4"};
  }
  // The parse must succeed, with its problem shown if it does not, before the rows are compared in
  // order.
  void rowsGiveEachTrackerItsPortAndValues() {
    QFETCH(QString, text);
    QFETCH(QStringList, rows);
    const UnitsFile file = parseUnitsFile(text, knownControl);
    QVERIFY2(file.ok(), qPrintable(file.problem));
    QCOMPARE(described(file), rows);
  }

  void unusableFilesSayWhy_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    QTest::newRow("empty") << ""
                           << "is empty: it needs a header line such as port,Text1,Combo5";
    // Both lines are blank ("\n" and "\r\n"), so this gets the same message as an empty file.
    QTest::newRow("blank lines only")
        << "\n\r\n"
        << "is empty: it needs a header line such as port,Text1,Combo5";
    QTest::newRow("no header")
        << "COM3,BG7ABC,9\n"
        << "line 1: the first line must be the header, \"port\" and then control names "
           "(port,Text1,Combo5), but it begins with \"COM3\"";
    QTest::newRow("unknown header") << "port,Txt1\nCOM3,A\n"
                                    << "line 1: the header \"Txt1\" names no control";
    // Columns are counted from 1, so the empty header after "port" is column 2.
    QTest::newRow("header missing in a column") << "port,,Text1\n"
                                                << "line 1: column 2 has no header";
    QTest::newRow("header twice") << "port,Text1,Text1\n"
                                  << "line 1: the header \"Text1\" appears twice";
    // The port header is matched without regard to case, so "Port" repeats "port"; the message
    // quotes the later spelling as it was written.
    QTest::newRow("port twice") << "port,Port\n"
                                << "line 1: the header \"Port\" appears twice";
    QTest::newRow("too few cells") << "port,Text1,Combo5\nCOM3,A,9\nCOM4,B\n"
                                   << "line 3 has 2 cells, but the header has 3";
    QTest::newRow("unquoted comma makes a cell too many")
        << "port,Text7\nCOM3,a,b\n"
        << "line 2 has 3 cells, but the header has 2";
    QTest::newRow("no port") << "port,Text1\n,A\n"
                             << "line 2 names no port in its first cell";
    QTest::newRow("quote not closed") << "port,Text7\nCOM3,\"abc\nCOM4,d\n"
                                      << "line 2: a quoted cell is not closed";
    QTest::newRow("text after a closing quote")
        << "port,Text7\nCOM3,\"a\"b\n"
        << "line 2: a quoted cell must end at its closing quote";
    // A header with no rows is a problem of its own, separate from an empty file.
    QTest::newRow("header without rows") << "port,Text1\n"
                                         << "names no tracker: it has a header but no rows";
  }
  void unusableFilesSayWhy() {
    QFETCH(QString, text);
    QFETCH(QString, problem);
    // Only the problem text is checked here, and it must match exactly.
    QCOMPARE(parseUnitsFile(text, knownControl).problem, problem);
  }
};

QTEST_GUILESS_MAIN(UnitsFileTest)
#include "test_units_file.moc"
