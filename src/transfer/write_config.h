#pragma once
// "Write Config" (button Command2): checks the fields, opens the port, sends the configuration
// lines paced by the clock, and reports whether the tracker acknowledged them with OK. A check
// that fails refuses the write before the first byte, so the tracker is never left half written.

#include <chrono>
#include <optional>

#include <qcoro/qcorotask.h>
#include <QObject>

#include "serial/dialogue_result.h"

namespace trakon6 {

class Session;

class WriteConfig : public QObject {
  Q_OBJECT
 public:
  explicit WriteConfig(Session& session, QObject* parent = nullptr);

  // A write is between its start and its end.
  bool isRunning() const { return running_; }
  // How the last write ended; nothing while none has ended yet.
  const std::optional<DialogueResult>& lastResult() const { return lastResult_; }

 public slots:
  // The click of Command2.
  void click();

 signals:
  // The checks have passed and the write begins: the fields hold what it sends.
  void started();
  // `done` of the `rows` of the sequence (the opening empty line first) have been sent.
  void progress(int done, int rows);
  // The write ended: "Write successful !" (Succeeded), "Write failure , Please try again !"
  // (NoAnswer), a check's text with nothing sent (Refused), the port could not be opened, the
  // port stopped working (LinkLost), or another operation closed it (PortClosed).
  void finished(const trakon6::DialogueResult& result);

 private:
  QCoro::Task<> handleClick();
  // Back to idle: both buttons enabled, the port closed, the line buffer emptied.
  void endWrite(Outcome outcome);
  void handleLinkLost();
  // Another operation closed the port under the write: it ends at once, sending nothing more.
  void handlePortClosed();

  Session& session_;
  bool running_ = false;
  bool closingPort_ = false;  // the write closes the port itself
  quint64 currentRun_ = 0;
  std::optional<DialogueResult> lastResult_;
};

}  // namespace trakon6
