#include "ui/qt_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "aprs/presets.h"
#include "ui/setup_file_dialog.h"
#include "ui/user_settings.h"

namespace trakon6 {

QString FileDialogPicker::pick(const Request& request) {
  const QString lastFolder = remembered_ ? remembered_->lastFolder() : QString();
  QFileDialog dialog(parent_);
  setUpSetupFileDialog(dialog, request, dialogFolder(lastFolder, request.initialFolder));
  if (request.purpose == Purpose::Open) offerPlace(dialog, backupFolder_);
  // The presets installed with the program: applying one is loading it.
  if (request.purpose == Purpose::Open) offerPlace(dialog, aprs::presetFolder());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  // Platform dialogs may leave the ending off.
  const QString name = withSetupFileEnding(dialog.selectedFiles().constFirst());
  if (remembered_) remembered_->setLastFolder(QFileInfo(name).absolutePath());
  return name;
}

namespace {

// A question with Yes and No, No being the default. Its text is shown as it stands, never as
// rich text: it may carry values from a modem or a file ("<b>BIG</b>X" stays as typed).
bool askYesOrNo(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                const QString& text) {
  QMessageBox box(icon, title, text, QMessageBox::Yes | QMessageBox::No, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace

bool MessageBoxExitQuestion::confirmExit() {
  return askYesOrNo(parent_, QMessageBox::Question,
                    QCoreApplication::translate("Dialogs", "Vostra"),
                    QCoreApplication::translate("Dialogs", "Are you EXIT) ?"));
}

bool MessageBoxUnverifiedLoginQuestion::sendUnverifiedLogin(const QString& callsign) {
  const QString text =
      QCoreApplication::translate(
          "Dialogs",
          "The passcode does not belong to the callsign %1.\n\nAPRS-IS servers will take this "
          "login as unverified: the tracker's positions will not reach the network. That is "
          "right only for a login that receives and never sends.\n\nWrite it anyway?")
          .arg(callsign.isEmpty() ? QCoreApplication::translate("Dialogs", "(none)") : callsign);
  return askYesOrNo(parent_, QMessageBox::Warning,
                    QCoreApplication::translate("Dialogs", "Save and Write"), text);
}

}  // namespace trakon6
