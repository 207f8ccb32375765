#pragma once
// The window's own dialogs behind the operations' seams: the file dialog of "Load file" and
// "Save to file", and the question of "Exit".

#include "serial/exit_dialogue.h"
#include "transfer/file_picker.h"

class QWidget;

namespace trakon6 {

class UserSettings;

// Opens in the folder last used, kept in `remembered` between runs when given.
class FileDialogPicker : public FilePicker {
 public:
  explicit FileDialogPicker(QWidget* parent, UserSettings* remembered = nullptr)
      : parent_(parent), remembered_(remembered) {}
  QString pick(const Request& request) override;

 private:
  QWidget* parent_;
  UserSettings* remembered_;
};

// "Are you EXIT) ?" titled "Vostra", with a question icon; Yes and No, No being the default.
class MessageBoxExitQuestion : public ExitQuestion {
 public:
  explicit MessageBoxExitQuestion(QWidget* parent) : parent_(parent) {}
  bool confirmExit() override;

 private:
  QWidget* parent_;
};

}  // namespace trakon6
