#include "serial/exit_dialogue.h"

#include "form/form.h"
#include "serial/dialogue_guard.h"
#include "serial/session.h"

namespace trakon6 {

namespace {

const QByteArray kExit = QByteArrayLiteral("EXIT");
// The result once the program's objects are gone (the window closed for good).
const DialogueResult kGone{Outcome::Stopped, QString()};

}  // namespace

ExitDialogue::ExitDialogue(Session& session, ExitQuestion& question, QObject* parent)
    : QObject(parent), session_(session), question_(question) {}

void ExitDialogue::click() {
  run();
}

QCoro::Task<DialogueResult> ExitDialogue::run() {
  if (running_) co_return DialogueResult{Outcome::Refused, QString()};
  // Only the owner's life and the window matter here: a lost link must not keep the user from
  // leaving.
  const DialogueGuard guard(this, session_);
  running_ = true;

  // When the port cannot be opened the status label says why, and the question is still asked.
  co_await session_.START();
  if (!guard.alive()) co_return kGone;
  if (session_.unloaded()) co_return ended(Outcome::Stopped);
  const bool leave = question_.confirmExit();
  if (!guard.alive()) co_return kGone;
  if (!leave) {
    session_.close();
    co_return ended(Outcome::Stopped);
  }

  session_.reopen();
  const DialogueResult sent = co_await sendExit();
  co_return sent;
}

QCoro::Task<DialogueResult> ExitDialogue::runDuring(ConversationEnd endConversation) {
  if (running_) co_return DialogueResult{Outcome::Refused, QString()};
  const DialogueGuard guard(this, session_);
  running_ = true;

  // The running conversation goes on while the question is open, on a port Exit leaves alone.
  const bool leave = question_.confirmExit();
  if (!guard.alive()) co_return kGone;
  if (session_.unloaded() || !leave) co_return ended(Outcome::Stopped);
  const bool reachable = co_await endConversation();
  if (!guard.alive()) co_return kGone;
  if (session_.unloaded()) co_return ended(Outcome::Stopped);
  if (reachable) co_await session_.START();
  if (!guard.alive()) co_return kGone;
  if (session_.unloaded()) co_return ended(Outcome::Stopped);
  const DialogueResult sent = co_await sendExit();
  co_return sent;
}

QCoro::Task<DialogueResult> ExitDialogue::sendExit() {
  const DialogueGuard guard(this, session_);
  co_await session_.clock().pause(kCommandPause);
  if (!guard.alive()) co_return kGone;
  session_.send(kExit);
  co_await session_.clock().pause(kCommandPause);
  if (!guard.alive()) co_return kGone;
  session_.send(kExit);
  session_.close();
  const DialogueResult result = ended(Outcome::Succeeded);
  emit endRequested();
  co_return result;
}

DialogueResult ExitDialogue::ended(Outcome outcome) {
  running_ = false;
  return DialogueResult{outcome, session_.form().Label19.text()};
}

}  // namespace trakon6
