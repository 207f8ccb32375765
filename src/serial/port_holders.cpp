/*
 * Finds which processes hold a device open by walking the numbered folders under a proc-style root
 * and reading each process's descriptor links, then names and advises on the known port grabbers.
 * portHolders resolves the device to its real path and character device number, and a descriptor
 * matches by either. processIds and processName serve both portHolders and processRunning.
 * grabberNamed sorts a holder's name into a PortGrabber, and grabberAdvice turns that plus the
 * adapter's USB ids into paste-ready shell lines. Outside Linux portHolders returns an empty list.
 */
#include "serial/port_holders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace trakon6 {

namespace {

#ifdef Q_OS_LINUX
// The target of a descriptor link ("/dev/pts/3"), or "" when it cannot be read.
QString linkTarget(const QString& path) {
  char buffer[4096];
  const QByteArray encoded = QFile::encodeName(path);
  // readlink writes no terminator, so the text is built from exactly `length` bytes; a failed read
  // (-1) or empty result gives the empty string.
  const ssize_t length = ::readlink(encoded.constData(), buffer, sizeof buffer - 1);
  if (length <= 0) return QString();
  return QFile::decodeName(QByteArray(buffer, length));
}

// The device number of a character device, or 0.
dev_t characterDevice(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return 0;
  // stat follows the descriptor link to the open file; st_rdev is the number of the device a
  // character special file stands for, and anything else gives 0.
  return S_ISCHR(status.st_mode) ? status.st_rdev : 0;
}
#endif

QString processName(const QString& procRoot, const QString& pid) {
  QFile comm(procRoot + QLatin1Char('/') + pid + QStringLiteral("/comm"));
  if (!comm.open(QIODevice::ReadOnly)) return QString();
  // comm ends in a newline, which trimmed drops; a process that has gone gives an empty name,
  // shown later as "a program".
  return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

QStringList processIds(const QString& procRoot) {
  QStringList ids;
  const QStringList entries = QDir(procRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& entry : entries) {
    bool isNumber = false;
    // Only numeric entries are processes; names such as "self" fail the conversion and are
    // skipped.
    entry.toLongLong(&isNumber);
    if (isNumber) ids << entry;
  }
  return ids;
}

}  // namespace

QList<PortHolder> portHolders(const QString& device, const QString& procRoot) {
  QList<PortHolder> holders;
#ifdef Q_OS_LINUX
  // Resolving symlinks lets a link such as a udev alias be compared as the node it points to; a
  // missing device gives an empty path and no holders.
  const QString canonical = QFileInfo(device).canonicalFilePath();
  if (canonical.isEmpty()) return holders;
  const dev_t deviceNumber = characterDevice(canonical);
  for (const QString& pid : processIds(procRoot)) {
    const QString fdFolder = procRoot + QLatin1Char('/') + pid + QStringLiteral("/fd");
    const QStringList fds =
        QDir(fdFolder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& fd : fds) {
      const QString link = fdFolder + QLatin1Char('/') + fd;
      const QString target = linkTarget(link);
      // Only device files are worth a look; sockets, pipes and plain files are most of them.
      if (!target.startsWith(QLatin1String("/dev/"))) continue;
      // The device number catches another node for the same device whose path differs; a 0 number
      // means only the path can match.
      if (target == canonical || (deviceNumber != 0 && characterDevice(link) == deviceNumber)) {
        holders.append({pid.toLongLong(), processName(procRoot, pid)});
        // One entry per process, even when it holds the device through several descriptors.
        break;
      }
    }
  }
#else
  Q_UNUSED(device)
  Q_UNUSED(procRoot)
#endif
  return holders;
}

bool processRunning(const QString& name, const QString& procRoot) {
  for (const QString& pid : processIds(procRoot)) {
    if (processName(procRoot, pid) == name) return true;
  }
  return false;
}

QString describeHolders(const QList<PortHolder>& holders) {
  QStringList parts;
  for (const PortHolder& holder : holders) {
    // Example: pid 812 with no readable name gives "a program (process 812)".
    const QString name = holder.name.isEmpty() ? QStringLiteral("a program") : holder.name;
    parts << QStringLiteral("%1 (process %2)").arg(name).arg(holder.pid);
  }
  return parts.join(QStringLiteral(", "));
}

PortGrabber grabberNamed(const QString& processName) {
  if (processName == QLatin1String("ModemManager")) return PortGrabber::ModemManager;
  // ModemManager must match exactly, while any name beginning "brltty" counts.
  if (processName.startsWith(QLatin1String("brltty"))) return PortGrabber::Brltty;
  return PortGrabber::None;
}

QString modemManagerIgnoreRule(const QString& vendorId, const QString& productId) {
  return QStringLiteral(
             "ATTRS{idVendor}==\"%1\", ATTRS{idProduct}==\"%2\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"")
      .arg(vendorId, productId);
}

QStringList grabberAdvice(PortGrabber grabber, const QString& vendorId, const QString& productId) {
  // Both ids are needed; with either missing the advice falls back to stopping the service.
  const bool haveIds = !vendorId.isEmpty() && !productId.isEmpty();
  QStringList lines;
  switch (grabber) {
    case PortGrabber::None:
      break;
    case PortGrabber::ModemManager:
      lines << QStringLiteral(
          "# ModemManager opens devices that answer AT commands, as the tracker's GPRS modem "
          "does.");
      if (haveIds) {
        lines << QStringLiteral("# Tell it to leave this adapter (%1:%2) alone:")
                     .arg(vendorId, productId)
              << QStringLiteral("echo '%1' | sudo tee /etc/udev/rules.d/99-trakon6-tracker.rules")
                     .arg(modemManagerIgnoreRule(vendorId, productId))
              << QStringLiteral("sudo udevadm control --reload-rules && sudo udevadm trigger")
              << QStringLiteral("# then unplug the adapter and plug it in again.");
      } else {
        lines << QStringLiteral(
                     "# The system reports no USB ids for this port; if no modem needs "
                     "ModemManager, stop it:")
              << QStringLiteral("sudo systemctl stop ModemManager");
      }
      break;
    case PortGrabber::Brltty:
      lines << QStringLiteral("# brltty takes this adapter for a braille display.");
      if (haveIds) {
        // udev writes the ids in PRODUCT without leading zeros, and brltty's rules match that.
        const QString product =
            QStringLiteral("%1/%2/").arg(QString::number(vendorId.toUInt(nullptr, 16), 16),
                                         QString::number(productId.toUInt(nullptr, 16), 16));
        lines << QStringLiteral(
                     "# Keep brltty for real braille displays, without its rule for this "
                     "adapter (%1:%2):")
                     .arg(vendorId, productId)
              << QStringLiteral(
                     "grep -v '\"%1' /lib/udev/rules.d/85-brltty.rules | sudo tee "
                     "/etc/udev/rules.d/85-brltty.rules >/dev/null")
                     .arg(product)
              << QStringLiteral("sudo udevadm control --reload-rules")
              << QStringLiteral("# then unplug the adapter and plug it in again.");
      }
      // Added with or without ids, and written as a comment so pasting the lines never runs it.
      lines << QStringLiteral(
                   "# Only if no braille display is ever used on this computer, stop brltty "
                   "instead:")
            << QStringLiteral("# sudo systemctl mask brltty-udev.service brltty.service");
      break;
  }
  return lines;
}

}  // namespace trakon6
