#include "ui/qt_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace trakon6 {

QString FileDialogPicker::pick(const Request& request) {
  if (request.purpose == Purpose::Open) {
    // Any name may be typed, also one of a file that does not exist: the load says so then.
    return QFileDialog::getOpenFileName(parent_, request.title, request.initialFolder,
                                        request.filter);
  }
  const QFileDialog::Options options =
      request.confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
  return QFileDialog::getSaveFileName(parent_, request.title, request.initialFolder, request.filter,
                                      nullptr, options);
}

bool MessageBoxExitQuestion::confirmExit() {
  const auto answer =
      QMessageBox::question(parent_, QStringLiteral("Vostra"), QStringLiteral("Are you EXIT) ?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  return answer == QMessageBox::Yes;
}

}  // namespace trakon6
