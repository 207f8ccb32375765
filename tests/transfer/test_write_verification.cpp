// Verify after write, on virtual time against the simulated tracker: an honest tracker gives
// "Write verified", one that keeps a written line wrong gets that field named, a read-back that
// fails says so; the window's fields stay as they were, and its buttons and the "GPRS SETUP" tab
// wait meanwhile. Also what a write carries, where differences no line can show vanish.

#include <QtTest>

#include "../config/form_expectations.h"
#include "../serial/serial_rig.h"
#include "support/wire_fields.h"
#include "transfer/carried_values.h"
#include "transfer/factory_set.h"
#include "transfer/tracker_differences.h"
#include "transfer/write_verification.h"

using namespace trakon6;
using namespace std::chrono_literals;

namespace {

// The write of the factory set ends 5200 ms (the rows and their pauses) after the click.
constexpr auto kWriteEnds = 5200ms;

TrackerBehaviour plainTracker() {
  TrackerBehaviour plain;
  plain.firmware = "V1.00 20150214";  // no firmware variant that grays a box
  return plain;
}

// The wire fields and the GPRS fields, values and enabled states: what verifying must not touch.
testing::FormSnapshot fieldsOf(const Form& form) {
  testing::FormSnapshot fields = testing::wireSnapshot(form);
  const testing::FormSnapshot all = testing::snapshot(form);
  for (const char* name : {"Text27", "Combo17", "Text25", "Combo15", "Text20", "Text24"})
    fields.insert(name, all.value(name));
  return fields;
}

class VerifyRig : public SerialRig {
 public:
  explicit VerifyRig(TrackerBehaviour behaviour = plainTracker())
      : SerialRig(std::move(behaviour)) {
    form.CmbCommPort.setText("COM3");
    operations.setVerifyAfterWrite(true);
    QObject::connect(&operations, &Operations::finished,
                     [this](Dialogue d, const DialogueResult& result) {
                       if (d == Dialogue::WriteConfig) results.append(result);
                     });
    loadDefault(form);
  }

  DialogueResult write() {
    form.Command2.click();
    clock.runUntilIdle();
    return results.isEmpty() ? DialogueResult{Outcome::Stopped, "none"} : results.last();
  }

  QList<DialogueResult> results;
};

}  // namespace

class WriteVerificationTest : public QObject {
  Q_OBJECT
 private slots:
  void honestTrackerGivesWriteVerified() {
    VerifyRig rig;
    QCOMPARE(testing::assign(rig.form, testing::kEditedFactorySet), QString());
    const testing::FormSnapshot before = fieldsOf(rig.form);

    rig.form.Command2.click();
    rig.clock.advance(kWriteEnds);
    // "Write successful !", and the read-back begins: the buttons and the other tab wait.
    QVERIFY(rig.results.isEmpty());
    QVERIFY(rig.operations.writeVerification().isRunning());
    QVERIFY(!rig.form.Command1.isEnabled());
    QVERIFY(!rig.form.Command2.isEnabled());
    QVERIFY(!rig.form.SSTab1.isTabSelectable(1));
    rig.clock.advance(200ms);  // the read-back's settling pause, then its port opens
    QCOMPARE(rig.form.Label19.text(), QString("ComPortCOM3 is Open , Connecting....."));

    QVERIFY(rig.clock.runUntilIdle());
    QCOMPARE(rig.results.size(), 1);
    QCOMPARE(rig.results.first().outcome, Outcome::Succeeded);
    QCOMPARE(rig.results.first().message, QString("Write verified"));
    QCOMPARE(rig.form.Label19.text(), QString("Write verified"));
    QVERIFY(rig.form.Command1.isEnabled());
    QVERIFY(rig.form.Command2.isEnabled());
    QVERIFY(rig.form.SSTab1.isTabSelectable(1));
    QVERIFY(!rig.session.isOpen());
    // The tracker was read back after the write; the window's fields are as they were.
    const QList<QByteArray>& heard = rig.tracker.heard();
    const qsizetype lastLine = heard.indexOf(rig.tracker.configuration().at(28));
    QVERIFY(lastLine > 0);
    QVERIFY(heard.indexOf("SETUP", lastLine) > lastLine);
    QVERIFY(heard.indexOf("DISP", lastLine) > lastLine);
    const QString changed = testing::differences(before, fieldsOf(rig.form));
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
  }

