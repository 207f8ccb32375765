#pragma once
// "Read Config" (button Command1): clears the fields, stores the port settings, opens the port,
// repeats the handshake "SETUP" until the tracker answers, asks for the dump with "DISP", and
// closes the port. While a read runs the button says "Stop", and a second click stops it.
// The tracker's lines reach the fields through the session's receive path during the pauses.

#include <chrono>
#include <optional>

#include <qcoro/qcorotask.h>
#include <QObject>

#include "serial/dialogue_guard.h"
#include "serial/dialogue_result.h"
#include "serial/wait_list.h"

namespace trakon6 {

class Session;

class ReadConfig : public QObject {
  Q_OBJECT
 public:
  enum Stage { Handshake, Request };
  Q_ENUM(Stage)
  static constexpr int kHandshakeAttempts = 30;
  static constexpr int kDumpRequests = 5;
  static constexpr auto kSettle = std::chrono::milliseconds(100);
  static constexpr auto kHandshakeInterval = std::chrono::milliseconds(500);
  static constexpr auto kRequestInterval = std::chrono::milliseconds(500);
  static constexpr auto kDumpTail = std::chrono::milliseconds(500);

  // The chosen port is stored in the session's port settings file for the next run, and opened.
  explicit ReadConfig(Session& session, QObject* parent = nullptr);

  // A read is between its start and its end.
  bool isRunning() const { return running_; }
  // How the last read ended; nothing while none has ended yet.
  const std::optional<DialogueResult>& lastResult() const { return lastResult_; }

 public slots:
  // The click of Command1: starts a read, or stops the running one.
  void click();

 signals:
  void started();
  // Handshake attempt n of 30, then dump request m of 5.
  void progress(trakon6::ReadConfig::Stage stage, int attempt, int attempts);
  // The read ended: with "Read successfully" (Succeeded), or not: the port could not be opened,
  // 30 handshakes went unanswered (NoAnswer), 5 dump requests brought no version or PTT delay
  // line (Incomplete), a second click stopped it, or the port stopped working (LinkLost).
  void finished(const trakon6::DialogueResult& result);

 private:
  QCoro::Task<> handleClick();
  void resetFields();
  // Pauses, then waits while another click is still in its first steps: in the window's own
  // terms that click runs to its decision before the interrupted pause ends. False when the
  // read must end without another step: owner gone, link lost, or a newer read took over.
  QCoro::Task<bool> pauseFor(std::chrono::milliseconds duration, DialogueGuard guard, quint64 run);
  QCoro::Task<bool> settle(DialogueGuard guard, quint64 run);
  bool stopRequested() const;
  void appendStatus(const QString& text);
  void closeRead();
  void endRead(Outcome outcome);
  void handleLinkLost();
  void handlePortClosed();
  void closePort();

  Session& session_;
  bool running_ = false;
  std::optional<DialogueResult> lastResult_;
  quint64 currentRun_ = 0;
  int clicksSettling_ = 0;
  bool closingPort_ = false;    // the read closes the port itself
  bool stopRequested_ = false;  // a click has stopped the running read
  WaitList clickSettled_;
};

}  // namespace trakon6
