// Write Config on virtual time against the simulated tracker: the bytes and their times on the
// wire, the refusals that send nothing, the acknowledgement, the port, and a write that a read
// gives back.

#include <QtTest>

#include "../config/form_expectations.h"
#include "../serial/serial_rig.h"
#include "support/wire_fields.h"
#include "transfer/factory_set.h"
#include "transfer/write_config.h"

using namespace trakon6;
using namespace std::chrono_literals;

namespace {

const QString kSuccessful = "Write successful !";
const QString kFailure = "Write failure , Please try again !";

// The factory set on the wire, with the time each piece leaves when the button is pressed at
// 0 ms: the port opens, and the rows follow at once with their pauses.
const QList<QPair<int, QByteArray>> kFactoryOnTheWire = {
    {0, "\r\n"},
    {0, "01=NOCALL9\r\n"},
    {200, "02=4\r\n"},
    {400, "06=>/\r\n"},
    {600, "04=1\r\n"},
    {800, "03=1\r\n"},
    {1000, "07=3\r\n"},
    {1200, "08=0030\r\n"},
    {1400, QByteArray("09=Trakon6\0\r\n", 13)},
    {1900, QByteArray("10=144.640MHz\0\r\n", 16)},
    {2400, "12=0"},
    {2400, "1\r\n"},
    {2600, "13=0\r\n"},
    {2800, "14=0PP\r\n"},
    {3100, "15=0\n"},
    {3300, "16=144.6400\r\n"},
    {3500, "17=1\r\n"},
    {3700, "18=0100300060010240028005\r\n"},
    {4000, "19=0\r\n"},
    {4200, "20=0\r\n"},
    {4400, "21=6\r\n"},
    {4450, "22=8\r\n"},
    {4500, "23=1\r\n"},
    {4550, "24=0\r\n"},
    {4550, "25=WIDE1 1\r\n"},
    {4600, "26=WIDE2 1\r\n"},
    {4650, "27=WIDE3 1\r\n"},
    {4700, "28=7"},
    {4700, "1"},
    {4700, "1"},
    {4700, "1"},
    {4700, "1"},
    {4700, "1"},
    {4700, "0"},
    {4700, "10"},
    {4700, "0"},
    {4700, "01"},
    {4700, "0"},
    {4700, "00\r\n"},
};

struct Progress {
  int done;
  int rows;
  bool operator==(const Progress&) const = default;
};

// A rig that records Write Config's progress and ends, through the operations as the window
// sees them.
class WriteRig : public SerialRig {
 public:
  explicit WriteRig(TrackerBehaviour behaviour = {}) : SerialRig(std::move(behaviour)) {
    form.CmbCommPort.setText("COM3");
    QObject::connect(&operations, &Operations::progress, [this](Dialogue d, int done, int rows) {
      if (d == Dialogue::WriteConfig) progress.append({done, rows});
    });
    QObject::connect(&operations, &Operations::finished,
                     [this](Dialogue d, const DialogueResult& result) {
                       if (d == Dialogue::WriteConfig) results.append(result);
                     });
  }

  void expectIdle() {
    QVERIFY(form.Command1.isEnabled());
    QVERIFY(form.Command2.isEnabled());
    QVERIFY(!session.isOpen());
    QVERIFY(!operations.writeConfig().isRunning());
  }

  // Presses "Write Config" and lets the write run to its end.
  DialogueResult write() {
    const qsizetype before = results.size();
    form.Command2.click();
    clock.runUntilIdle();
    return results.size() > before ? results.last() : DialogueResult{Outcome::Stopped, "none"};
  }

  QList<Progress> progress;
  QList<DialogueResult> results;
};

}  // namespace

