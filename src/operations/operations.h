#pragma once
// One tracker as the program drives it: the form's fields, the session on the tracker's port,
// and every operation behind the form's buttons, each bound to its button. The window, each
// trakon6ctl subcommand and the dialogue tests work through one of these; a fleet has one per
// port.

#include <memory>

#include <QObject>
#include <QString>

#include "serial/dialogue_result.h"

namespace trakon6 {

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
class WriteConfig;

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

  Form& form_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<ReadConfig> readConfig_;
  std::unique_ptr<WriteConfig> writeConfig_;
  std::unique_ptr<GprsDialogues> gprsDialogues_;
  std::unique_ptr<ExitDialogue> exitDialogue_;
  FilePicker* filePicker_ = nullptr;
  QString programFolder_;
};

}  // namespace trakon6
