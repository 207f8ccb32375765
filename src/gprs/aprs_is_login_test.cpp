#include "gprs/aprs_is_login_test.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>

#include "gprs/login_text.h"
#include "serial/clock.h"

namespace trakon6 {

namespace {

// A server line longer than this is no answer to a login; it is dropped.
constexpr qsizetype kLongestLine = 4096;

const QByteArray kLoginResponse = QByteArrayLiteral("# logresp ");

QString serverName(const LoginTestRequest& request) {
  return QStringLiteral("%1 port %2").arg(request.server).arg(request.port);
}

// "# logresp CALL-SSID verified, server T2XYZ": the verdict word and the server's name.
struct LoginResponse {
  bool verified = false;
  QString server;
};
std::optional<LoginResponse> loginResponse(const QString& line) {
  const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
  // "#", "logresp", the login's callsign, "verified," or "unverified,", "server", its name
  if (words.size() < 4 || words[1] != u"logresp") return std::nullopt;
  const QString verdict = words[3].toLower();
  if (!verdict.startsWith(u"verified") && !verdict.startsWith(u"unverified")) return std::nullopt;
  LoginResponse response;
  response.verified = verdict.startsWith(u"verified");
  const qsizetype server = line.indexOf(QStringLiteral("server "));
  if (server >= 0) response.server = line.mid(server + 7).trimmed();
  return response;
}

// The servers refuse a login with a comment line ("# Login by user not allowed", "# Invalid
// username format", "# Port full", "# Server full"); their greeting and keepalive comments name
// the server software and say nothing of the kind. Whole words only: "successfully" holds no
// "full".
bool isRefusal(const QString& line) {
  static const QRegularExpression kRefusal(QStringLiteral(R"(\b(?:not allowed|invalid|full)\b)"),
                                           QRegularExpression::CaseInsensitiveOption);
  return kRefusal.match(line).hasMatch();
}

}  // namespace

AprsIsLoginTest::AprsIsLoginTest(Clock& clock, QObject* parent) : QObject(parent), clock_(clock) {
  qRegisterMetaType<LoginTestResult>();
}

AprsIsLoginTest::~AprsIsLoginTest() {
  if (socket_) socket_->disconnect(this);
}

void AprsIsLoginTest::start(const LoginTestRequest& request) {
  if (isRunning()) return;
  request_ = request;
  pending_.clear();
  refusal_.clear();
  const quint64 attempt = ++attempt_;
  running_ = true;
  emit started();
  if (request_.server.trimmed().isEmpty()) {
    finish(LoginVerdict::NoConnection, QStringLiteral("No server to test: choose one first."));
    return;
  }
  socket_ = std::make_unique<QTcpSocket>();
  connect(socket_.get(), &QTcpSocket::connected, this, &AprsIsLoginTest::sendLogin);
  connect(socket_.get(), &QTcpSocket::readyRead, this, &AprsIsLoginTest::readAnswer);
  connect(socket_.get(), &QTcpSocket::errorOccurred, this, &AprsIsLoginTest::connectionFailed);
  connect(socket_.get(), &QTcpSocket::disconnected, this, &AprsIsLoginTest::hungUp);
  socket_->connectToHost(request_.server, request_.port);
  endAfterTimeLimit(attempt);
}

void AprsIsLoginTest::sendLogin() {
  socket_->write(loginText(request_.callsign, request_.ssid, request_.passcode));
}

void AprsIsLoginTest::readAnswer() {
  pending_ += socket_->readAll();
  for (qsizetype end = pending_.indexOf('\n'); end >= 0; end = pending_.indexOf('\n')) {
    const QString line = QString::fromLatin1(pending_.left(end)).trimmed();
    pending_.remove(0, end + 1);
    if (!line.startsWith(u'#')) continue;  // packets of the feed
    if (const std::optional<LoginResponse> response = loginResponse(line)) {
      const QString by = response->server.isEmpty() ? request_.server : response->server;
      if (response->verified) {
        finish(LoginVerdict::Verified,
               QStringLiteral("Login verified by %1: the tracker's positions will reach APRS-IS.")
                   .arg(by));
      } else {
        finish(LoginVerdict::Unverified,
               QStringLiteral("Login unverified by %1: the passcode does not belong to the "
                              "callsign, so the server will take no positions from it.")
                   .arg(by));
      }
      return;
    }
    // A "# logresp" line that follows still decides; the refusal stands when the server hangs
    // up or says nothing more.
    if (refusal_.isEmpty() && isRefusal(line)) refusal_ = line.mid(1).trimmed();
  }
  if (pending_.size() > kLongestLine) pending_.clear();
}

void AprsIsLoginTest::connectionFailed() {
  if (!running_) return;
  const QString server = serverName(request_);
  switch (socket_->error()) {
    case QAbstractSocket::RemoteHostClosedError:
      hungUp();
      return;
    case QAbstractSocket::ConnectionRefusedError:
      finish(LoginVerdict::NoConnection,
             QStringLiteral("%1 refused the connection: no APRS-IS server answers there.")
                 .arg(server));
      return;
    case QAbstractSocket::HostNotFoundError:
      finish(LoginVerdict::NoConnection,
             QStringLiteral("Cannot find the server %1: check its name and the network.")
                 .arg(request_.server));
      return;
    default:
      finish(LoginVerdict::NoConnection, QStringLiteral("Cannot reach %1 (%2): is there a network?")
                                             .arg(server, socket_->errorString()));
      return;
  }
}

void AprsIsLoginTest::hungUp() {
  if (!running_) return;
  // What came with the hang-up is read first: its last lines may be the verdict.
  if (socket_ && socket_->bytesAvailable() > 0) readAnswer();
  if (!running_) return;
  if (finishedByRefusal()) return;
  finish(LoginVerdict::Refused,
         QStringLiteral("%1 hung up without accepting the login.").arg(serverName(request_)));
}

bool AprsIsLoginTest::finishedByRefusal() {
  if (refusal_.isEmpty()) return false;
  finish(LoginVerdict::Refused,
         QStringLiteral("Login refused by %1: %2").arg(serverName(request_), refusal_));
  return true;
}

void AprsIsLoginTest::finish(LoginVerdict verdict, const QString& message) {
  if (!running_) return;
  running_ = false;
  // The socket may be the sender of the signal being handled: it goes once that has returned.
  if (QTcpSocket* socket = socket_.release()) {
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
  }
  emit finished(LoginTestResult{verdict, message});
}

QCoro::Task<> AprsIsLoginTest::endAfterTimeLimit(quint64 attempt) {
  const QPointer<AprsIsLoginTest> self(this);
  co_await clock_.pause(kTimeLimit);
  if (!self || attempt != attempt_ || !running_) co_return;
  if (finishedByRefusal()) co_return;
  const bool connected = socket_->state() == QAbstractSocket::ConnectedState;
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(kTimeLimit).count();
  if (connected) {
    finish(LoginVerdict::NoAnswer, QStringLiteral("%1 did not answer the login within %2 s.")
                                       .arg(serverName(request_))
                                       .arg(seconds));
  } else {
    finish(LoginVerdict::NoAnswer,
           QStringLiteral("No connection to %1 within %2 s: is there a network?")
               .arg(serverName(request_))
               .arg(seconds));
  }
}

}  // namespace trakon6
