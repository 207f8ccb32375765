#pragma once
// The APRS-IS login tried before it is written: connects to the server as the modem will, sends
// it the very login line that "Save and Write" stores, and reads the server's answer: verified,
// unverified or refused. Nothing else is sent, and the connection closes as soon as the answer
// is in, or when the time limit has passed.

#include <chrono>
#include <memory>

#include <qcoro/qcorotask.h>
#include <QObject>
#include <QString>

class QTcpSocket;

namespace trakon6 {

class Clock;

struct LoginTestRequest {
  QString server;  // host name or address
  quint16 port = 0;
  QString callsign;
  QString ssid;
  QString passcode;
};

enum class LoginVerdict {
  Verified,      // the server verified the passcode: positions will reach the network
  Unverified,    // logged in, but the passcode does not belong to the callsign: receive only
  Refused,       // the server refused the login or hung up before answering it
  NoAnswer,      // no answer within the time limit
  NoConnection,  // the server could not be reached (no network, unknown name, refused)
};

struct LoginTestResult {
  LoginVerdict verdict = LoginVerdict::NoAnswer;
  QString message;  // one line for the user, naming the server
  bool verified() const { return verdict == LoginVerdict::Verified; }
};

class AprsIsLoginTest : public QObject {
  Q_OBJECT
 public:
  // From the start until the server has answered.
  static constexpr auto kTimeLimit = std::chrono::seconds(10);

  explicit AprsIsLoginTest(Clock& clock, QObject* parent = nullptr);
  ~AprsIsLoginTest() override;

  bool isRunning() const { return running_; }

 public slots:
  // Starts a test; nothing happens while one runs.
  void start(const trakon6::LoginTestRequest& request);

 signals:
  void started();
  void finished(const trakon6::LoginTestResult& result);

 private:
  void sendLogin();
  void readAnswer();
  void connectionFailed();
  void hungUp();
  // Ends the running test as refused when the server said so; false when it did not.
  bool finishedByRefusal();
  // Ends the running test with `verdict` and says why.
  void finish(LoginVerdict verdict, const QString& message);
  QCoro::Task<> endAfterTimeLimit(quint64 attempt);

  Clock& clock_;
  LoginTestRequest request_;
  std::unique_ptr<QTcpSocket> socket_;
  bool running_ = false;
  QByteArray pending_;  // a line of the server's not ended yet
  QString refusal_;     // the server's comment that refused the login, if any
  quint64 attempt_ = 0;
};

}  // namespace trakon6

Q_DECLARE_METATYPE(trakon6::LoginTestResult)
