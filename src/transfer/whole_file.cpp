/*
 * Both writers share writeFully, which loops until every byte is taken and then flushes, and
 * reasonOf, which turns the device's error into status text; saveWholeFile goes through a
 * QSaveFile committed only at the end, createWholeFile through a QFile opened NewOnly and removed
 * on any failure.
 */
#include "transfer/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace trakon6 {

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString reasonOf(const QFileDevice& file) {
  const QString reason = file.errorString();
  // A failed step may leave the device reporting no error or an empty text, so the reason falls
  // back to a fixed sentence rather than coming back empty.
  return reason.isEmpty() || file.error() == QFileDevice::NoError
             ? QStringLiteral("the file could not be written in full")
             : reason;
}

}  // namespace

bool writeFully(QIODevice& device, const QByteArray& bytes) {
  qsizetype written = 0;
  while (written < bytes.size()) {
    const qint64 step = device.write(bytes.constData() + written, bytes.size() - written);
    if (step <= 0) return false;
    written += step;
  }
  if (auto* file = qobject_cast<QFileDevice*>(&device)) return file->flush();
  return true;
}

std::optional<QString> saveWholeFile(const QString& fileName, const QByteArray& bytes,
                                     NewFileAccess access) {
  // Asked before the QSaveFile opens, so the owner-only permissions go only to a file that did not
  // exist, and an existing file keeps its own.
  const bool isNew = !QFileInfo::exists(fileName);
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return reasonOf(file);
  if (isNew && access == NewFileAccess::OwnerOnly && !file.setPermissions(kOwnerOnly)) {
    const QString reason = reasonOf(file);
    file.cancelWriting();
    return reason;
  }
  if (!writeFully(file, bytes)) {
    const QString reason = reasonOf(file);
    // The temporary file goes with the QSaveFile; the old file is not touched.
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return reasonOf(file);
  return std::nullopt;
}

std::optional<QString> createWholeFile(const QString& fileName, const QByteArray& bytes) {
  QFile file(fileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return reasonOf(file);
  if (!writeFully(file, bytes)) {
    const QString reason = reasonOf(file);
    file.close();
    file.remove();
    return reason;
  }
  file.close();
  // Closing flushes whatever is still buffered, so a full disk may first show here; the partly
  // written file is then removed.
  if (file.error() != QFileDevice::NoError) {
    const QString reason = reasonOf(file);
    file.remove();
    return reason;
  }
  return std::nullopt;
}

}  // namespace trakon6
