#include "gprs/gprs_dialogues.h"

#include "form/form.h"
#include "gprs/aprs_is_passcode.h"
#include "gprs/unverified_login_question.h"
#include "serial/session.h"

namespace trakon6 {

GprsDialogues::GprsDialogues(Session& session, QObject* parent)
    : QObject(parent), session_(session) {
  connect(&session_, &Session::linkLost, this, &GprsDialogues::handleLinkLost);
  connect(&session_, &Session::closed, this, &GprsDialogues::handlePortClosed);
}

void GprsDialogues::tabChanged() {
  // The tab that was left is locked while a dialogue runs, so a change comes only at rest.
  if (running_) return;
  if (session_.form().SSTab1.currentIndex() == kGprsSetupPage) {
    enterTab();
  } else {
    leaveTab();
  }
}

void GprsDialogues::leaveModem() {
  if (!running_) leaveTab();
}

bool GprsDialogues::readClicked() {
  if (running_) return false;
  read();
  return true;
}

bool GprsDialogues::writeClicked() {
  if (running_) return false;
  // The fields are taken as they are at the click.
  const Form& form = session_.form();
  const GprsSettings settings{form.Text27.text(), form.Combo17.text(), form.Text25.text(),
                              form.Combo15.text()};
  if (unverifiedLoginQuestion_ && !passcodeBelongsTo(settings.passcode, settings.callsign)) {
    if (!unverifiedLoginQuestion_->sendUnverifiedLogin(settings.callsign)) return false;
    // Another dialogue may have begun while the question was open.
    if (running_) return false;
  }
  write(settings);
  return true;
}

QCoro::Task<> GprsDialogues::enterTab() {
  const DialogueGuard guard(this, session_);
  session_.form().Text24.setText(kStartMessage);
  begin(Dialogue::EnterGprsTab, kRfRadioPage);
  const bool opened = co_await openPort(guard);
  if (!opened) co_return;
  const ModemSteps steps = enterGprsTabSteps();
  const bool sent = co_await send(steps, guard, 0, int(steps.size()));
  if (!sent) co_return;
  // The fields are not emptied: the answer to the query refills them.
  end(Outcome::Succeeded);
}

QCoro::Task<> GprsDialogues::leaveTab() {
  const DialogueGuard guard(this, session_);
  session_.form().TxtDisp.setText(kTrafficAfterLeaving);
  begin(Dialogue::LeaveGprsTab, kGprsSetupPage);
  const bool opened = co_await openPort(guard);
  if (!opened) co_return;
  const ModemSteps steps = leaveGprsTabSteps();
  const bool sent = co_await send(steps, guard, 0, int(steps.size()));
  if (!sent) co_return;
  closePort();
  end(Outcome::Succeeded);
}

QCoro::Task<> GprsDialogues::read() {
  const DialogueGuard guard(this, session_);
  Form& form = session_.form();
  form.Text24.setText(kStartMessage);
  begin(Dialogue::GprsRead, kRfRadioPage);
  // Values shown before are gone, so a modem that reports only some leaves the others empty.
  form.Combo17.setText(QString());
  form.Text27.setText(QString());
  form.Text25.setText(QString());
  form.Combo15.setText(QString());
  form.Text20.setText(QString());
  const bool opened = co_await openPort(guard);
  if (!opened) co_return;
  const ModemSteps steps = gprsReadSteps();
  const bool sent = co_await send(steps, guard, 0, int(steps.size()));
  if (!sent) co_return;
  end(Outcome::Succeeded);
}

QCoro::Task<> GprsDialogues::write(GprsSettings settings) {
  const DialogueGuard guard(this, session_);
  begin(Dialogue::GprsWrite, kRfRadioPage);
  const bool opened = co_await openPort(guard);
  if (!opened) co_return;
  const ModemSteps steps = gprsWriteSteps(settings);
  const ModemSteps query = gprsWriteQuerySteps();
  const int total = int(steps.size() + query.size());
  const bool written = co_await send(steps, guard, 0, total);
  if (!written) co_return;
  // The SSID stays: only the fields that the modem's answer refills are emptied.
  emptyWrittenFields();
  const bool asked = co_await send(query, guard, int(steps.size()), total);
  if (!asked) co_return;
  end(Outcome::Succeeded);
}

void GprsDialogues::begin(Dialogue dialogue, int lockedTab) {
  Form& form = session_.form();
  running_ = dialogue;
  ++currentRun_;
  lockedTab_ = lockedTab;
  form.SSTab1.setTabSelectable(lockedTab, false);
  form.Command6.setEnabled(false);
  form.Command7.setEnabled(false);
}

void GprsDialogues::end(Outcome outcome) {
  if (!running_) return;
  Form& form = session_.form();
  const Dialogue dialogue = *running_;
  running_.reset();
  form.SSTab1.setTabSelectable(lockedTab_, true);
  lockedTab_ = -1;
  form.Command6.setEnabled(true);
  form.Command7.setEnabled(true);
  emit finished(dialogue, DialogueResult{outcome, form.Label19.text()});
}

QCoro::Task<bool> GprsDialogues::openPort(DialogueGuard guard) {
  if (session_.isOpen()) co_return true;
  const quint64 run = currentRun_;
  const bool opened = co_await session_.START();
  if (!guard || !stillRunning(run)) co_return false;
  if (!opened) {
    // START has said in the status label why. The status label is on the other tab: the GPRS
    // display, in view on this one, says it too.
    Form& form = session_.form();
    if (form.SSTab1.currentIndex() == kGprsSetupPage)
      form.Text24.setText(form.Text24.text() + QStringLiteral("\r\n") + form.Label19.text());
    end(Outcome::PortUnavailable);
    co_return false;
  }
  co_return true;
}

QCoro::Task<bool> GprsDialogues::send(ModemSteps steps, DialogueGuard guard, int done, int total) {
  const quint64 run = currentRun_;
  for (const ModemStep& step : steps) {
    if (!step.bytes.isEmpty()) session_.send(step.bytes);
    if (!guard || !stillRunning(run)) co_return false;
    emit progress(*running_, ++done, total);
    // A step without a pause is followed at once by the next one.
    if (step.pause.count() == 0) continue;
    co_await session_.clock().pause(step.pause);
    if (!guard || !stillRunning(run)) co_return false;
  }
  co_return true;
}

bool GprsDialogues::stillRunning(quint64 run) const {
  return running_ && run == currentRun_;
}

void GprsDialogues::closePort() {
  closingPort_ = true;
  if (session_.isOpen()) session_.close();
  closingPort_ = false;
}

void GprsDialogues::handlePortClosed() {
  // Another operation closed the port under the dialogue: it ends now, and its steps end when
  // they resume, sending nothing more.
  if (closingPort_) return;
  end(Outcome::PortClosed);
}

void GprsDialogues::emptyWrittenFields() {
  Form& form = session_.form();
  form.Text27.setText(QString());
  form.Text25.setText(QString());
  form.Combo15.setText(QString());
  form.Text20.setText(QString());
}

void GprsDialogues::handleLinkLost() {
  // The session has closed the port and said so; the dialogue ends at its next resume.
  end(Outcome::LinkLost);
}

}  // namespace trakon6
