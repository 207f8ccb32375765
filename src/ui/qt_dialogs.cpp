#include "ui/qt_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace trakon6 {

void FileDialogPicker::prepare(QFileDialog& dialog, const Request& request) {
  dialog.setWindowTitle(request.title);
  dialog.setDirectory(request.initialFolder);
  dialog.setNameFilter(request.filter);
  if (request.purpose == Purpose::Open) {
    // Any name may be typed, also one of a file that does not exist: the load says so then,
    // in its own words.
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  }
}

QString FileDialogPicker::pick(const Request& request) {
  QFileDialog dialog(parent_);
  prepare(dialog, request);
  if (dialog.exec() != QDialog::Accepted) return QString();
  return dialog.selectedFiles().value(0);
}

bool MessageBoxExitQuestion::confirmExit() {
  const auto answer =
      QMessageBox::question(parent_, QStringLiteral("Vostra"), QStringLiteral("Are you EXIT) ?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  return answer == QMessageBox::Yes;
}

}  // namespace trakon6
