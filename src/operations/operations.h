#pragma once
// One tracker as the program drives it: the form's fields, the session on the tracker's port,
// and every operation of the window, one awaitable method each. The window binds its buttons
// and its tab control to these methods (one table, in the constructor); each trakon6ctl
// subcommand, the benchmarks and the tests call them; a fleet has one of these per port.
//
// One conversation at a time: while one holds the port (Read Config, Write Config with its
// read-back, a GPRS dialogue, a switch of tab, Exit's sending), no other operation starts
// talking on it. An operation that would ends at once as Busy, and the window's controls that
// would start one are held (dimmed) until the conversation ends. "Read Config" stays the read's
// Stop meanwhile; Exit asks without touching the port and, on Yes, ends the conversation first.

#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>
#include <QObject>
#include <QString>

#include "gprs/aprs_is_login_test.h"
#include "gprs/modem_commands.h"
#include "serial/dialogue_result.h"
#include "serial/wait_list.h"
#include "transfer/carried_values.h"
#include "transfer/setup_file_operations.h"

namespace trakon6 {

class AprsIsLoginTest;
class Clock;
class ExitDialogue;
class ExitQuestion;
class FilePicker;
class Form;
class GprsDialogues;
class Link;
class PortSettings;
class ReadConfig;
class Session;
class TrackerDifferences;
class WriteConfig;
class WriteVerification;

class Operations : public QObject {
  Q_OBJECT
 public:
  // The form and the stored port settings must outlive this object; the link becomes its own.
  Operations(Form& form, std::unique_ptr<Link> link, const PortSettings& settings, Clock& clock,
             QObject* parent = nullptr);
  ~Operations() override;

  // ---- The operations. Each ends with how it went, the status text the user was shown. ----

  // "Read Config": the tracker's configuration into the fields. Ends Stopped after stopRead().
  QCoro::Task<DialogueResult> read();
  // "Read Config" pressed again while a read runs: stops it.
  void stopRead();
  // "Write Config", whether or not the button is enabled (a setup file or the user's own
  // values name what to write). With `verify`, the tracker is read back afterwards and
  // compared: Succeeded for "Write verified", Differs, or the read-back's failure.
  QCoro::Task<DialogueResult> write(bool verify);
  // "Load file" and "Save to file" with the file `path` in place of the file dialog.
  QCoro::Task<DialogueResult> loadFile(const QString& path);
  QCoro::Task<DialogueResult> saveFile(const QString& path);
  // "Load Default": the factory set into the fields.
  QCoro::Task<DialogueResult> loadDefault();
  // Choosing the "GPRS SETUP" tab (the tracker switches to its modem, which reports its
  // settings) and the "RF RADIO" tab again.
  QCoro::Task<DialogueResult> enterGprsTab();
  QCoro::Task<DialogueResult> leaveGprsTab();
  // "Read" on the "GPRS SETUP" tab.
  QCoro::Task<DialogueResult> gprsRead();
  // "Save and Write" on the "GPRS SETUP" tab with `login` in the GPRS fields, then the check
  // that the modem shows what was written (its verdict also in the GPRS display): Succeeded,
  // NoAnswer or Differs.
  QCoro::Task<DialogueResult> gprsWrite(const GprsSettings& login);
  // "Exit": the question, and on Yes "EXIT" to the tracker; Succeeded once the program is to
  // end (`endRequested` has come), Stopped on No.
  QCoro::Task<DialogueResult> exit();
  // "Test" on the "GPRS SETUP" tab: logs in to the chosen server with the login of the GPRS
  // fields, as the modem would, and tells the verdict in the GPRS display.
  QCoro::Task<DialogueResult> testLogin();

  // The conversation that holds the port now, if any.
  const std::optional<Dialogue>& conversation() const { return conversation_; }
  // The "GPRS SETUP" tab is shown: the tracker listens to its modem, not to configuration lines.
  bool inModemMode() const;

  // ---- Settings and seams ----

  // The seams that need a window, given once it exists: the file dialog of "Load file" and
  // "Save to file", whose dialogs start in `programFolder`, and the question "Exit" asks. Until
  // then those buttons do nothing.
  void setFilePicker(FilePicker* picker, const QString& programFolder);
  void setExitQuestion(ExitQuestion* question);
  // The folder whose files the load and save of a named file are told relative to.
  void setProgramFolder(const QString& folder) { programFolder_ = folder; }

