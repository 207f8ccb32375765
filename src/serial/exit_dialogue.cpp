#include "serial/exit_dialogue.h"

#include "serial/dialogue_guard.h"
#include "serial/session.h"

namespace trakon6 {

namespace {

const QByteArray kExit = QByteArrayLiteral("EXIT");

}  // namespace

ExitDialogue::ExitDialogue(Session& session, ExitQuestion& question, QObject* parent)
    : QObject(parent), session_(session), question_(question) {}

void ExitDialogue::click() {
  handleClick();
}

QCoro::Task<> ExitDialogue::handleClick() {
  // Only the owner's life and the window matter here: a lost link must not keep the user from
  // leaving.
  const DialogueGuard guard(this, session_);

  // When the port cannot be opened the status label says why, and the question is still asked.
  co_await session_.START();
  if (!guard.alive() || session_.unloaded()) co_return;
  const bool leave = question_.confirmExit();
  if (!guard.alive()) co_return;
  if (!leave) {
    session_.close();
    co_return;
  }

  session_.reopen();
  co_await session_.clock().pause(kCommandPause);
  if (!guard.alive()) co_return;
  session_.send(kExit);
  co_await session_.clock().pause(kCommandPause);
  if (!guard.alive()) co_return;
  session_.send(kExit);
  session_.close();
  emit endRequested();
}

}  // namespace trakon6
