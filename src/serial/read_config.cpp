#include "serial/read_config.h"

#include "config/line_pieces.h"
#include "form/form.h"
#include "serial/port_settings.h"
#include "serial/session.h"

namespace trakon6 {

namespace {

const QString kIdleCaption = QStringLiteral("Read Config");
const QString kStopCaption = QStringLiteral("Stop");
const QString kLineBreak = QStringLiteral("\r\n");
const QByteArray kHandshake = QByteArrayLiteral("\r\nSETUP\r\n");
const QByteArray kDumpRequest = QByteArrayLiteral("\r\nDISP\r\n");
const QString kConnectionFails = QStringLiteral("Connection fails");
const QString kConnected = QStringLiteral("Connection is successful");
const QString kReadError = QStringLiteral("Read Error..Again  try  read..........");
const QString kReadSuccessfully = QStringLiteral("Read successfully");

QString attemptMessage(int n) {
  return QStringLiteral("Please restart Trakon6......Connection ") + QString::number(n) +
         QStringLiteral("/30Times......");
}

}  // namespace

ReadConfig::ReadConfig(Session& session, QObject* parent) : QObject(parent), session_(session) {
  connect(&session_, &Session::linkLost, this, &ReadConfig::handleLinkLost);
  connect(&session_, &Session::closed, this, &ReadConfig::handlePortClosed);
}

void ReadConfig::click() {
  handleClick();
}

QCoro::Task<> ReadConfig::handleClick() {
  const DialogueGuard guard(this, session_);
  Form& form = session_.form();

  resetFields();
  ++clicksSettling_;
  co_await session_.clock().pause(kSettle);
  // The window may have closed meanwhile: then nothing more happens.
  if (!guard.alive() || session_.unloaded()) co_return;
  --clicksSettling_;

  if (session_.isOpen()) {
    // A read is running further on, inside one of its pauses: this click stops it. The read
    // ends when it next looks at the caption.
    stopRequested_ = true;
    form.Command1.setText(kIdleCaption);
    closePort();
    form.Command1.setEnabled(true);
    clickSettled_.resumeAll();
    co_return;
  }

  // A read whose port another operation closed is superseded by this one.
  const quint64 run = ++currentRun_;
  running_ = true;
  stopRequested_ = false;
  emit started();
  form.Command1.setText(kStopCaption);
  form.Command2.setEnabled(false);
  clickSettled_.resumeAll();

  session_.choosePort(storeChosenPort(form, session_.settings()));
  const bool opened = co_await session_.START();
  if (!guard) co_return;
  const bool goOn = co_await settle(guard, run);
  if (!goOn) co_return;
  if (!opened) {
    // START has said in the status label why; back to idle.
    form.Command1.setEnabled(true);
    form.Command1.setText(kIdleCaption);
    endRead(Outcome::PortUnavailable);
    co_return;
  }

  // Handshake. The flag is looked at after the next command has gone out, so a tracker that
  // answers the first "SETUP" at once still gets a second one.
  for (int n = 1;; ++n) {
    form.Label19.setText(attemptMessage(n));
    emit progress(Handshake, n, kHandshakeAttempts);
    if (session_.isOpen()) session_.send(kHandshake);
    if (!guard) co_return;
    if (n == kHandshakeAttempts) {
      appendStatus(kLineBreak + kConnectionFails);
      closeRead();
      endRead(Outcome::NoAnswer);
      co_return;
    }
    if (stopRequested()) {
      // The stop has already closed the port and restored the button.
      appendStatus(kLineBreak + kConnectionFails);
      endRead(Outcome::Stopped);
      co_return;
    }
    if (session_.connected()) break;
    const bool next = co_await pauseFor(kHandshakeInterval, guard, run);
    if (!next) co_return;
  }

  // Dump request.
  form.Label19.setText(kConnected + kLineBreak);
  session_.setReadComplete(false);
  bool succeeded = false;
  for (int m = 1; m <= kDumpRequests; ++m) {
    if (stopRequested()) {
      endRead(Outcome::Stopped);
      co_return;
    }
    emit progress(Request, m, kDumpRequests);
    session_.send(kDumpRequest);
    if (!guard) co_return;
    const bool answered = co_await pauseFor(kRequestInterval, guard, run);
    if (!answered) co_return;
    if (session_.readComplete()) {
      form.Label19.setText(kReadSuccessfully);
      form.Command2.setEnabled(true);
      succeeded = true;
      break;
    }
    appendStatus(kReadError);
  }

  // The rest of the dump arrives in this pause and still reaches the fields.
  session_.setConnected(false);
  const bool closing = co_await pauseFor(kDumpTail, guard, run);
  if (!closing) co_return;
  closeRead();
  endRead(succeeded ? Outcome::Succeeded : Outcome::Incomplete);
}

void ReadConfig::resetFields() {
  Form& form = session_.form();
  setRowValues(form, configurationLines(), RowValues::AfterReset);
  form.Command1.setEnabled(true);
  session_.setReadComplete(false);
  form.TxtDisp.setText(QString());
  session_.setConnected(false);
}

QCoro::Task<bool> ReadConfig::pauseFor(std::chrono::milliseconds duration, DialogueGuard guard,
                                       quint64 run) {
  co_await session_.clock().pause(duration);
  if (!guard) co_return false;
  const bool goOn = co_await settle(guard, run);
  co_return goOn;
}

QCoro::Task<bool> ReadConfig::settle(DialogueGuard guard, quint64 run) {
  while (clicksSettling_ > 0) {
    co_await clickSettled_.wait();
    if (!guard) co_return false;
  }
  co_return run == currentRun_;
}

bool ReadConfig::stopRequested() const {
  return stopRequested_;
}

void ReadConfig::appendStatus(const QString& text) {
  CaptionField& status = session_.form().Label19;
  status.setText(status.text() + text);
}

void ReadConfig::closePort() {
  closingPort_ = true;
  session_.close();
  closingPort_ = false;
}

void ReadConfig::closeRead() {
  Form& form = session_.form();
  if (session_.isOpen()) closePort();
  form.Command1.setEnabled(true);
  form.Command1.setText(kIdleCaption);
  session_.lineBuffer().clear();
}

void ReadConfig::endRead(Outcome outcome) {
  if (!running_) return;
  running_ = false;
  lastResult_ = DialogueResult{outcome, session_.form().Label19.text()};
  emit finished(*lastResult_);
}

void ReadConfig::handleLinkLost() {
  if (!running_) return;
  // The session has closed the port and said so; the read ends at its next resume.
  Form& form = session_.form();
  form.Command1.setText(kIdleCaption);
  form.Command1.setEnabled(true);
  endRead(Outcome::LinkLost);
}

void ReadConfig::handlePortClosed() {
  if (!running_ || closingPort_) return;
  // Another operation closed the port (Exit answered No, the window closing): the read ends now
  // as a finished read does, and the suspended steps end when they resume.
  ++currentRun_;
  Form& form = session_.form();
  form.Command1.setEnabled(true);
  form.Command1.setText(kIdleCaption);
  session_.lineBuffer().clear();
  endRead(Outcome::PortClosed);
}

}  // namespace trakon6
