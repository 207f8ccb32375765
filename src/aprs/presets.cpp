/*
 * Finds the folder of installed presets, lists its ".ini" files in name order and gives each one a
 * title and a description taken from the file's first "; " line. The value presetFolder returns is
 * meant to be passed to presetsIn, and an empty folder gives an empty list.
 */
#include "aprs/presets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace trakon6::aprs {

namespace {

const QString kPresetPlace = QStringLiteral("trakon6-config/presets");

}  // namespace

QString presetFolder() {
  const QDir beside(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") +
                    kPresetPlace);
  // An empty program folder would turn the candidate into "/../share/…", a path from the file
  // system root, so that candidate is used only when the program folder is known.
  if (!QCoreApplication::applicationDirPath().isEmpty() && beside.exists())
    return beside.canonicalPath();
  return QStandardPaths::locate(QStandardPaths::GenericDataLocation, kPresetPlace,
                                QStandardPaths::LocateDirectory);
}

QString presetDescription(const QByteArray& text) {
  for (QByteArray line : text.split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    if (line.startsWith("; ")) return QString::fromUtf8(line.mid(2));
  }
  return {};
}

QList<Preset> presetsIn(const QString& folder) {
  QList<Preset> presets;
  if (folder.isEmpty()) return presets;
  const QDir dir(folder);
  for (const QString& name : dir.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name)) {
    QFile file(dir.filePath(name));
    // A file that cannot be opened is left out without notice.
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString description = presetDescription(file.readAll());
    QString title = description.section(u':', 0, 0);
    // The title is the text before the first ":". When there is no ":" (section then returns the
    // whole text) or nothing stands before it, the file name without ".ini" is used instead. For
    // example, "car.ini" with "; Car: 120 s" gives "Car", and with "; Driving" it gives "car".
    if (title.isEmpty() || title == description) title = name.chopped(4);
    presets << Preset{dir.filePath(name), title, description};
  }
  return presets;
}

}  // namespace trakon6::aprs
