#include "serial/session.h"

#include <QPointer>

#include "config/interpreter.h"
#include "form/form.h"
#include "serial/port_names.h"
#include "serial/port_settings.h"

namespace trakon6 {

namespace {

constexpr unsigned char kLineFeed = 10;
constexpr unsigned char kCarriageReturn = 13;
constexpr int kGprsTab = 1;

// The stored values START converts to numbers; the port opens only when they are numbers.
const char* const kNumericSettings[] = {"par0", "InBuff", "OutBuff"};

}  // namespace

Session::Session(Form& form, std::unique_ptr<Link> link, const PortSettings& settings, Clock& clock,
                 QObject* parent)
    : QObject(parent), form_(form), link_(std::move(link)), settings_(settings), clock_(clock) {
  connect(link_.get(), &Link::received, this, &Session::receive);
  connect(link_.get(), &Link::failed, this, &Session::handleLinkFailure);
}

Session::~Session() {
  link_->disconnect(this);
  link_->close();
}

QCoro::Task<bool> Session::START() {
  const QPointer<Session> self(this);
  const QString port = settings_.read(QStringLiteral("par5"));
  if (!link_->isOpen()) {
    // A port name that names no port is the link's to report ("no port chosen yet").
    if (const QString key = missingNumericSetting(); deviceForPortName(port) && !key.isEmpty()) {
      form_.Label19.setText(
          QStringLiteral("Cannot open %1: the stored port settings are incomplete (%2 in %3). "
                         "Press Read Config to store them again.")
              .arg(port, key, settings_.filePath()));
      co_return false;
    }
    lastPort_ = port;
    const OpenResult result = link_->open(port);
    if (!result.ok()) {
      form_.Label19.setText(openFailureMessage(port, result));
      co_return false;
    }
  }
  form_.Label19.setText(QStringLiteral("ComPort") + port +
                        QStringLiteral(" is Open , Connecting....."));
  co_await clock_.pause(kSettleAfterOpening);
  if (!self) co_return false;
  link_->discardInput();
  receivedBytes_ = 0;
  co_return true;
}

QString Session::missingNumericSetting() const {
  for (const char* key : kNumericSettings) {
    bool isNumber = false;
    settings_.read(QString::fromLatin1(key)).trimmed().toInt(&isNumber);
    if (!isNumber) return QString::fromLatin1(key);
  }
  return QString();
}

bool Session::reopen() {
  if (link_->isOpen()) return true;
  if (lastPort_.isEmpty()) return false;
  return link_->open(lastPort_).ok();
}

void Session::receive(const QByteArray& bytes) {
  for (const char byte : bytes) receiveByte(static_cast<unsigned char>(byte));
}

void Session::receiveByte(unsigned char byte) {
  // Bytes are characters of the single-byte character set: Latin-1.
  const QChar character = QChar::fromLatin1(static_cast<char>(byte));

  if (form_.SSTab1.currentIndex() == kGprsTab)
    form_.Text24.setText(form_.Text24.text() + character);

  if (byte == kLineFeed) {
    lineBuffer_.clear();
  } else if (byte == kCarriageReturn) {
    form_.TxtDisp.setText(form_.TxtDisp.text() + QStringLiteral("\r\n") + lineBuffer_);
    lineBuffer_.clear();
  } else {
    lineBuffer_.append(character);
    if (lineBuffer_.size() > kLineLimit) lineBuffer_.clear();
  }

  if (interpretLine(lineBuffer_, form_, InterpretMode::Receive).readComplete) readComplete_ = true;

  if (lineBuffer_.startsWith(QLatin1String("SE"))) connected_ = true;
  if (lineBuffer_.startsWith(QLatin1String("OK"))) {
    acknowledged_ = true;
    lineBuffer_.clear();
  }

  if (gprsReplyTests) gprsReplyTests(lineBuffer_);
}

void Session::handleLinkFailure(const QString& reason) {
  link_->close();
  lineBuffer_.clear();
  ++losses_;
  const QString message = connectionLostMessage(lastPort_, reason);
  form_.Label19.setText(message);
  emit linkLost(message);
}

}  // namespace trakon6
