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

// The stored values START converts to numbers, with the values the serial control takes: a
// handshaking mode from 0 to 3, buffer sizes that fit its 16-bit properties.
struct NumericSetting {
  const char* key;
  int lowest;
  int highest;
  void (*apply)(LinkOptions& options, int value);
};
const NumericSetting kNumericSettings[] = {
    {"par0", 0, 3, [](LinkOptions& o, int v) { o.handshaking = LinkOptions::Handshaking(v); }},
    {"InBuff", 1, 32767, [](LinkOptions& o, int v) { o.inBufferSize = v; }},
    {"OutBuff", 1, 32767, [](LinkOptions& o, int v) { o.outBufferSize = v; }},
};

}  // namespace

Session::Session(Form& form, std::unique_ptr<Link> link, const PortSettings& settings, Clock& clock,
                 QObject* parent)
    : QObject(parent),
      form_(form),
      ownedLink_(std::move(link)),
      link_(ownedLink_.get()),
      settings_(settings),
      clock_(clock) {
  connect(link_, &Link::received, this, &Session::receive);
  connect(link_, &Link::failed, this, &Session::handleLinkFailure);
  // The trace hides the whole passcode. A read empties the field before the modem's answer
  // brings the passcode back, so the last passcode the field held still counts.
  connect(&form_.Text25, &Field::changed, this, [this] {
    if (!form_.Text25.text().isEmpty()) link_->setPasscodeLength(form_.Text25.text().size());
  });
}

Session::Session(Form& form, Session& lender, QObject* parent)
    : QObject(parent),
      form_(form),
      link_(lender.link_),
      lender_(&lender),
      borrowed_(true),
      settings_(lender.settings_),
      clock_(lender.clock_) {
  disconnect(link_, &Link::received, &lender, &Session::receive);
  connect(link_, &Link::received, this, &Session::receive);
  connect(link_, &Link::failed, this, &Session::handleLinkFailure);
}

Session::~Session() {
  if (borrowed_) {
    // The link is the lender's, and goes with it: only while it is there is there a link to
    // hand back.
    if (lender_) {
      link_->disconnect(this);
      connect(link_, &Link::received, lender_.data(), &Session::receive);
    }
    return;
  }
  link_->disconnect(this);
  link_->close();
}

QCoro::Task<bool> Session::START() {
  const QPointer<Session> self(this);
  if (!openStoredPort()) co_return false;
  form_.Label19.setText(QStringLiteral("ComPort") + settings_.read(QStringLiteral("par5")) +
                        QStringLiteral(" is Open , Connecting....."));
  co_await clock_.pause(kSettleAfterOpening);
  if (!self || unloaded_) co_return false;
  link_->discardInput();
  receivedBytes_ = 0;
  co_return true;
}

bool Session::openStoredPort() {
  if (unloaded_) return false;
  if (link_->isOpen()) return true;
  const QString port = settings_.read(QStringLiteral("par5"));
  const StoredOptions stored = storedOptions();
  // A port name that names no port is the link's to report ("no port chosen yet").
  if (deviceForPortName(port) && !stored.problem.isEmpty()) {
    form_.Label19.setText(
        QStringLiteral("Cannot open %1: %2. Press Read Config to store them again.")
            .arg(port, stored.problem));
    return false;
  }
  lastPort_ = port;
  lastOptions_ = stored.options;
  const OpenResult result = link_->open(port, stored.options);
  if (!result.ok()) {
    form_.Label19.setText(openFailureMessage(port, result));
    return false;
  }
  return true;
}

Session::StoredOptions Session::storedOptions() const {
  StoredOptions stored;
  for (const NumericSetting& setting : kNumericSettings) {
    const QString key = QString::fromLatin1(setting.key);
    const QString text = settings_.read(key).trimmed();
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    if (!isNumber) {
      stored.problem = QStringLiteral("the stored port settings are incomplete (%1 in %2)")
                           .arg(key, settings_.filePath());
      return stored;
    }
    if (value < setting.lowest || value > setting.highest) {
      stored.problem =
          QStringLiteral("the stored port settings hold %1=%2, which is not from %3 to %4 (in %5)")
              .arg(key, text)
              .arg(setting.lowest)
              .arg(setting.highest)
              .arg(settings_.filePath());
      return stored;
    }
    setting.apply(stored.options, value);
  }
  return stored;
}

bool Session::reopen() {
  if (link_->isOpen()) return true;
  if (lastPort_.isEmpty() || unloaded_) return false;
  return link_->open(lastPort_, lastOptions_).ok();
}

void Session::close() {
  if (!link_->isOpen()) return;
  link_->close();
  emit closed();
}

void Session::receive(const QByteArray& bytes) {
  for (const char byte : bytes) receiveByte(static_cast<unsigned char>(byte));
}

void Session::receiveByte(unsigned char byte) {
  // Bytes are characters of the single-byte character set: Latin-1.
  const QChar character = QChar::fromLatin1(static_cast<char>(byte));

  if (form_.SSTab1.currentIndex() == kGprsTab) form_.Text24.append(character);

  if (byte == kLineFeed) {
    lineBuffer_.clear();
  } else if (byte == kCarriageReturn) {
    form_.TxtDisp.append(QStringLiteral("\r\n") + lineBuffer_);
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
