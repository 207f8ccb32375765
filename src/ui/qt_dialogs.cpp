#include "ui/qt_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "ui/setup_file_dialog.h"
#include "ui/user_settings.h"

namespace trakon6 {

QString FileDialogPicker::pick(const Request& request) {
  const QString lastFolder = remembered_ ? remembered_->lastFolder() : QString();
  QFileDialog dialog(parent_);
  setUpSetupFileDialog(dialog, request, dialogFolder(lastFolder, request.initialFolder));
  if (request.purpose == Purpose::Open) offerPlace(dialog, backupFolder_);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  // Platform dialogs may leave the ending off.
  const QString name = withSetupFileEnding(dialog.selectedFiles().constFirst());
  if (remembered_) remembered_->setLastFolder(QFileInfo(name).absolutePath());
  return name;
}

bool MessageBoxExitQuestion::confirmExit() {
  const auto answer =
      QMessageBox::question(parent_, QCoreApplication::translate("Dialogs", "Vostra"),
                            QCoreApplication::translate("Dialogs", "Are you EXIT) ?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  return answer == QMessageBox::Yes;
}

bool MessageBoxUnverifiedLoginQuestion::sendUnverifiedLogin(const QString& callsign) {
  const QString text =
      QCoreApplication::translate(
          "Dialogs",
          "The passcode does not belong to the callsign %1.\n\nAPRS-IS servers will take this "
          "login as unverified: the tracker's positions will not reach the network. That is "
          "right only for a login that receives and never sends.\n\nWrite it anyway?")
          .arg(callsign.isEmpty() ? QCoreApplication::translate("Dialogs", "(none)") : callsign);
  const auto answer =
      QMessageBox::warning(parent_, QCoreApplication::translate("Dialogs", "Save and Write"), text,
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  return answer == QMessageBox::Yes;
}

}  // namespace trakon6