  // The tracker acknowledges the write but keeps a line as it was, or keeps it wrong.
  void fieldTheTrackerKeptWrongIsNamed_data() {
    QTest::addColumn<int>("dropped");  // 0: none
    QTest::addColumn<int>("changed");
    QTest::addColumn<QString>("named");
    QTest::newRow("line 01 dropped") << 1 << 0 << "\"Callsign\", \"SSID\"";
    QTest::newRow("line 10 changed") << 0 << 10 << "\"Comment Text\"";
    QTest::newRow("line 21 changed") << 0 << 21 << "\"Tx\"";
    QTest::newRow("line 23 dropped") << 23 << 0 << "the power (\"1W\" or \"0.5W\")";
  }
  void fieldTheTrackerKeptWrongIsNamed() {
    QFETCH(int, dropped);
    QFETCH(int, changed);
    QFETCH(QString, named);
    TrackerBehaviour faulty = plainTracker();
    if (dropped) faulty.droppedWrites = {dropped};
    if (changed) faulty.changedWrites = {changed};
    VerifyRig rig(faulty);
    QCOMPARE(testing::assign(rig.form, testing::kEditedFactorySet), QString());
    const testing::FormSnapshot before = fieldsOf(rig.form);

    const DialogueResult result = rig.write();
    const QString text = "Write not verified: the tracker shows other values for " + named;
    QCOMPARE(result.outcome, Outcome::Differs);
    QCOMPARE(result.message, text);
    QCOMPARE(rig.form.Label19.text(), text);
    QCOMPARE(rig.results.size(), 1);
    QVERIFY(testing::differences(before, fieldsOf(rig.form)).isEmpty());
    // What the tracker holds now differs from the window in those fields, and they are marked.
    QCOMPARE(rig.operations.trackerDifferences().differingFields(),
             rig.operations.writeVerification().differingFields());
  }

  void readBackThatFailsSaysSo_data() {
    QTest::addColumn<bool>("silentAfterWrite");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("text");
    QTest::newRow("no answer") << true << int(Outcome::NoAnswer)
                               << "Write not verified: the tracker did not answer the read-back.";
    QTest::newRow("tracker pulled out")
        << false << int(Outcome::LinkLost) << "Write not verified: Connection lost";
  }
  void readBackThatFailsSaysSo() {
    QFETCH(bool, silentAfterWrite);
    QFETCH(int, outcome);
    QFETCH(QString, text);
    TrackerBehaviour behaviour = plainTracker();
    if (!silentAfterWrite) behaviour.unplug = TrackerBehaviour::Unplug::OnSetup;
    VerifyRig rig(behaviour);
    const testing::FormSnapshot before = fieldsOf(rig.form);
    rig.form.Command2.click();
    rig.clock.advance(kWriteEnds);
    rig.tracker.behaviour().silent = silentAfterWrite;
    QVERIFY(rig.clock.runUntilIdle());

    QCOMPARE(rig.results.size(), 1);
    QCOMPARE(int(rig.results.first().outcome), outcome);
    QVERIFY2(rig.form.Label19.text().startsWith(text), qPrintable(rig.form.Label19.text()));
    QVERIFY(rig.form.Command1.isEnabled());
    QVERIFY(rig.form.Command2.isEnabled());
    QVERIFY(rig.form.SSTab1.isTabSelectable(1));
    QVERIFY(!rig.session.isOpen());
    QVERIFY(testing::differences(before, fieldsOf(rig.form)).isEmpty());
    // The window's session hears the port again.
    if (silentAfterWrite) {
      rig.session.reopen();
      rig.link->deliverFromPeer("01=DL1AB <\r\n");
      QCOMPARE(rig.form.Text1.text(), QString("DL1AB"));
    }
  }

  // The window closing during the read-back closes the port: the verification ends at once.
  void portClosedUnderTheReadBackEndsIt() {
    VerifyRig rig;
    rig.form.Command2.click();
    rig.clock.advance(kWriteEnds + 1000ms);
    QVERIFY(rig.session.isOpen());
    rig.operations.unload();
    QCOMPARE(rig.results.size(), 1);
    QCOMPARE(rig.results.first().outcome, Outcome::PortClosed);
    QCOMPARE(rig.form.Label19.text(), QString("Write not verified: the port was closed."));
    QVERIFY(rig.form.Command1.isEnabled());
    const qsizetype sent = rig.sent.size();
    QVERIFY(rig.clock.runUntilIdle());
    QCOMPARE(rig.sent.size(), sent);
    QCOMPARE(rig.results.size(), 1);
  }

