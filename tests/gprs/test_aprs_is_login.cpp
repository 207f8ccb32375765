// The APRS-IS login, right the first time: the passcode check against callsigns with their
// published passcodes, the question "Save and Write" asks before it stores a passcode that does
// not belong to the callsign, and the login test against a stand-in APRS-IS server on
// 127.0.0.1 (nothing here reaches another address).

#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include "gprs/aprs_is_login_test.h"
#include "gprs/aprs_is_passcode.h"
#include "gprs/gprs_dialogues.h"
#include "gprs/unverified_login_question.h"
#include "gprs_rig.h"

using namespace trakon6;
using namespace std::chrono_literals;

namespace {

// Answers as told, and counts the questions.
class Answer : public UnverifiedLoginQuestion {
 public:
  explicit Answer(bool yes) : yes_(yes) {}
  bool sendUnverifiedLogin(const QString& callsign) override {
    asked << callsign;
    return yes_;
  }
  QStringList asked;

 private:
  bool yes_;
};

// A stand-in for an APRS-IS server: greets as the servers do, takes one login line, and
// answers it as told.
class StandInServer : public QObject {
 public:
  enum class Answers {
    Verified,
    Unverified,
    NotAllowed,
    Nothing,
    SuccessfullyReceived,
    FullThenVerified
  };

  explicit StandInServer(Answers answers) : answers_(answers) {
    QVERIFY(server_.listen(QHostAddress::LocalHost));
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      QTcpSocket* client = server_.nextPendingConnection();
      client->setParent(this);
      client->write("# aprsc 2.1.19-g730c5c0\r\n");
      connect(client, &QTcpSocket::readyRead, this, [this, client] { take(client); });
    });
  }

  quint16 port() const { return server_.serverPort(); }
  QByteArray login;  // what the client sent

 private:
  void take(QTcpSocket* client) {
    login += client->readAll();
    if (!login.endsWith("\r\n")) return;
    switch (answers_) {
      case Answers::Verified:
        client->write("# logresp BG7ABC-9 verified, server T2STANDIN\r\n");
        break;
      case Answers::Unverified:
        client->write("# logresp BG7ABC-9 unverified, server T2STANDIN\r\n");
        break;
      case Answers::NotAllowed:
        client->write("# Login by user not allowed\r\n");
        client->disconnectFromHost();
        break;
      case Answers::Nothing:
        break;
      // "successfully" holds the letters of "full", but says no refusal.
      case Answers::SuccessfullyReceived:
        client->write("# Login successfully received\r\n");
        client->write("# logresp BG7ABC-9 verified, server T2STANDIN\r\n");
        break;
      // The "# logresp" line decides, whatever a comment before it said.
      case Answers::FullThenVerified:
        client->write("# Port full soon\r\n# logresp BG7ABC-9 verified, server T2STANDIN\r\n");
        break;
    }
  }

  QTcpServer server_;
  Answers answers_;
};

// A port on 127.0.0.1 where nothing listens: one a server just gave up.
quint16 closedPort() {
  QTcpServer server;
  server.listen(QHostAddress::LocalHost);
  return server.serverPort();
}

// The login a modem sends for BG7ABC-9 with the passcode 17575, written out.
const QByteArray kLoginLine = "user BG7ABC-9 pass 17575 vers Trakon6 GPRS Filter b/Trakon6\r\n";

// The GPRS fields of a login to the stand-in, and the test pointed at `port`.
void fillLogin(GprsRig& rig, quint16 port) {
  rig.form.Text27.setText("BG7ABC");
  rig.form.Combo17.setText("9");
  rig.form.Text25.setText("17575");
  rig.form.Combo15.setText("127.0.0.1");
  rig.operations.setAprsIsPort(port);
}

}  // namespace

Q_DECLARE_METATYPE(StandInServer::Answers)