class WriteConfigTest : public QObject {
  Q_OBJECT
 private slots:
  // With Verify off, as it is unless the user ticks it, the write is these bytes and no more.
  void factorySetGoesOutPacedAndIsAcknowledged() {
    WriteRig rig;
    QVERIFY(!rig.operations.verifiesAfterWrite());
    loadDefault(rig.form);
    rig.form.Command2.click();
    QVERIFY(!rig.form.Command1.isEnabled());
    QVERIFY(!rig.form.Command2.isEnabled());
    QCOMPARE(rig.form.Label19.text(), QString("Writing ...... "));
    QCOMPARE(rig.sent.size(), 2);  // the empty line and line 01, at once
    rig.clock.advance(5199ms);     // the last pause has 1 ms to go
    QVERIFY(rig.session.isOpen());
    QVERIFY(!rig.form.Command2.isEnabled());
    rig.clock.advance(1ms);
    QCOMPARE(rig.form.Label19.text(), kSuccessful);
    rig.expectIdle();
    QVERIFY(rig.clock.runUntilIdle());

    QList<QPair<int, QByteArray>> sent;
    for (const SentChunk& chunk : rig.sent) sent.append({int(chunk.at.count()), chunk.bytes});
    QCOMPARE(sent, kFactoryOnTheWire);

    QCOMPARE(rig.results.size(), 1);
    QCOMPARE(rig.results.first().outcome, Outcome::Succeeded);
    QCOMPARE(rig.results.first().message, kSuccessful);
    QVERIFY(!rig.session.acknowledged());  // cleared after reporting it
    QCOMPARE(rig.session.lineBuffer(), QString());
    QCOMPARE(rig.progress.size(), 28);
    QCOMPARE(rig.progress.first(), Progress({0, 27}));
    QCOMPARE(rig.progress.last(), Progress({27, 27}));
    QCOMPARE(rig.settings.read("par5"), QString("COM3"));
    QCOMPARE(rig.link->openedPort(), QString("COM3"));
    // The tracker keeps the texts without the NUL that ends them on the wire.
    QCOMPARE(rig.tracker.configuration().at(9), QByteArray("09=Trakon6"));
    QCOMPARE(rig.tracker.configuration().at(28), QByteArray("28=711111010001000"));
  }

  // Every refusal happens before the port is touched: nothing sent, the text shown, both
  // buttons enabled, the port closed, within the click itself.
  void refusalsSendNothing_data() {
    QTest::addColumn<QStringList>("assignments");
    QTest::addColumn<QString>("text");
    QTest::newRow("callsign of 2, not even the empty line")
        << QStringList{"Text1=AB"} << "Callsigh must be more than two character";
    QTest::newRow("Lon 46, no 14=0PP")
        << QStringList{"Combo6=46"}
        << "Write Error , Longitude And Latitude Value Must be -45 ---45 Between";
    QTest::newRow("frequency of 6, lines 01 to 15 held back")
        << QStringList{"Text3=144.64"} << "Write Error , Tx/Rx Value Must be xxx.xxxx .";
    QTest::newRow("Path3 of 7, lines 01 to 26 held back")
        << QStringList{"Combo12=WIDE3-1"} << "PATH3 must be less  7 character";
    QTest::newRow("five-digit delay")
        << QStringList{"Text10=12345"}
        << "Write Error , \"Delay Time(s)\" must be at most 4 characters .";
  }
  void refusalsSendNothing() {
    QFETCH(QStringList, assignments);
    QFETCH(QString, text);
    WriteRig rig;
    loadDefault(rig.form);
    QCOMPARE(testing::assign(rig.form, assignments), QString());
    rig.form.Command2.click();
    QCOMPARE(rig.results.size(), 1);  // ended within the click
    QCOMPARE(rig.results.first().outcome, Outcome::Refused);
    QCOMPARE(rig.results.first().message, text);
    QCOMPARE(rig.form.Label19.text(), text);
    rig.expectIdle();
    QVERIFY(rig.clock.runUntilIdle());
    QVERIFY(rig.sent.isEmpty());
    QCOMPARE(rig.link->openings(), 0);
    QVERIFY(rig.progress.isEmpty());
  }

  void correctedCallsignWritesRightAfterARefusal() {
    WriteRig rig;
    loadDefault(rig.form);
    rig.form.Text1.setText("AB");
    QCOMPARE(rig.write().outcome, Outcome::Refused);
    rig.form.Text1.setText("ABC");
    QCOMPARE(rig.write().outcome, Outcome::Succeeded);
    QCOMPARE(rig.tracker.configuration().at(1), QByteArray("01=ABC   9"));
  }

