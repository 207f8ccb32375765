/*
 * Maps between port names the user types and device paths, and turns open failures and lost
 * connections into status texts. deviceForPortName and portNameForDevice mirror each other for
 * built-in ports: outside Windows "COM3" gives "/dev/ttyS2" and back. openFailureMessage picks its
 * text by the OpenResult's failure, names the port with its device through portAndDevice, and for
 * a busy port appends who holds it through holdersNote.
 */
#include "serial/port_names.h"

#include <QRegularExpression>

namespace trakon6 {

namespace {

const QString kDevicePrefix = QStringLiteral("/dev/");

// "COM3" or "COM3 (/dev/ttyS2)": the port as typed, and the device when that says more.
QString portAndDevice(const QString& portName, const QString& device) {
  // On Windows the device of "COM3" is "COM3", so the name is shown alone.
  if (device.isEmpty() || device == portName) return portName;
  return QStringLiteral("%1 (%2)").arg(portName, device);
}

// Who holds a busy port, when the system tells; and for the programs that grab ports uninvited,
// where the remedy is.
QString holdersNote(const QList<PortHolder>& holders) {
  if (holders.isEmpty()) return QString();
  QString note = QStringLiteral(" It is held by %1.").arg(describeHolders(holders));
  for (const PortHolder& holder : holders) {
    // The hint is added once, for the first holder that is a known grabber.
    if (grabberNamed(holder.name) != PortGrabber::None) {
      note += QStringLiteral(" \"trakon6ctl ports --diagnose\" prints how to keep %1 off it.")
                  .arg(holder.name);
      break;
    }
  }
  return note;
}

}  // namespace

std::optional<QString> deviceForPortName(const QString& portName) {
#ifndef Q_OS_WIN
  // A bare "/dev/" names nothing; a longer path is taken as typed, whether or not it exists.
  if (portName.startsWith(kDevicePrefix) && portName.size() > kDevicePrefix.size()) {
    return portName;
  }
#endif
  // "com3" is accepted too; one to three digits, so "COM1000" names no port.
  static const QRegularExpression comPort(QStringLiteral("^COM([0-9]{1,3})$"),
                                          QRegularExpression::CaseInsensitiveOption);
  const auto match = comPort.match(portName);
  if (!match.hasMatch()) return std::nullopt;
  const int number = match.captured(1).toInt();
  // "COM0" matches the pattern but stands for no device.
  if (number < 1) return std::nullopt;
#ifdef Q_OS_WIN
  return QStringLiteral("COM%1").arg(number);
#else
  // Numbering starts at 1 for COM and at 0 for ttyS: "COM1" gives "/dev/ttyS0".
  return QStringLiteral("/dev/ttyS%1").arg(number - 1);
#endif
}

QString portNameForDevice(const QString& device) {
#ifndef Q_OS_WIN
  static const QRegularExpression builtIn(QStringLiteral("^/dev/ttyS([0-9]{1,3})$"));
  const auto match = builtIn.match(device);
  // Example: "/dev/ttyS10" gives "COM11".
  if (match.hasMatch()) return QStringLiteral("COM%1").arg(match.captured(1).toInt() + 1);
#endif
  return device;
}

QString openFailureMessage(const QString& portName, const OpenResult& result) {
  const QString port = portAndDevice(portName, result.device);
  switch (result.failure) {
    case OpenFailure::None:
      return QString();
    case OpenFailure::NotAPortName:
      // A blank selector means nothing was chosen, which gets its own advice rather than quoting
      // an empty name.
      if (portName.trimmed().isEmpty()) {
        return QStringLiteral(
            "No serial port has been chosen yet: pick the tracker's port and press Read Config.");
      }
      return QStringLiteral("\"%1\" is not a serial port: pick a port such as COM1 or %2.")
          .arg(portName, QStringLiteral("/dev/ttyUSB0"));
    case OpenFailure::Missing:
      return QStringLiteral(
                 "Cannot open %1: the port does not exist. Check the cable or adapter, or pick "
                 "another port.")
          .arg(port);
    case OpenFailure::Busy:
      return QStringLiteral(
                 "Cannot open %1: another program is using the port. Close that program and try "
                 "again.")
                 .arg(port) +
             holdersNote(result.holders);
    case OpenFailure::NoPermission:
#ifdef Q_OS_LINUX
      return QStringLiteral(
                 "Cannot open %1: permission denied. Add your user to the dialout group (sudo "
                 "usermod -aG dialout $USER), then log out and in again.")
          .arg(port);
#else
      return QStringLiteral("Cannot open %1: permission denied.").arg(port);
#endif
    case OpenFailure::Other:
      if (result.detail.isEmpty()) return QStringLiteral("Cannot open %1.").arg(port);
      return QStringLiteral("Cannot open %1: %2.").arg(port, result.detail);
  }
  return QString();
}

QString connectionLostMessage(const QString& portName, const QString& reason) {
  const auto device = deviceForPortName(portName);
  // A name that is no port shows alone, as portAndDevice does with an empty device.
  const QString port = portAndDevice(portName, device.value_or(QString()));
  QString text = QStringLiteral("Connection lost: %1 stopped working").arg(port);
  if (!reason.isEmpty()) text += QStringLiteral(" (%1)").arg(reason);
  return text + QStringLiteral(". Was the cable or adapter unplugged? The port is closed.");
}

}  // namespace trakon6
