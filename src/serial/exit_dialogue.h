#pragma once
// "Exit" (button Command3): opens the port, asks whether to leave, and on Yes tells the tracker
// "EXIT" twice before the program ends. Closing the window instead only closes the port
// (Session::unload).

#include <chrono>

#include <qcoro/qcorotask.h>
#include <QObject>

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

  ExitDialogue(Session& session, ExitQuestion& question, QObject* parent = nullptr);

 public slots:
  // The click of Command3.
  void click();

 signals:
  // Yes was answered and "EXIT" sent: end the program now.
  void endRequested();

 private:
  QCoro::Task<> handleClick();

  Session& session_;
  ExitQuestion& question_;
};

}  // namespace trakon6
