#pragma once
// The dialogues of the "GPRS SETUP" tab: the switch into the tab (port opened, tracker switched
// to its modem, the modem's settings queried) and back out (tracker switched back, port
// closed), "Read" (button Command6) and "Save and Write" (button Command7). None of them waits
// for an answer: the modem's replies reach the fields through the receive path while they
// pause, and later.
//
// Only one of them runs at a time, so no two interleave on the port: while one runs, both GPRS
// buttons are disabled and the other tab cannot be chosen. A port that cannot be opened ends
// the dialogue with START's message (in the status label, and in the GPRS display while that
// tab is shown), back at rest.

#include <optional>

#include <qcoro/qcorotask.h>
#include <QObject>

#include "gprs/modem_commands.h"
#include "serial/dialogue_guard.h"
#include "serial/dialogue_result.h"

namespace trakon6 {

class Session;
class UnverifiedLoginQuestion;

class GprsDialogues : public QObject {
  Q_OBJECT
 public:
  static inline const QString kStartMessage = QStringLiteral("Start read......");
  static inline const QString kTrafficAfterLeaving = QStringLiteral("first");

  explicit GprsDialogues(Session& session, QObject* parent = nullptr);

  // The dialogue that runs now, if any.
  const std::optional<Dialogue>& running() const { return running_; }

  // From now on "Save and Write" asks `question` before it stores a passcode that does not
  // belong to the callsign; on No it sends nothing and changes nothing. Null: it asks nothing.
  void setUnverifiedLoginQuestion(UnverifiedLoginQuestion* question) {
    unverifiedLoginQuestion_ = question;
  }

 public slots:
  // The tab control now shows the other tab.
  void tabChanged();
  // Sends what leaving the "GPRS SETUP" tab sends, whichever tab is shown: the tracker leaves
  // its modem, and the port closes.
  void leaveModem();
  // The click of Command6 "Read". False when no read began (another dialogue runs).
  bool readClicked();
  // The click of Command7 "Save and Write", with the fields as they are now. False when no
  // write began: another dialogue runs, or the unverified login was not confirmed.
  bool writeClicked();

 signals:
  // `done` of `steps` commands of the running dialogue have been sent.
  void progress(trakon6::Dialogue dialogue, int done, int steps);
  void finished(trakon6::Dialogue dialogue, const trakon6::DialogueResult& result);

 private:
  QCoro::Task<> enterTab();
  QCoro::Task<> leaveTab();
  QCoro::Task<> read();
  QCoro::Task<> write(GprsSettings settings);

  // The dialogue begins: the GPRS buttons are disabled and `lockedTab` cannot be chosen.
  void begin(Dialogue dialogue, int lockedTab);
  // The dialogue ends: buttons and tabs are as before it began.
  void end(Outcome outcome);
  // Opens the port with START unless it is open. False when the dialogue has ended.
  QCoro::Task<bool> openPort(DialogueGuard guard);
  // Sends the steps with their pauses; `done` counts the steps sent of `total` for the
  // progress. False when the dialogue has ended meanwhile (owner gone, link lost).
  QCoro::Task<bool> send(ModemSteps steps, DialogueGuard guard, int done, int total);
  // The dialogue begun as run `run` is still the one that runs.
  bool stillRunning(quint64 run) const;
  void closePort();
  void emptyWrittenFields();
  void handleLinkLost();
  void handlePortClosed();

  Session& session_;
  std::optional<Dialogue> running_;
  quint64 currentRun_ = 0;
  bool closingPort_ = false;  // the dialogue closes the port itself
  int lockedTab_ = -1;
  UnverifiedLoginQuestion* unverifiedLoginQuestion_ = nullptr;
};

}  // namespace trakon6
