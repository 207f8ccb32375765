// The dialogues of the "GPRS SETUP" tab on virtual time, against the simulated tracker and its
// modem: the bytes and pauses of the tab switch, of "Read" and of "Save and Write"; the fields
// they empty and the modem's answer that refills them; the locks that keep them apart; a port
// that cannot be opened; the GPRS display.

#include <QtTest>

#include "gprs/gprs_dialogues.h"
#include "gprs_rig.h"
#include "transfer/file_picker.h"

using namespace trakon6;
using namespace std::chrono_literals;

namespace {

// The modem's settings when new, as the fields show them.
const QStringList kFactoryFields = {"NOCALL", "9", "12345", "asia.aprs2.net", "14580"};

// The login text's fixed pieces in hex, written out from the character table.
const QByteArray kUserHex = "7573657220";    // "user "
const QByteArray kPassHex = "207061737320";  // " pass "
// " vers Trakon6 GPRS Filter b/Trakon6"
const QByteArray kVersionHex =
    "2076657273"             // " vers"
    "205472616B6F6E36"       // " Trakon6"
    "2047505253"             // " GPRS"
    "2046696C746572"         // " Filter"
    "20622F5472616B6F6E36";  // " b/Trakon6"
const QByteArray kLineEndHex = "0D0A";

// Records which of the watched fields changed, and to what, in order.
std::shared_ptr<QStringList> watchChanges(const QList<TextField*>& watched) {
  auto changes = std::make_shared<QStringList>();
  for (TextField* field : watched) {
    QObject::connect(field, &Field::changed,
                     [changes, field] { *changes << field->name() + "=" + field->text(); });
  }
  return changes;
}

}  // namespace

class GprsDialoguesTest : public QObject {
  Q_OBJECT
 private slots:
  void enteringTheTabReachesTheModemAndShowsItsSettings() {
    GprsRig rig;
    rig.startWatching();
    rig.form.SSTab1.setCurrentIndex(1);

    // While the switch runs the RF tab is locked and the GPRS buttons wait.
    QCOMPARE(rig.form.Text24.text().left(16), QString("Start read......"));
    QVERIFY(!rig.form.SSTab1.isTabSelectable(0));
    QVERIFY(!rig.form.SSTab1.setCurrentIndex(0));
    QCOMPARE(rig.form.SSTab1.currentIndex(), 1);
    QVERIFY(!rig.form.Command6.isEnabled());
    QVERIFY(!rig.form.Command7.isEnabled());
    rig.clock.runUntilIdle();

    // START opens the port and pauses 200 ms; then the commands with their pauses.
    QCOMPARE(rig.wire(), expectedWire({{200, "\r\nATE1\r\n"},
                                       {200, "\r\nGPRS1\r\n"},
                                       {1200, "+++"},
                                       {2200, "\r\nAT+CIPSCONT?\r\n"}}));
    QCOMPARE(rig.endings.size(), 1);
    QCOMPARE(rig.endings[0].dialogue, Dialogue::EnterGprsTab);
    QCOMPARE(rig.endings[0].result.outcome, Outcome::Succeeded);
    QCOMPARE(rig.endings[0].at, 2210ms);
    QVERIFY(rig.form.SSTab1.isTabSelectable(0));
    QVERIFY(rig.form.Command6.isEnabled());
    QVERIFY(rig.form.Command7.isEnabled());

    // The modem's answer, passcode included, shows in the display and fills the fields.
    QVERIFY(rig.session.isOpen());
    QVERIFY(rig.tracker.inGprsMode());
    QCOMPARE(rig.gprsFields(), kFactoryFields);
    QVERIFY2(rig.form.Text24.text().startsWith("Start read......"),
             qPrintable(rig.form.Text24.text()));
    QVERIFY(rig.form.Text24.text().contains(
        "\r\n+CIPPACK: 1, \"user NOCALL-9 pass 12345 vers Trakon6 GPRS Filter b/Trakon6\"\r\n"));
  }

