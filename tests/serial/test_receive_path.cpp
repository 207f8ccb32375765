// The receive path: every byte through GPRS echo, line assembly, the interpreter, the flag tests
// and the GPRS reply tests, in that order.

#include <QElapsedTimer>
#include <QtTest>

#include "serial_rig.h"

using namespace trakon6;

using Chunks = QList<QByteArray>;

// Feeds bytes straight into the session, with no read running, and checks what each stage of the
// receive path does with them.
class ReceivePathTest : public QObject {
  Q_OBJECT
 private slots:
  // Each row's chunks go in as separate receive calls. flags lists which of the three flags must
  // be up afterwards, and field and value name one field the line fills. A completed line is shown
  // as "\r\n" followed by the line.
  void linesAreAssembledDisplayedAndInterpreted_data() {
    QTest::addColumn<Chunks>("chunks");
    QTest::addColumn<QString>("display");  // TxtDisp afterwards
    QTest::addColumn<QString>("buffer");   // line buffer afterwards
    QTest::addColumn<QString>("flags");    // C connected, R read-complete, A acknowledge
    QTest::addColumn<QString>("field");    // a field the line sets, and its value
    QTest::addColumn<QVariant>("value");

    QTest::newRow("handshake answer") << Chunks{"SETUP\r\n"} << "\r\nSETUP"
                                      << ""
                                      << "C"
                                      << "Text1" << QVariant("");
    // "SE" raises the connected flag only at the start of a line, so "XSE" leaves it down.
    QTest::newRow("SE starts a line, not its end") << Chunks{"XSE\r\n"} << "\r\nXSE"
                                                   << ""
                                                   << ""
                                                   << "Text1" << QVariant("");
    QTest::newRow("OK is never shown as text") << Chunks{"OK\r\n"} << "\r\n"
                                               << ""
                                               << "A"
                                               << "Text1" << QVariant("");
    // "OK" leaves the buffer as soon as its K arrives, so the rest stays there unended and nothing
    // is shown yet.
    QTest::newRow("OK empties the buffer at once") << Chunks{"OK now"} << ""
                                                   << " now"
                                                   << "A"
                                                   << "Text1" << QVariant("");
    QTest::newRow("version line") << Chunks{"00=A3.0T 2015\r\n"} << "\r\n00=A3.0T 2015"
                                  << ""
                                  << "R"
                                  << "Label17" << QVariant("A3.0T 2015");
    QTest::newRow("PTT delay line") << Chunks{"02=4\r\n"} << "\r\n02=4"
                                    << ""
                                    << "R"
                                    << "Combo2" << QVariant("300ms");
    // A line ended by LF alone is interpreted but never shown, while CR alone both ends the line
    // and shows it.
    QTest::newRow("LF alone: interpreted, not shown") << Chunks{"16=144.6400\n"} << ""
                                                      << ""
                                                      << ""
                                                      << "Text3" << QVariant("144.6400");
    QTest::newRow("CR alone ends a line") << Chunks{"16=144.6400\r"} << "\r\n16=144.6400"
                                          << ""
                                          << ""
                                          << "Text3" << QVariant("144.6400");
    QTest::newRow("line split over many events")
        << Chunks{"1", "6=14", "4.64", "00\r", "\n"} << "\r\n16=144.6400"
        << ""
        << ""
        << "Text3" << QVariant("144.6400");
    QTest::newRow("bytes are Latin-1, NUL kept")
        << Chunks{QByteArray("09=caf\xe9\0\r\n", 9)}
        << QString::fromLatin1("\r\n09=caf\xe9") + QChar(0) << ""
        << ""
        << "Text6" << QVariant(QString::fromLatin1("caf\xe9") + QChar(0));
    // Fields are filled while the line grows, so Text3 has its value although the line never
    // ended.
    QTest::newRow("incomplete line stays in the buffer") << Chunks{"16=144.6400"} << ""
                                                         << "16=144.6400"
                                                         << ""
                                                         << "Text3" << QVariant("144.6400");
    QTest::newRow("a line at the limit is kept")
        << Chunks{QByteArray(Session::kLineLimit, 'x') + "\r"}
        << "\r\n" + QString(Session::kLineLimit, 'x') << ""
        << ""
        << "Text1" << QVariant("");
    // The overlong run is dropped without ending a line, and the next line is still assembled,
    // shown and interpreted from its own first byte.
    QTest::newRow("a line past the limit is dropped")
        << Chunks{QByteArray(Session::kLineLimit + 1, 'x'), "16=144.6400\r\n"} << "\r\n16=144.6400"
        << ""
        << ""
        << "Text3" << QVariant("144.6400");
  }
  void linesAreAssembledDisplayedAndInterpreted() {
    QFETCH(Chunks, chunks);
    QFETCH(QString, display);
    QFETCH(QString, buffer);
    QFETCH(QString, flags);
    QFETCH(QString, field);
    QFETCH(QVariant, value);

    SerialRig rig;
    // Each chunk is a separate receive call, as separate reads from the port would be.
    for (const QByteArray& chunk : chunks) rig.session.receive(chunk);

    QCOMPARE(rig.form.TxtDisp.text(), display);
    QCOMPARE(rig.session.lineBuffer(), buffer);
    QCOMPARE(rig.session.connected(), flags.contains('C'));
    QCOMPARE(rig.session.readComplete(), flags.contains('R'));
    QCOMPARE(rig.session.acknowledged(), flags.contains('A'));
    QCOMPARE(rig.form.find(field)->value().toString(), value.toString());
    // The GPRS echo stays empty because its tab is not the current one.
    QCOMPARE(rig.form.Text24.text(), QString());  // the GPRS tab is not shown
  }