  void acknowledgement_data() {
    QTest::addColumn<bool>("acknowledges");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<bool>("staleOk");  // an OK already there when the write starts
    QTest::addColumn<QString>("text");
    QTest::newRow("OK at once") << true << 0 << false << kSuccessful;
    QTest::newRow("OK within the last pause") << true << 450 << false << kSuccessful;
    QTest::newRow("OK after the last pause") << true << 550 << false << kFailure;
    QTest::newRow("silent tracker") << false << 0 << false << kFailure;
    QTest::newRow("OK from another dialogue before the write") << false << 0 << true << kFailure;
  }
  void acknowledgement() {
    QFETCH(bool, acknowledges);
    QFETCH(int, delayMs);
    QFETCH(bool, staleOk);
    QFETCH(QString, text);
    TrackerBehaviour behaviour;
    behaviour.acknowledges = acknowledges;
    behaviour.delay = std::chrono::milliseconds(delayMs);
    WriteRig rig(behaviour);
    loadDefault(rig.form);
    if (staleOk) rig.session.setAcknowledged(true);  // as the GPRS modem's OK leaves it
    const DialogueResult result = rig.write();
    QCOMPARE(result.message, text);
    QCOMPARE(result.outcome, text == kSuccessful ? Outcome::Succeeded : Outcome::NoAnswer);
    QCOMPARE(rig.form.Label19.text(), text);
    rig.expectIdle();
  }

  void successThenSilenceIsAFailure() {
    WriteRig rig;
    loadDefault(rig.form);
    QCOMPARE(rig.write().message, kSuccessful);
    rig.tracker.behaviour().acknowledges = false;
    QCOMPARE(rig.write().message, kFailure);
  }

  void writeBeforeAnyReadUsesTheChosenPort() {
    WriteRig rig;
    loadDefault(rig.form);
    rig.form.CmbCommPort.setText("com3");  // not a port name: fixed up as a read does
    QCOMPARE(rig.write().outcome, Outcome::Succeeded);
    QCOMPARE(rig.form.CmbCommPort.text(), QString("COM1"));
    QCOMPARE(rig.settings.read("par5"), QString("COM1"));
    QCOMPARE(rig.settings.read("InBuff"), QString("2048"));
    QCOMPARE(rig.link->openedPort(), QString("COM1"));
  }

  void portThatCannotBeOpenedReturnsToIdle() {
    WriteRig rig;
    loadDefault(rig.form);
    rig.link->setOpenFailure(OpenFailure::Busy);
    const DialogueResult result = rig.write();
    QCOMPARE(result.outcome, Outcome::PortUnavailable);
    QVERIFY2(result.message.startsWith("Cannot open COM3") &&
                 result.message.contains("another program is using the port"),
             qPrintable(result.message));
    QCOMPARE(rig.form.Label19.text(), result.message);
    QVERIFY(rig.sent.isEmpty());
    rig.expectIdle();
  }

  void lostLinkEndsTheWriteAtOnce() {
    WriteRig rig;
    loadDefault(rig.form);
    rig.form.Command2.click();
    rig.clock.advance(1000ms);
    const qsizetype sentBefore = rig.sent.size();
    rig.link->unplug();
    QCOMPARE(rig.results.size(), 1);
    QCOMPARE(rig.results.first().outcome, Outcome::LinkLost);
    QVERIFY(rig.form.Label19.text().startsWith("Connection lost"));
    rig.expectIdle();
    QVERIFY(rig.clock.runUntilIdle());
    QCOMPARE(rig.sent.size(), sentBefore);
    QCOMPARE(rig.results.size(), 1);
  }

  // Load Default, change fields, write, read: every field the lines carry comes back as written,
  // texts without the NUL that ended them on the wire.
  void readGivesBackWhatWasWritten() {
    TrackerBehaviour plain;
    plain.firmware = "V1.00 20150214";  // no firmware variant that grays a box
    WriteRig rig(plain);
    loadDefault(rig.form);
    const QString refused = testing::assign(rig.form, testing::kEditedFactorySet);
    QCOMPARE(refused, QString());
    const testing::FormSnapshot written = testing::wireSnapshot(rig.form);

    QCOMPARE(rig.write().outcome, Outcome::Succeeded);
    QVERIFY(!rig.tracker.heard().contains("EXIT"));  // the status text is no command
    // The unused Path3 left its text alone in the traffic display; the OK line added an empty
    // line after it.
    QCOMPARE(rig.form.TxtDisp.text(), QString("Non\r\n"));
    rig.form.Command1.click();
    QVERIFY(rig.clock.runUntilIdle());
    QCOMPARE(rig.form.Label19.text(), QString("Read successfully"));

    const QString changed =
        testing::differences(written, testing::wireSnapshot(rig.form), testing::Values);
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
  }
};

QTEST_GUILESS_MAIN(WriteConfigTest)
#include "test_write_config.moc"