  // The window is closing: the port closes, nothing is sent.
  void unload();

  // Every successful Read Config keeps what it read as a setup file in `folder` (ReadBackups);
  // empty: nothing is kept.
  void setBackupFolder(const QString& folder) { backupFolder_ = folder; }
  const QString& backupFolder() const { return backupFolder_; }
  // Whether "Write Config" pressed in the window reads back and compares (the Verify box).
  void setVerifyAfterWrite(bool on) { verifyAfterWrite_ = on; }
  bool verifiesAfterWrite() const { return verifyAfterWrite_; }
  void setAprsIsPort(quint16 port) { aprsIsPort_ = port; }

  // ---- What the operations leave to look at ----

  Form& form() const { return form_; }
  Session& session() const { return *session_; }
  ReadConfig& readConfig() const { return *readConfig_; }
  WriteConfig& writeConfig() const { return *writeConfig_; }
  GprsDialogues& gprsDialogues() const { return *gprsDialogues_; }
  WriteVerification& writeVerification() const { return *writeVerification_; }
  // The fields whose value differs from what the tracker holds, known after a successful read
  // or write.
  TrackerDifferences& trackerDifferences() const { return *trackerDifferences_; }
  AprsIsLoginTest& loginTest() const { return *loginTest_; }

 public slots:
  // The "Test" button: testLogin(), its end told by `finished`.
  void testAprsIsLogin();

 signals:
  // A dialogue has come `done` of `steps` on its way (Read Config: handshake attempts, then dump
  // requests; Write Config: rows sent; the GPRS dialogues: commands sent).
  void progress(trakon6::Dialogue dialogue, int done, int steps);
  // Every operation's end, however it was started.
  void finished(trakon6::Dialogue dialogue, const trakon6::DialogueResult& result);
  // "Exit" was answered Yes and "EXIT" sent: the program ends now.
  void endRequested();
  // Something the user should know that no dialogue's status text says (the port settings file
  // could not keep the chosen port).
  void warning(const QString& message);

 private:
  // The window's buttons and tab control, each bound to its operation.
  void bindControls();
  void readButtonPressed();
  void writeButtonPressed();
  void gprsWriteButtonPressed();
  // "Save and Write" with the fields as they are, then the check of the modem's answer.
  QCoro::Task<DialogueResult> writeLoginInFields();
  void tabChanged();

  // Runs the conversation `dialogue`, begun by `start` (false when it did not begin), and
  // resumes once it has ended; Busy at once while another holds the port.
  QCoro::Task<DialogueResult> converse(Dialogue dialogue, std::function<bool()> start);
  // An operation that does not talk to the tracker, told through `finished` like the others.
  DialogueResult tell(Dialogue dialogue, const DialogueResult& result);
  // A conversation has ended: the port is free again, and `finished` tells it.
  void conversationEnded(Dialogue dialogue, const DialogueResult& result);
  // Holds the controls that would start a conversation, or lets them go.
  void updateHolds();
  // Exit's Yes during a conversation: ends it and leaves the modem's mode.
  QCoro::Task<bool> endConversation();
  DialogueResult loadWith(FilePicker& picker);
  DialogueResult saveWith(FilePicker& picker);

  void readEnded(const DialogueResult& result);
  void writeEnded(const DialogueResult& result);
  void verificationEnded(const DialogueResult& result);
  void showInGprsDisplay(const QString& text);

  Form& form_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<ReadConfig> readConfig_;
  std::unique_ptr<WriteConfig> writeConfig_;
  std::unique_ptr<GprsDialogues> gprsDialogues_;
  std::unique_ptr<ExitDialogue> exitDialogue_;
  FilePicker* filePicker_ = nullptr;
  QString programFolder_;

  std::optional<Dialogue> conversation_;
  WaitList operationEnded_;  // those who await an operation's end
  WaitList loginEnded_;      // those who await the login test's end
  quint64 loginTestsEnded_ = 0;
  QString backupFolder_;
  bool verifyAfterWrite_ = false;
  bool verifyingThisWrite_ = false;
  CarriedValues written_;  // what the running or last write sends
  std::unique_ptr<WriteVerification> writeVerification_;
  std::unique_ptr<TrackerDifferences> trackerDifferences_;
  std::unique_ptr<AprsIsLoginTest> loginTest_;
  LoginTestResult lastLoginTest_;
  quint16 aprsIsPort_;
};

}  // namespace trakon6
