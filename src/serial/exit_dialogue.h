#pragma once
// "Exit" (button Command3): opens the port, asks whether to leave, and on Yes tells the tracker
// "EXIT" twice before the program ends. Closing the window instead only closes the port
// (Session::unload).
//
// While another conversation holds the port, Exit asks without touching it: No leaves that
// conversation running untouched; Yes first ends it (as a closed port ends it), then opens the
// port and sends "EXIT" twice.

#include <chrono>
#include <functional>

#include <qcoro/qcorotask.h>
#include <QObject>

#include "serial/dialogue_result.h"

namespace trakon6 {

class Session;

// The question Exit asks. The window shows "Are you EXIT) ?" titled "Vostra", with a question
// icon and the buttons Yes and No, No being the default.
class ExitQuestion {
 public:
  virtual ~ExitQuestion() = default;
  // True for Yes.
  virtual bool confirmExit() = 0;
};

class ExitDialogue : public QObject {
  Q_OBJECT
 public:
  static constexpr auto kCommandPause = std::chrono::milliseconds(200);
  // Ends the conversation that holds the port (and leaves the modem's mode, if it is on); false
  // when the tracker cannot be reached any more.
  using ConversationEnd = std::function<QCoro::Task<bool>()>;

  ExitDialogue(Session& session, ExitQuestion& question, QObject* parent = nullptr);

  // Asking or sending: from the click to the end.
  bool isRunning() const { return running_; }

  // Exit at rest. Succeeded once "EXIT" has gone out twice (then `endRequested` has come);
  // Stopped when the answer was No.
  QCoro::Task<DialogueResult> run();
  // Exit while a conversation holds the port, which `endConversation` ends on Yes.
  QCoro::Task<DialogueResult> runDuring(ConversationEnd endConversation);

 public slots:
  // The click of Command3: Exit at rest.
  void click();

 signals:
  // Yes was answered and "EXIT" sent: end the program now.
  void endRequested();

 private:
  // After Yes: the pauses and the two "EXIT" commands on the open port, then the port closes.
  QCoro::Task<DialogueResult> sendExit();
  DialogueResult ended(Outcome outcome);

  Session& session_;
  ExitQuestion& question_;
  bool running_ = false;
};

}  // namespace trakon6