class AprsIsLoginChecks : public QObject {
  Q_OBJECT
 private slots:
  // Callsigns with the passcodes their sources publish: NOCALL from the issue; W5ISP from the
  // passcode tests of the aprs.me project (aprsme/aprs.me, test/aprsme/passcode_test.exs);
  // TESTCALL, N0CALL, SUCHCALL, MUCHSIGN and WOW from those of aprslib
  // (rossengeorgiev/aprs-python, tests/test_passcode.py).
  void passcodeBelongsToItsCallsign_data() {
    QTest::addColumn<QString>("callsign");
    QTest::addColumn<QString>("passcode");
    QTest::addColumn<bool>("belongs");
    QTest::newRow("NOCALL") << "NOCALL"
                            << "12960" << true;
    QTest::newRow("W5ISP") << "W5ISP"
                           << "15748" << true;
    QTest::newRow("TESTCALL") << "TESTCALL"
                              << "31742" << true;
    QTest::newRow("N0CALL") << "N0CALL"
                            << "13023" << true;
    QTest::newRow("SUCHCALL") << "SUCHCALL"
                              << "27890" << true;
    QTest::newRow("MUCHSIGN") << "MUCHSIGN"
                              << "27128" << true;
    QTest::newRow("WOW, odd length") << "WOW"
                                     << "29613" << true;
    QTest::newRow("SSID ignored") << "W5ISP-1"
                                  << "15748" << true;
    QTest::newRow("two-digit SSID ignored") << "TESTCALL-12"
                                            << "31742" << true;
    QTest::newRow("lower case as upper case") << "w5isp"
                                              << "15748" << true;
    QTest::newRow("mixed case") << "tEsTcAlL"
                                << "31742" << true;
    QTest::newRow("a leading zero, as the servers read it") << "NOCALL"
                                                            << "012960" << true;
    QTest::newRow("one off") << "NOCALL"
                             << "12961" << false;
    QTest::newRow("another callsign's") << "W5ISP"
                                        << "12960" << false;
    QTest::newRow("empty") << "NOCALL"
                           << "" << false;
    QTest::newRow("receive-only -1") << "NOCALL"
                                     << "-1" << false;
    QTest::newRow("not a number") << "NOCALL"
                                  << "1296O" << false;
  }
  void passcodeBelongsToItsCallsign() {
    QFETCH(QString, callsign);
    QFETCH(QString, passcode);
    QFETCH(bool, belongs);
    QCOMPARE(passcodeBelongsTo(passcode, callsign), belongs);
  }

  // With a passcode foreign to the callsign, "Save and Write" asks first; No sends nothing and
  // changes nothing, Yes writes. A passcode of the callsign is written without a question.
  void saveAndWriteAsksBeforeAForeignPasscode_data() {
    QTest::addColumn<QString>("passcode");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("written");
    QTest::newRow("foreign, No") << "12345" << false << true << false;
    QTest::newRow("foreign, Yes") << "12345" << true << true << true;
    QTest::newRow("its own") << "17575" << false << false << true;
  }
  void saveAndWriteAsksBeforeAForeignPasscode() {
    QFETCH(QString, passcode);
    QFETCH(bool, yes);
    QFETCH(bool, asked);
    QFETCH(bool, written);
    GprsRig rig;
    Answer answer(yes);
    rig.operations.gprsDialogues().setUnverifiedLoginQuestion(&answer);
    rig.switchTo(1);
    rig.form.Text27.setText("BG7ABC");
    rig.form.Combo17.setText("9");
    rig.form.Text25.setText(passcode);
    rig.form.Combo15.setText("euro.aprs2.net");
    const QStringList before = rig.gprsFields();
    rig.startWatching();

    rig.form.Command7.click();
    rig.clock.runUntilIdle();
    QCOMPARE(answer.asked, asked ? QStringList{"BG7ABC"} : QStringList());
    if (!written) {
      QVERIFY(rig.sent.isEmpty());
      QVERIFY(rig.endings.isEmpty());
      QCOMPARE(rig.gprsFields(), before);
      QVERIFY(rig.form.Command7.isEnabled());
      return;
    }
    QCOMPARE(rig.endings.size(), 1);
    QCOMPARE(rig.endings[0].dialogue, Dialogue::GprsWrite);
    QCOMPARE(rig.sentCount("29=BG7ABC-9\r\n"), 1);
  }