  void flagsRiseWithTheSecondCharacter_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<char>("flag");
    QTest::newRow("SE") << QByteArray("SETUP") << 'C';
    QTest::newRow("00") << QByteArray("00=A3.0T") << 'R';
    QTest::newRow("02") << QByteArray("02=4") << 'R';
    QTest::newRow("OK") << QByteArray("OK") << 'A';
  }
  // After the first character no flag is up; the second raises it.
  void flagsRiseWithTheSecondCharacter() {
    QFETCH(QByteArray, line);
    QFETCH(char, flag);
    SerialRig rig;
    const auto raised = [&] {
      return flag == 'C'   ? rig.session.connected()
             : flag == 'R' ? rig.session.readComplete()
                           : rig.session.acknowledged();
    };
    rig.session.receive(line.left(1));
    QVERIFY(!raised());
    rig.session.receive(line.mid(1, 1));
    QVERIFY(raised());
    // Only the operations clear a flag.
    rig.session.receive(line.mid(2) + "\r\nXX\r\n");
    QVERIFY(raised());
  }

  void versionTextGrowsCharacterByCharacter() {
    SerialRig rig;
    QStringList captions;
    // Label17 is rewritten as the line grows, so every intermediate version text is seen, starting
    // from the empty one.
    QObject::connect(&rig.form.Label17, &Field::changed,
                     [&] { captions << rig.form.Label17.text(); });
    for (const char byte : QByteArray("00=A3T\r\n")) rig.session.receive(QByteArray(1, byte));
    QCOMPARE(captions, QStringList({"", "A", "A3", "A3T"}));
  }

  void everyByteIsEchoedOnTheGprsTabOnly() {
    SerialRig rig;
    // Index 1 makes the GPRS tab current, which turns on the echo into Text24.
    rig.form.SSTab1.setCurrentIndex(1);
    // Choosing the tab shows the switch's start message; the echo follows it.
    rig.form.Text24.setText(QString());
    rig.session.receive("+CIPSCONT\r\nOK\r\n");
    QCOMPARE(rig.form.Text24.text(), QString("+CIPSCONT\r\nOK\r\n"));
    // Once the first tab is current again, received bytes no longer reach Text24.
    rig.form.SSTab1.setCurrentIndex(0);
    rig.session.receive("more\r\n");
    QCOMPARE(rig.form.Text24.text(), QString("+CIPSCONT\r\nOK\r\n"));
  }

  void gprsReplyTestsSeeTheBufferAfterTheFlagTests() {
    SerialRig rig;
    QStringList seen;
    // The hook runs after each byte's flag tests with the buffer as it stands: "A", "AB", empty at
    // CR and again at LF, "O", then empty at K because "OK" empties the buffer.
    rig.session.gprsReplyTests = [&](const QString& line) { seen << line; };
    rig.session.receive("AB\r\nOK");
    QCOMPARE(seen, QStringList({"A", "AB", "", "", "O", ""}));
  }

  // A port left open for hours: the traffic display keeps only its newest text, and each line
  // costs its own length, not the display's. 2 MB of configuration lines pass in well under the
  // limit (they took minutes while each line copied the whole display).
  void longTrafficStaysBoundedAndCheap() {
    SerialRig rig;
    QByteArray chunk;
    // One chunk holds the whole factory configuration, each line ended by CR LF.
    for (const auto& [number, line] : SimulatedTracker::factoryConfiguration())
      chunk += line + "\r\n";
    QElapsedTimer timer;
    timer.start();
    qsizetype received = 0;
    // The chunk is fed again and again until at least two million bytes have passed.
    while (received < 2'000'000) {
      rig.session.receive(chunk);
      received += chunk.size();
    }
    QVERIFY2(timer.elapsed() < 30'000, qPrintable(QString::number(timer.elapsed())));
    // The display is capped at 65536 characters and keeps the newest text, ending with the
    // configuration's last line.
    QVERIFY(rig.form.TxtDisp.text().size() <= 65536);
    QVERIFY(rig.form.TxtDisp.text().endsWith("\r\n28=711111010001000"));
    // Fields are still filled from the lines however long the traffic runs.
    QCOMPARE(rig.form.Text1.text(), QString("NOCALL"));
  }

  void receivedByteCounterAndDataStayEmpty() {
    SerialRig rig;
    rig.session.receive("SETUP\r\n");
    // The byte counter stays "0" and the data text stays empty even after a line arrives.
    QCOMPARE(rig.session.DispBytes(), QString("0"));
    QCOMPARE(rig.session.DispData(), QString());
  }
};

QTEST_GUILESS_MAIN(ReceivePathTest)
#include "test_receive_path.moc"
