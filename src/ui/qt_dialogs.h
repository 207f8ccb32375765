#pragma once
// The window's own dialogs behind the operations' seams: the file dialog of "Load file" and
// "Save to file", and the question of "Exit".

#include "serial/exit_dialogue.h"
#include "transfer/file_picker.h"

class QFileDialog;
class QWidget;

namespace trakon6 {

class FileDialogPicker : public FilePicker {
 public:
  explicit FileDialogPicker(QWidget* parent) : parent_(parent) {}
  QString pick(const Request& request) override;
  // Sets the dialog up for the request: title, folder, filter; an open dialog that takes the
  // name of a file that does not exist, a save dialog that asks before replacing one.
  static void prepare(QFileDialog& dialog, const Request& request);

 private:
  QWidget* parent_;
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
