/*
 * Sets up a QFileDialog for setup files: it chooses the starting folder, applies the request's
 * title, filter and overwrite choice, adds the "ini" ending, and hides the port settings file
 * through a proxy model owned by the dialog. offerPlace adds existing folders to the side bar
 * without duplicates.
 */
#include "ui/setup_file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>
#include <QUrl>

#include "serial/port_settings.h"

namespace trakon6 {

namespace {

const QString kSetupFileEnding = QStringLiteral("ini");

// Hides the port settings file, which shares the setup files' ending.
class WithoutPortSettings : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

 protected:
  // Folders always pass so the user can still navigate; when the source is not a QFileSystemModel
  // nothing is hidden.
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files) return true;
    const QModelIndex index = files->index(row, 0, parent);
    return files->isDir(index) || !isPortSettingsFile(files->fileName(index));
  }
};

}  // namespace

void setUpSetupFileDialog(QFileDialog& dialog, const FilePicker::Request& request,
                          const QString& folder) {
  const bool opening = request.purpose == FilePicker::Purpose::Open;
  dialog.setWindowTitle(request.title);
  dialog.setNameFilter(request.filter);
  dialog.setDirectory(folder);
  dialog.setAcceptMode(opening ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // DontConfirmOverwrite is the inverse of the request's flag.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  dialog.setDefaultSuffix(kSetupFileEnding);
  dialog.setProxyModel(new WithoutPortSettings(&dialog));
}

// For example, a last folder that has been deleted falls back to the request's folder if it exists
// and is writable, else to the home folder.
QString dialogFolder(const QString& lastFolder, const QString& requestFolder) {
  if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir()) return lastFolder;
  const QFileInfo first(requestFolder);
  if (first.isDir() && first.isWritable()) return requestFolder;
  return QDir::homePath();
}

QString withSetupFileEnding(const QString& name) {
  // "setup" becomes "setup.ini", while "setup.txt" and an empty name come back unchanged.
  if (name.isEmpty() || !QFileInfo(name).suffix().isEmpty()) return name;
  return name + u'.' + kSetupFileEnding;
}

void offerPlace(QFileDialog& dialog, const QString& folder) {
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return;
  const QUrl place = QUrl::fromLocalFile(QFileInfo(folder).absoluteFilePath());
  QList<QUrl> places = dialog.sidebarUrls();
  // A folder already in the side bar is not added twice.
  if (!places.contains(place)) places << place;
  dialog.setSidebarUrls(places);
}

}  // namespace trakon6