  void enteringWithoutAnAnswerLeavesTheFields() {
    GprsRig rig;
    rig.tracker.modem = nullptr;
    rig.form.Text27.setText("AB1CD");
    rig.form.Text25.setText("54321");
    rig.switchTo(1);
    QCOMPARE(rig.gprsFields(), QStringList({"AB1CD", "", "54321", "", "14580"}));
    QCOMPARE(rig.form.Text24.text(), QString("Start read......"));
    QCOMPARE(rig.endings.last().at, 2210ms);
  }

  void leavingTheTabSendsGprs0AndClosesThePort() {
    GprsRig rig;
    rig.switchTo(1);
    rig.startWatching();
    rig.form.SSTab1.setCurrentIndex(0);

    QCOMPARE(rig.wire(), expectedWire({{0, "\r\nGPRS0\r\n"}}));
    QVERIFY(!rig.session.isOpen());
    QVERIFY(!rig.tracker.inGprsMode());
    QCOMPARE(rig.form.TxtDisp.text(), QString("first"));
    QCOMPARE(rig.endings.size(), 1);
    QCOMPARE(rig.endings[0].dialogue, Dialogue::LeaveGprsTab);
    QCOMPARE(rig.endings[0].result.outcome, Outcome::Succeeded);
    QVERIFY(rig.form.SSTab1.isTabSelectable(1));
  }

  void leavingWithThePortClosedOpensItFirstAndLocksTheGprsTab() {
    GprsRig rig;
    rig.switchTo(1);
    rig.session.close();
    rig.startWatching();
    rig.form.SSTab1.setCurrentIndex(0);
    QVERIFY(!rig.form.SSTab1.isTabSelectable(1));
    QVERIFY(!rig.form.SSTab1.setCurrentIndex(1));
    rig.clock.runUntilIdle();

    QCOMPARE(rig.wire(), expectedWire({{200, "\r\nGPRS0\r\n"}}));
    QVERIFY(!rig.session.isOpen());
    QCOMPARE(rig.endings[0].at, 200ms);
    QVERIFY(rig.form.SSTab1.isTabSelectable(1));
  }

  void readEmptiesTheFieldsSendsItsCommandsAndTheAnswerRefillsThem() {
    GprsRig rig;
    rig.switchTo(1);
    rig.startWatching();
    const auto changes = watchChanges({&rig.form.Text27, &rig.form.Combo17, &rig.form.Text25,
                                       &rig.form.Combo15, &rig.form.Text20});
    rig.form.Text24.setText("earlier");
    rig.form.Command6.click();

    QCOMPARE(rig.form.Text24.text(), QString("Start read......"));
    QCOMPARE(*changes, QStringList({"Combo17=", "Text27=", "Text25=", "Combo15=", "Text20="}));
    QVERIFY(!rig.form.Command6.isEnabled());
    rig.clock.runUntilIdle();

    QCOMPARE(rig.wire(), expectedWire({{0, "ATE1\r\n"},
                                       {500, "GPRS1\r\n"},
                                       {1700, "+++"},
                                       {2900, "\r\nAT+CIPCFG=1,20,0,0,0,60\r\n"},
                                       {2910, "AT+CIPSCONT?\r\n"}}));
    QCOMPARE(rig.endings.size(), 1);
    QCOMPARE(rig.endings[0].dialogue, Dialogue::GprsRead);
    QCOMPARE(rig.endings[0].at, 2920ms);
    QVERIFY(rig.form.Command6.isEnabled());
    QCOMPARE(rig.gprsFields(), kFactoryFields);
    // The port stays open for the next dialogue of the tab.
    QVERIFY(rig.session.isOpen());
  }

  void saveAndWriteSendsItsCommandsWithTheirPauses_data() {
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QByteArray>("callsignSsidHex");
    QTest::newRow("SSID 9") << "9" << QByteArray("41423143442D39");                  // "AB1CD-9"
    QTest::newRow("empty SSID keeps the dash") << "" << QByteArray("41423143442D");  // "AB1CD-"
  }

