#pragma once
// The window's own dialogs behind the operations' seams: the file dialog of "Load file" and
// "Save to file", and the question of "Exit".

#include "gprs/unverified_login_question.h"
#include "serial/exit_dialogue.h"
#include "transfer/file_picker.h"

class QWidget;

namespace trakon6 {

class UserSettings;

// Opens in the folder last used, kept in `remembered` between runs when given. The open dialog
// offers `backupFolder`, where the reads are kept, among the places of its side bar.
class FileDialogPicker : public FilePicker {
 public:
  explicit FileDialogPicker(QWidget* parent, UserSettings* remembered = nullptr,
                            QString backupFolder = QString())
      : parent_(parent), remembered_(remembered), backupFolder_(std::move(backupFolder)) {}
  QString pick(const Request& request) override;

 private:
  QWidget* parent_;
  UserSettings* remembered_;
  QString backupFolder_;
};

// "Are you EXIT) ?" titled "Vostra", with a question icon; Yes and No, No being the default.
class MessageBoxExitQuestion : public ExitQuestion {
 public:
  explicit MessageBoxExitQuestion(QWidget* parent) : parent_(parent) {}
  bool confirmExit() override;

 private:
  QWidget* parent_;
};

// "Save and Write" with a passcode that does not belong to the callsign: a warning with Yes and
// No, No being the default.
class MessageBoxUnverifiedLoginQuestion : public UnverifiedLoginQuestion {
 public:
  explicit MessageBoxUnverifiedLoginQuestion(QWidget* parent) : parent_(parent) {}
  bool sendUnverifiedLogin(const QString& callsign) override;

 private:
  QWidget* parent_;
};

}  // namespace trakon6
