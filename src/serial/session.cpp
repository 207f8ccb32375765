/*
 * Implements the session, which either owns a link or borrows another session's. Every received
 * byte goes through line assembly, the field interpreter and the flag tests. The port is opened
 * with the stored or chosen settings, reopened with the last ones, and closed with a signal. A
 * borrower takes the received signal from its lender and gives it back on destruction only while
 * the lender exists; an owner closes the link when it goes. A link failure closes the port, counts
 * a loss and shows the reason.
 */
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

}  // namespace

Session::Session(Form& form, std::unique_ptr<Link> link, const PortSettings& settings, Clock& clock,
                 QObject* parent)
    : QObject(parent),
      form_(form),
      ownedLink_(std::move(link)),
      link_(ownedLink_.get()),
      settings_(settings),
      clock_(clock) {
  // A borrowing session's constructor moves the received connection away from this one.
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
  // Disconnecting the lender first means no byte is interpreted into both forms.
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
  // Disconnecting first means no signal from the closing link reaches a session being destroyed.
  link_->disconnect(this);
  link_->close();
}

QCoro::Task<bool> Session::START() {
  // The pause lets other code run, which may destroy or unload the session; both are checked after
  // it.
  const QPointer<Session> self(this);
  if (!openStoredPort()) co_return false;
  form_.Label19.setText(QStringLiteral("ComPort") + portChoice().port +
                        QStringLiteral(" is Open , Connecting....."));
  co_await clock_.pause(kSettleAfterOpening);
  if (!self || unloaded_) co_return false;
  // Drops what arrived during the pause and is still buffered; bytes already delivered went
  // through receive.
  link_->discardInput();
  receivedBytes_ = 0;
  co_return true;
}

bool Session::openStoredPort() {
  if (unloaded_) return false;
  if (link_->isOpen()) return true;
  const PortChoice& choice = portChoice();
  // A port name that names no port is the link's to report ("no port chosen yet").
  if (deviceForPortName(choice.port) && !choice.problem.isEmpty()) {
    form_.Label19.setText(
        QStringLiteral("Cannot open %1: %2. Press Read Config to store them again.")
            .arg(choice.port, choice.problem));
    return false;
  }
  // Kept before opening, so reopen and the connection-lost message use this port even when the
  // open fails.
  lastPort_ = choice.port;
  lastOptions_ = choice.options;
  const OpenResult result = link_->open(choice.port, choice.options);
  if (!result.ok()) {
    form_.Label19.setText(openFailureMessage(choice.port, result));
    return false;
  }
  return true;
}

const PortChoice& Session::portChoice() {
  if (borrowed_ && lender_) return lender_->portChoice();
  // The stored settings are read on first use only; choosePort replaces the result.
  if (!portChoice_) portChoice_ = PortChoice::stored(settings_);
  return *portChoice_;
}

void Session::choosePort(const StoredPortChoice& choice) {
  choosePort(choice.choice);
  if (!choice.stored)
    emit portNotStored(QStringLiteral("The port %1 could not be stored in %2; it is used now, but "
                                      "the next start will not preselect it.")
                           .arg(choice.choice.port, settings_.filePath()));
}

void Session::choosePort(PortChoice choice) {
  if (borrowed_ && lender_) {
    lender_->choosePort(std::move(choice));
    return;
  }
  portChoice_ = std::move(choice);
}

bool Session::reopen() {
  if (link_->isOpen()) return true;
  // lastPort_ stays empty until openStoredPort has tried a port, so reopen before any START
  // returns false.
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

  // On the GPRS setup page every byte, CR and LF included, is echoed unassembled into Text24.
  if (form_.SSTab1.currentIndex() == kGprsSetupPage) form_.Text24.append(character);

  // CR commits the line to TxtDisp on a new line, LF discards it; for "AB\r\n" TxtDisp gets
  // "\r\nAB", and the LF clears an already empty buffer.
  if (byte == kLineFeed) {
    lineBuffer_.clear();
  } else if (byte == kCarriageReturn) {
    form_.TxtDisp.append(QStringLiteral("\r\n") + lineBuffer_);
    lineBuffer_.clear();
  } else {
    lineBuffer_.append(character);
    // At 4097 characters the buffer empties and assembly starts afresh.
    if (lineBuffer_.size() > kLineLimit) lineBuffer_.clear();
  }

  // The interpreter sees the partial line after every byte, even an empty one just after CR or LF;
  // readComplete_ is set here and cleared only through setReadComplete.
  if (interpretLine(lineBuffer_, form_, InterpretMode::Receive).readComplete) readComplete_ = true;

  // The prefix tests run on the growing line, so "SE" sets connected_ as soon as those two
  // characters arrive, before the line ends.
  if (lineBuffer_.startsWith(QLatin1String("SE"))) connected_ = true;
  if (lineBuffer_.startsWith(QLatin1String("OK"))) {
    acknowledged_ = true;
    // The rest of a line after "OK" is assembled as a new line.
    lineBuffer_.clear();
  }

  if (gprsReplyTests) gprsReplyTests(lineBuffer_);
}

void Session::handleLinkFailure(const QString& reason) {
  link_->close();
  lineBuffer_.clear();
  // Dialogues compare this count with the one they began with to notice the loss and end.
  ++losses_;
  const QString message = connectionLostMessage(lastPort_, reason);
  form_.Label19.setText(message);
  emit linkLost(message);
}

}  // namespace trakon6