  void saveAndWriteSendsItsCommandsWithTheirPauses() {
    QFETCH(QString, ssid);
    QFETCH(QByteArray, callsignSsidHex);
    GprsRig rig;
    rig.switchTo(1);
    rig.form.Text27.setText("AB1CD");
    rig.form.Combo17.setText(ssid);
    rig.form.Text25.setText("54321");
    rig.form.Combo15.setText("Euro.APRS2.net");
    rig.form.Text20.setText("8080");  // not sent: the port is always 14580
    rig.startWatching();
    rig.form.Command7.click();
    QVERIFY(!rig.form.Command6.isEnabled());
    QVERIFY(!rig.form.Command7.isEnabled());
    QVERIFY(!rig.form.SSTab1.isTabSelectable(0));

    // Up to the emptying of the fields.
    rig.clock.advance(1140ms - 1ms);
    const QByteArray callsignSsid = "AB1CD-" + ssid.toLatin1();
    const QByteArray login = "AT+CIPPACK=1,\"" + kUserHex + callsignSsidHex + kPassHex +
                             "3534333231" /* "54321" */ + kVersionHex + kLineEndHex + "\"\r\n";
    QStringList expected = expectedWire({
        {100, "GPRS0\r\n"},
        {200, "29=" + callsignSsid + "\r\n"},
        {300, "GPRS1\r\n"},
        {400, "\r\n"},
        {400, "AT+CIPCFG=1,20,1,0,0,60\r\n"},
        {900, "AT+CIPPACK=0,\"00\"\r\n"},
        {1000, login},
        {1010, "AT+CIPSCONT=0,\"TCP\",\"Euro.APRS2.net\",14580,2,C\r\n"},
        {1020, "AT+CIPMODE=1,1\r\n"},
        {1030, "AT+CIPCFG=1,20,0,0,0,60\r\n"},
        {1040, "AT+CIPSCONT\r\n"},
    });
    QCOMPARE(rig.wire(), expected);
    QCOMPARE(rig.gprsFields(), QStringList({"AB1CD", ssid, "54321", "Euro.APRS2.net", "8080"}));

    // The fields the answer refills are emptied, the SSID is not; then the query.
    const auto changes = watchChanges({&rig.form.Text27, &rig.form.Combo17, &rig.form.Text25,
                                       &rig.form.Combo15, &rig.form.Text20});
    rig.clock.advance(1ms);
    QCOMPARE(changes->mid(0, 4), QStringList({"Text27=", "Text25=", "Combo15=", "Text20="}));
    expected << GprsRig::entry(1140, "\r\nAT+CIPSCONT?\r\n");
    QCOMPARE(rig.wire(), expected);
    rig.clock.runUntilIdle();
    QCOMPARE(rig.wire(), expected);
    QCOMPARE(rig.endings.size(), 1);
    QCOMPARE(rig.endings[0].dialogue, Dialogue::GprsWrite);
    QCOMPARE(rig.endings[0].at, 1640ms);
    QVERIFY(rig.form.Command7.isEnabled());
    QVERIFY(rig.form.SSTab1.isTabSelectable(0));

    // The tracker keeps line 29, the modem the login and server, and the fields show them.
    QCOMPARE(rig.tracker.configuration().at(29), "29=" + callsignSsid);
    QCOMPARE(rig.modem.login(),
             "user " + callsignSsid + " pass 54321 vers Trakon6 GPRS Filter b/Trakon6\r\n");
    QCOMPARE(rig.modem.server(), QByteArray("Euro.APRS2.net"));
    QCOMPARE(rig.gprsFields(), QStringList({"AB1CD", ssid, "54321", "Euro.APRS2.net", "14580"}));
  }

