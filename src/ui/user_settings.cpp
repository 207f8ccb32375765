/*
 * Stores what the window keeps between runs (geometry, last folder, the verify-after-write flag)
 * in an INI file at filePath_. Each getter and setter opens its own short-lived QSettings on that
 * file, so the object holds no state but the path, and a value set is visible to any later read.
 * The keys carry a section before the slash, giving [window], [files] and [write] groups in the
 * file.
 */
#include "ui/user_settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace trakon6 {

namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kLastFolderKey = QStringLiteral("files/lastFolder");
const QString kVerifyKey = QStringLiteral("write/verify");

}  // namespace

// The file name is joined to Qt's writable configuration folder for the application; the folder is
// not created here.
QString UserSettings::defaultFilePath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
      .filePath(QStringLiteral("trakon6-config.conf"));
}

QByteArray UserSettings::windowGeometry() const {
  return QSettings(filePath_, QSettings::IniFormat).value(kGeometryKey).toByteArray();
}

void UserSettings::setWindowGeometry(const QByteArray& geometry) {
  QSettings(filePath_, QSettings::IniFormat).setValue(kGeometryKey, geometry);
}

QString UserSettings::lastFolder() const {
  return QSettings(filePath_, QSettings::IniFormat).value(kLastFolderKey).toString();
}

void UserSettings::setLastFolder(const QString& folder) {
  QSettings(filePath_, QSettings::IniFormat).setValue(kLastFolderKey, folder);
}

bool UserSettings::verifyAfterWrite() const {
  // The default false applies while the key is absent, so verification stays off until
  // setVerifyAfterWrite has stored a value.
  return QSettings(filePath_, QSettings::IniFormat).value(kVerifyKey, false).toBool();
}

void UserSettings::setVerifyAfterWrite(bool on) {
  QSettings(filePath_, QSettings::IniFormat).setValue(kVerifyKey, on);
}

}  // namespace trakon6
