#include "transfer/write_config.h"

#include "form/form.h"
#include "serial/dialogue_guard.h"
#include "serial/port_settings.h"
#include "serial/session.h"
#include "transfer/write_sequence.h"

namespace trakon6 {

namespace {

const QString kWriting = QStringLiteral("Writing ...... ");
const QString kSuccessful = QStringLiteral("Write successful !");
const QString kFailure = QStringLiteral("Write failure , Please try again !");

}  // namespace

WriteConfig::WriteConfig(Session& session, QObject* parent) : QObject(parent), session_(session) {
  connect(&session_, &Session::linkLost, this, &WriteConfig::handleLinkLost);
  connect(&session_, &Session::closed, this, &WriteConfig::handlePortClosed);
}

void WriteConfig::click() {
  if (running_) return;
  handleClick();
}

QCoro::Task<> WriteConfig::handleClick() {
  const DialogueGuard guard(this, session_);
  Form& form = session_.form();
  running_ = true;
  const quint64 run = ++currentRun_;
  form.Command1.setEnabled(false);
  form.Command2.setEnabled(false);

  // Every check first: a refused write sends nothing and leaves the port alone.
  const WriteSequence sequence = writeSequence(form);
  if (!sequence.ok()) {
    form.Label19.setText(sequence.refusal);
    endWrite(Outcome::Refused);
    co_return;
  }
  emit started();

  // The port shown in the selector, fixed up and stored as Read Config does, and opened with the
  // settings Read Config stores; the first line goes out at once.
  session_.choosePort(storeChosenPort(form, session_.settings()));
  if (!session_.openStoredPort()) {
    // The status label says why.
    endWrite(Outcome::PortUnavailable);
    co_return;
  }

  form.Label19.setText(kWriting);
  // Only an OK that answers this write counts, not one left from an earlier dialogue; and no
  // line left in the buffer (the last line of a loaded file) may hide it or take its letters.
  session_.setAcknowledged(false);
  session_.lineBuffer().clear();
  const int rows = int(sequence.rows.size());
  emit progress(0, rows);
  for (int done = 0; done < rows; ++done) {
    const WriteRow& row = sequence.rows[done];
    for (const QByteArray& piece : row.pieces) session_.send(piece);
    if (row.trafficDisplay) form.TxtDisp.setText(*row.trafficDisplay);
    emit progress(done + 1, rows);
    if (row.pause > std::chrono::milliseconds::zero()) {
      co_await session_.clock().pause(row.pause);
      // Ended meanwhile: the window closed, the link was lost, or another operation closed
      // the port (then nothing more may be sent: the port may be someone else's now).
      if (!guard || run != currentRun_ || !running_) co_return;
    }
  }

  if (session_.acknowledged()) {
    form.Label19.setText(kSuccessful);
    session_.setAcknowledged(false);
    endWrite(Outcome::Succeeded);
  } else {
    form.Label19.setText(kFailure);
    endWrite(Outcome::NoAnswer);
  }
}

void WriteConfig::endWrite(Outcome outcome) {
  if (!running_) return;
  running_ = false;
  Form& form = session_.form();
  form.Command1.setEnabled(true);
  form.Command2.setEnabled(true);
  if (outcome != Outcome::Refused) {
    if (session_.isOpen()) {
      closingPort_ = true;
      session_.close();
      closingPort_ = false;
    }
    session_.lineBuffer().clear();
  }
  lastResult_ = DialogueResult{outcome, form.Label19.text()};
  emit finished(*lastResult_);
}

void WriteConfig::handlePortClosed() {
  if (!running_ || closingPort_) return;
  ++currentRun_;
  endWrite(Outcome::PortClosed);
}

void WriteConfig::handleLinkLost() {
  // The session has closed the port and said so in the status label; the write ends at once,
  // and its coroutine stops when it next resumes.
  if (running_) endWrite(Outcome::LinkLost);
}

}  // namespace trakon6
