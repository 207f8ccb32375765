#pragma once
// What a dialogue looks at after every await: is the object that runs it still there, is the
// window still open, and is the link it began on still the same (not lost meanwhile)? A dialogue
// that finds any of them gone ends at once, touching nothing and sending nothing.

#include <QObject>
#include <QPointer>

#include "serial/session.h"

namespace trakon6 {

class DialogueGuard {
 public:
  DialogueGuard(QObject* owner, Session& session)
      : owner_(owner), session_(&session), losses_(session.losses()) {}

  // The owner and the session still exist.
  bool alive() const { return owner_ && session_; }
  // Alive, the window still open, and the link not lost since the dialogue began.
  bool holds() const { return alive() && !session_->unloaded() && session_->losses() == losses_; }
  explicit operator bool() const { return holds(); }

 private:
  QPointer<QObject> owner_;
  QPointer<Session> session_;
  quint64 losses_;
};

}  // namespace trakon6