  // Two forms that write the same lines carry the same values, whatever their fields show.
  void whatAWriteCarries_data() {
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("changed");
    QTest::newRow("zeros that lead a number")
        << QStringList{"Text10=30", "Text8=10", "Text16=5"}
        << QStringList{"Text10=0030", "Text8=010", "Text16=05"} << QStringList{};
    QTest::newRow("a path not in use, \"Non\" or empty, its SSID unsent")
        << QStringList{"Combo12=Non", "Combo13=1"} << QStringList{"Combo12=", "Combo13=7"}
        << QStringList{};
    QTest::newRow("the position of a switched-off virtual GPS")
        << QStringList{"Check6=0"} << QStringList{"Check6=0", "Text2=!0000.00N/00000.00W-"}
        << QStringList{};
    QTest::newRow("the position of a ticked virtual GPS")
        << QStringList{"Check6=1"} << QStringList{"Check6=1", "Text2=!0000.00N/00000.00W-"}
        << QStringList{"Text2"};
    QTest::newRow("a grayed status box goes out as ticked")
        << QStringList{"Check13=1"} << QStringList{"Check13=2"} << QStringList{};
    QTest::newRow("a grayed digipeater box goes out as nothing")
        << QStringList{"Check2=1"} << QStringList{"Check2=2"} << QStringList{"Check2"};
    QTest::newRow("callsign and comment")
        << QStringList{} << QStringList{"Text1=DL1AB", "Text7=73"} << QStringList{"Text1", "Text7"};
  }
  void whatAWriteCarries() {
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, changed);
    Form a;
    Form b;
    loadDefault(a);
    loadDefault(b);
    QCOMPARE(testing::assign(a, first), QString());
    QCOMPARE(testing::assign(b, second), QString());
    QCOMPARE(changedFields(carriedValues(a), carriedValues(b)), changed);
  }

  // A box that the read grays is one the tracker's firmware does not have: whatever was written
  // for it, the read-back is not held against it. A setting the write did not send is not
  // looked at either.
  void readBackIsNotHeldAgainstWhatTheTrackerDoesNotHave() {
    Form written;
    Form read;
    loadDefault(written);
    loadDefault(read);
    QCOMPARE(testing::assign(written, {"Check2=1", "Check5=2", "Text1=DL1AB"}), QString());
    QCOMPARE(testing::assign(read, {"Check2=2", "Check5=1", "Text1=NOCALL"}), QString());
    QCOMPARE(fieldsNotGivenBack(carriedValues(written), carriedValues(read)), QStringList{"Text1"});
  }

  // After a read every field the user changes is one a write will change; the marks clear
  // after a write and while a new read runs, and come back on its end.
  void fieldsThatDifferFollowEditsWritesAndReads() {
    VerifyRig rig;
    rig.operations.setVerifyAfterWrite(false);
    TrackerDifferences& differences = rig.operations.trackerDifferences();
    rig.form.Text1.setText("DL1AB");
    QCOMPARE(differences.differingFields(), QStringList{});  // nothing known yet

    rig.form.Command1.click();
    QVERIFY(rig.clock.runUntilIdle());
    QCOMPARE(rig.form.Label19.text(), QString("Read successfully"));
    QCOMPARE(differences.differingFields(), QStringList{});
    rig.form.Text1.setText("DL1AB");
    rig.form.Text7.setText("73");
    QCOMPARE(differences.differingFields(), QStringList({"Text1", "Text7"}));
    rig.form.Text1.setText("NOCALL");
    QCOMPARE(differences.differingFields(), QStringList{"Text7"});
    rig.form.Combo1.setText("");  // Path2 and Path3 go dark behind it: three paths change
    QCOMPARE(differences.differingFields(), QStringList({"Text7", "Combo1", "Combo9", "Combo10",
                                                         "Combo11", "Combo12", "Combo13"}));
    rig.form.Combo1.setText("WIDE1");

    QCOMPARE(rig.write().outcome, Outcome::Succeeded);
    QCOMPARE(differences.differingFields(), QStringList{});
    rig.form.Text6.setText("QRV");
    QCOMPARE(differences.differingFields(), QStringList{"Text6"});

    rig.form.Command1.click();
    rig.clock.advance(100ms);
    QCOMPARE(differences.differingFields(), QStringList{});
    QVERIFY(rig.clock.runUntilIdle());
    QCOMPARE(differences.differingFields(), QStringList{});
    QCOMPARE(rig.form.Text6.text(), QString("Trakon6"));  // the tracker's own, read back
  }
};

QTEST_GUILESS_MAIN(WriteVerificationTest)
#include "test_write_verification.moc"