  // "Test" logs in to the server with the modem's login line and tells its verdict in the GPRS
  // display; the time limit runs on the virtual clock.
  void loginTestTellsTheServersVerdict_data() {
    QTest::addColumn<StandInServer::Answers>("answers");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("told");  // %1: the stand-in's port
    QTest::newRow("verified") << StandInServer::Answers::Verified << int(LoginVerdict::Verified)
                              << "Login verified by T2STANDIN: the tracker's positions will "
                                 "reach APRS-IS.";
    QTest::newRow("unverified")
        << StandInServer::Answers::Unverified << int(LoginVerdict::Unverified)
        << "Login unverified by T2STANDIN: the passcode does not belong to the callsign, so the "
           "server will take no positions from it.";
    QTest::newRow("refused") << StandInServer::Answers::NotAllowed << int(LoginVerdict::Refused)
                             << "Login refused by 127.0.0.1 port %1: Login by user not allowed";
    QTest::newRow("no answer") << StandInServer::Answers::Nothing << int(LoginVerdict::NoAnswer)
                               << "127.0.0.1 port %1 did not answer the login within 10 s.";
    QTest::newRow("\"successfully\" is no refusal")
        << StandInServer::Answers::SuccessfullyReceived << int(LoginVerdict::Verified)
        << "Login verified by T2STANDIN: the tracker's positions will reach APRS-IS.";
    QTest::newRow("the logresp line decides")
        << StandInServer::Answers::FullThenVerified << int(LoginVerdict::Verified)
        << "Login verified by T2STANDIN: the tracker's positions will reach APRS-IS.";
  }
  void loginTestTellsTheServersVerdict() {
    QFETCH(StandInServer::Answers, answers);
    QFETCH(int, verdict);
    QFETCH(QString, told);
    StandInServer server(answers);
    GprsRig rig;
    fillLogin(rig, server.port());
    QSignalSpy finished(&rig.operations.loginTest(), &AprsIsLoginTest::finished);

    rig.operations.testAprsIsLogin();
    QVERIFY(rig.operations.loginTest().isRunning());
    QTRY_COMPARE(server.login, kLoginLine);
    if (answers == StandInServer::Answers::Nothing) {
      rig.clock.advance(9999ms);
      QTest::qWait(10);
      QCOMPARE(finished.count(), 0);
      rig.clock.advance(1ms);
    }
    QTRY_COMPARE(finished.count(), 1);
    const auto result = finished.first().first().value<LoginTestResult>();
    QCOMPARE(int(result.verdict), verdict);
    const QString expected = QString(told).replace("%1", QString::number(server.port()));
    QCOMPARE(result.message, expected);
    QCOMPARE(rig.form.Text24.text(),
             QString("APRS-IS login test: BG7ABC-9 at 127.0.0.1 port %1 ......\r\n%2")
                 .arg(server.port())
                 .arg(expected));
    // The display empties itself past 2000 characters; the status label keeps the verdict.
    QCOMPARE(rig.form.Label19.text(), expected);
    QVERIFY(!rig.operations.loginTest().isRunning());
    // Nothing of it went to the tracker.
    QVERIFY(rig.sent.isEmpty());
  }

  // trakon6ctl aprsis-test: the same login line (letters typed in lower case go as capitals,
  // the passcode from standard input), the verdict on standard output, 0 only when verified.
  void commandLineTellsTheVerdict_data() {
    QTest::addColumn<StandInServer::Answers>("answers");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("told");
    QTest::newRow("verified") << StandInServer::Answers::Verified << 0
                              << "Login verified by T2STANDIN: the tracker's positions will "
                                 "reach APRS-IS.\n";
    QTest::newRow("refused") << StandInServer::Answers::NotAllowed << 1
                             << "Login refused by 127.0.0.1 port %1: Login by user not allowed\n";
  }
  void commandLineTellsTheVerdict() {
    QFETCH(StandInServer::Answers, answers);
    QFETCH(int, exitCode);
    QFETCH(QString, told);
    StandInServer server(answers);
    QProcess ctl;
    ctl.start(TRAKON6CTL_PATH, {"aprsis-test", "--server", "127.0.0.1", "--server-port",
                                QString::number(server.port()), "--callsign", "bg7abc", "--ssid",
                                "9", "--pass", "-"});
    ctl.write("17575\n");
    ctl.closeWriteChannel();
    // The stand-in answers in this process: wait without blocking it.
    QTRY_VERIFY_WITH_TIMEOUT(ctl.state() == QProcess::NotRunning, 20000);
    QCOMPARE(server.login, kLoginLine);
    QCOMPARE(QString::fromUtf8(ctl.readAllStandardOutput()),
             told.replace("%1", QString::number(server.port())));
    QCOMPARE(ctl.exitCode(), exitCode);
  }

  void loginTestOnAPortWhereNothingListens() {
    GprsRig rig;
    const quint16 port = closedPort();
    fillLogin(rig, port);
    QSignalSpy finished(&rig.operations.loginTest(), &AprsIsLoginTest::finished);
    rig.operations.testAprsIsLogin();
    QTRY_COMPARE(finished.count(), 1);
    const auto result = finished.first().first().value<LoginTestResult>();
    QCOMPARE(result.verdict, LoginVerdict::NoConnection);
    QCOMPARE(result.message, QString("127.0.0.1 port %1 refused the connection: no APRS-IS server "
                                     "answers there.")
                                 .arg(port));
  }
};

QTEST_GUILESS_MAIN(AprsIsLoginChecks)
#include "test_aprs_is_login.moc"