  void valuesOfAnyLengthAreSentAndReadBackWhole() {
    GprsRig rig;
    rig.switchTo(1);
    // Longer than typing allows, as a setup file may bring them.
    const QString callsign(300, u'A');
    const QString server = QString(280, u's') + ".net";
    rig.form.Text27.setText(callsign);
    rig.form.Combo17.setText("1");
    rig.form.Text25.setText("12345");
    rig.form.Combo15.setText(server);
    rig.startWatching();
    rig.form.Command7.click();
    rig.clock.runUntilIdle();

    const QByteArray login = "AT+CIPPACK=1,\"" + kUserHex + QByteArray(300, 'A').toHex().toUpper();
    QCOMPARE(rig.sent[6].bytes.left(login.size()), login);
    QCOMPARE(rig.sent[6].bytes.size(),
             QByteArray("AT+CIPPACK=1,\"").size() + 2 * (5 + 302 + 6 + 5 + 35 + 2) + 3);
    QCOMPARE(rig.modem.server(), server.toLatin1());
    // The reply lines are longer than 255 characters; nothing wraps, and the callsign comes
    // back as it was written, apart from its SSID.
    QCOMPARE(rig.gprsFields(), QStringList({callsign, "1", "12345", server, "14580"}));
  }

  void modemDialogueOpensAClosedPortWithStart_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("firstBytes");
    QTest::addColumn<int>("firstAt");
    QTest::newRow("Read") << "Command6" << QByteArray("ATE1\r\n") << 200;
    QTest::newRow("Save and Write") << "Command7" << QByteArray("GPRS0\r\n") << 300;
  }

  void modemDialogueOpensAClosedPortWithStart() {
    QFETCH(QString, button);
    QFETCH(QByteArray, firstBytes);
    QFETCH(int, firstAt);
    GprsRig rig;
    // The tab is shown, but the tracker was not there when it was chosen.
    rig.link->setOpenFailure(OpenFailure::Missing);
    rig.switchTo(1);
    rig.link->setOpenFailure(OpenFailure::None);
    rig.startWatching();
    static_cast<CaptionField*>(rig.form.find(button))->click();
    rig.clock.runUntilIdle();
    QVERIFY(rig.session.isOpen());
    QCOMPARE(rig.wire().first(), GprsRig::entry(firstAt, firstBytes));
    QCOMPARE(rig.endings.last().result.outcome, Outcome::Succeeded);
    QCOMPARE(rig.form.Label19.text(), QString("ComPortCOM1 is Open , Connecting....."));
  }

  void portThatCannotBeOpenedEndsAtRestWithStartsMessage_data() {
    QTest::addColumn<int>("dialogue");
    QTest::newRow("entering") << int(Dialogue::EnterGprsTab);
    QTest::newRow("leaving") << int(Dialogue::LeaveGprsTab);
    QTest::newRow("Read") << int(Dialogue::GprsRead);
    QTest::newRow("Save and Write") << int(Dialogue::GprsWrite);
  }

  void portThatCannotBeOpenedEndsAtRestWithStartsMessage() {
    QFETCH(int, dialogue);
    GprsRig rig;
    rig.link->setOpenFailure(OpenFailure::Busy);
    rig.form.SSTab1.setCurrentIndex(1);
    rig.startWatching();
    switch (Dialogue(dialogue)) {
      case Dialogue::EnterGprsTab:
        rig.form.SSTab1.setCurrentIndex(0);
        rig.startWatching();
        rig.form.SSTab1.setCurrentIndex(1);
        break;
      case Dialogue::LeaveGprsTab:
        rig.form.SSTab1.setCurrentIndex(0);
        break;
      case Dialogue::GprsRead:
        rig.form.Command6.click();
        break;
      default:
        rig.form.Command7.click();
        break;
    }
    rig.clock.runUntilIdle();

    QCOMPARE(rig.wire(), QStringList());
    QCOMPARE(rig.endings.size(), 1);
    QCOMPARE(int(rig.endings[0].dialogue), dialogue);
    QCOMPARE(rig.endings[0].result.outcome, Outcome::PortUnavailable);
    QVERIFY2(rig.form.Label19.text().startsWith("Cannot open COM1") &&
                 rig.form.Label19.text().contains("another program is using the port"),
             qPrintable(rig.form.Label19.text()));
    QCOMPARE(rig.endings[0].result.message, rig.form.Label19.text());
    // On the GPRS tab, where the status label is out of view, its display says it too.
    if (rig.form.SSTab1.currentIndex() == 1)
      QVERIFY(rig.form.Text24.text().endsWith("\r\n" + rig.form.Label19.text()));
    QVERIFY(rig.form.SSTab1.isTabSelectable(0));
    QVERIFY(rig.form.SSTab1.isTabSelectable(1));
    QVERIFY(rig.form.Command6.isEnabled());
    QVERIFY(rig.form.Command7.isEnabled());
    QVERIFY(!rig.session.isOpen());
  }

  void noTwoModemDialoguesInterleave() {
    GprsRig rig;
    rig.switchTo(1);
    rig.startWatching();
    rig.form.Command6.click();
    rig.clock.advance(1000ms);
    // Both buttons wait for the read, and the RF tab cannot be chosen.
    rig.form.Command7.click();
    rig.form.Command6.click();
    QVERIFY(!rig.form.SSTab1.setCurrentIndex(0));
    rig.clock.runUntilIdle();
    QCOMPARE(rig.sentCount("ATE1\r\n"), 1);
    QCOMPARE(rig.sentCount("GPRS0\r\n"), 0);
    QCOMPARE(rig.endings.size(), 1);

    // At rest again, the write runs.
    rig.form.Command7.click();
    rig.clock.runUntilIdle();
    QCOMPARE(rig.sentCount("GPRS0\r\n"), 1);
  }

  void lostLinkEndsASwitchAtRest() {
    GprsRig rig;
    rig.form.SSTab1.setCurrentIndex(1);
    rig.clock.advance(500ms);
    rig.link->unplug();
    QCOMPARE(rig.endings.size(), 1);
    QCOMPARE(rig.endings[0].result.outcome, Outcome::LinkLost);
    QVERIFY(rig.form.SSTab1.isTabSelectable(0));
    QVERIFY(rig.form.Command6.isEnabled());
    rig.startWatching();
    rig.clock.runUntilIdle();
    QCOMPARE(rig.wire(), QStringList());
    QCOMPARE(rig.endings.size(), 0);
  }

  void gprsDisplayEmptiesInOneStepPast2000Characters() {
    GprsRig rig;
    rig.switchTo(1);
    rig.form.Text24.setText(QString(1990, u'x'));
    rig.session.receive(QByteArray(10, 'y'));
    QCOMPARE(rig.form.Text24.text().size(), 2000);
    rig.session.receive("z");
    QCOMPARE(rig.form.Text24.text(), QString());
    rig.session.receive("AB");
    QCOMPARE(rig.form.Text24.text(), QString("AB"));
  }

  void loadFileOnTheGprsTabIsLoadFile() {
    GprsRig rig;
    const QString path = rig.directory.filePath("gprs.ini");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "[Pelvar]\r\n\r\n01=AB1CD 7\r\n29=AB1CD-7\r\n30=54321\r\n31=euro.aprs2.net\r\n"
        "<end>\r\n\r\n");
    file.close();
    FixedFilePicker picker(path);
    rig.operations.setFilePicker(&picker, rig.directory.path());
    rig.tracker.modem = nullptr;
    rig.switchTo(1);
    rig.form.Command8.click();
    QCOMPARE(rig.form.Text1.text(), QString("AB1CD"));
    QCOMPARE(rig.gprsFields(), QStringList({"AB1CD", "7", "54321", "euro.aprs2.net", "14580"}));
    QCOMPARE(picker.requestCount(), 1);
  }
};

QTEST_GUILESS_MAIN(GprsDialoguesTest)
#include "test_gprs_dialogues.moc"
