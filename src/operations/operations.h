#pragma once
// One tracker as the program drives it: the form's fields, the session on the tracker's port,
// and every operation behind the form's buttons, each bound to its button. The window, each
// trakon6ctl subcommand and the dialogue tests work through one of these; a fleet has one per
// port.

#include <memory>

#include <QObject>
#include <QString>

#include "serial/dialogue_result.h"
#include "transfer/carried_values.h"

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
struct LoginTestResult;

class Operations : public QObject {
  Q_OBJECT
 public:
  // The form and the stored port settings must outlive this object; the link becomes its own.
  Operations(Form& form, std::unique_ptr<Link> link, const PortSettings& settings, Clock& clock,
             QObject* parent = nullptr);
  ~Operations() override;

  // The seams that need a window, given once it exists: the file dialog of "Load file" and
  // "Save to file", whose dialogs start in `programFolder`, and the question "Exit" asks. Until
  // then those buttons do nothing.
  void setFilePicker(FilePicker* picker, const QString& programFolder);
  void setExitQuestion(ExitQuestion* question);

  Form& form() const { return form_; }
  Session& session() const { return *session_; }
  ReadConfig& readConfig() const { return *readConfig_; }
  WriteConfig& writeConfig() const { return *writeConfig_; }
  GprsDialogues& gprsDialogues() const { return *gprsDialogues_; }

  // The window is closing: the port closes, nothing is sent.
  void unload();

  // What guards a write beyond the window's own steps; each is off until asked for.
  //
  // Every successful Read Config keeps what it read as a setup file in `folder` (ReadBackups);
  // empty: nothing is kept.
  void setBackupFolder(const QString& folder) { backupFolder_ = folder; }
  const QString& backupFolder() const { return backupFolder_; }
  // After "Write successful !" the tracker is read back and compared with what was written;
  // Write Config's `finished` then comes after the comparison, with its outcome: Succeeded for
  // "Write verified", Differs, or the read-back's failure.
  void setVerifyAfterWrite(bool on) { verifyAfterWrite_ = on; }
  bool verifiesAfterWrite() const { return verifyAfterWrite_; }
  WriteVerification& writeVerification() const { return *writeVerification_; }
  // The fields whose value differs from what the tracker holds, known after a successful read
  // or write.
  TrackerDifferences& trackerDifferences() const { return *trackerDifferences_; }
  // The APRS-IS login test of the "GPRS SETUP" tab, on the APRS-IS port unless a test names
  // another.
  AprsIsLoginTest& loginTest() const { return *loginTest_; }
  void setAprsIsPort(quint16 port) { aprsIsPort_ = port; }

 public slots:
  // "Test" on the "GPRS SETUP" tab: logs in to the chosen server with the login of the GPRS
  // fields, as the modem would, and tells the server's verdict in the GPRS display.
  void testAprsIsLogin();

 signals:
  // A dialogue has come `done` of `steps` on its way (Read Config: handshake attempts, then dump
  // requests; Write Config: rows sent; the GPRS dialogues: commands sent).
  void progress(trakon6::Dialogue dialogue, int done, int steps);
  void finished(trakon6::Dialogue dialogue, const trakon6::DialogueResult& result);
  // "Exit" was answered Yes and "EXIT" sent: the program ends now.
  void endRequested();

 private:
  void loadSetupFile();
  void saveSetupFile();
  void readEnded(const DialogueResult& result);
  void writeEnded(const DialogueResult& result);
  void verificationEnded(const DialogueResult& result);
  void loginTestEnded(const LoginTestResult& result);
  void showInGprsDisplay(const QString& text);

  Form& form_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<ReadConfig> readConfig_;
  std::unique_ptr<WriteConfig> writeConfig_;
  std::unique_ptr<GprsDialogues> gprsDialogues_;
  std::unique_ptr<ExitDialogue> exitDialogue_;
  FilePicker* filePicker_ = nullptr;
  QString programFolder_;

  QString backupFolder_;
  bool verifyAfterWrite_ = false;
  CarriedValues written_;  // what the running or last write sends
  std::unique_ptr<WriteVerification> writeVerification_;
  std::unique_ptr<TrackerDifferences> trackerDifferences_;
  std::unique_ptr<AprsIsLoginTest> loginTest_;
  quint16 aprsIsPort_;
};

}  // namespace trakon6
