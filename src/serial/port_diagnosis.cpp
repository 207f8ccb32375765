/*
 * Produces a diagnosis of one port as paste-ready lines. diagnosePort resolves the name, adds the
 * USB ids when the system reports them, briefly opens and closes the port through a real
 * SerialLink, and turns the failure kind into a heading plus remedies. The holders come from the
 * open attempt or, when it succeeded, from a separate lookup; suspects then picks the known
 * grabbers among them, or guesses from running processes when a busy port shows no holders, and
 * each gets its advice.
 */
#include "serial/port_diagnosis.h"

#include <QFileInfo>
#include <QSerialPortInfo>

#include "serial/port_holders.h"
#include "serial/port_names.h"
#include "serial/serial_link.h"

namespace trakon6 {

namespace {

// Four lowercase hex digits, zero-padded: 0x1a86 gives "1a86", 0x7 gives "0007".
QString hex4(quint16 id) {
  return QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0'));
}

// The grabbers to advise on: those among the holders, or, when the holders cannot be seen (they
// run as another user), those that run and would explain a busy port.
QList<PortGrabber> suspects(const QList<PortHolder>& holders, bool busy) {
  QList<PortGrabber> found;
  for (const PortHolder& holder : holders) {
    const PortGrabber grabber = grabberNamed(holder.name);
    // Several holders of the same program yield one entry, so its advice is printed once.
    if (grabber != PortGrabber::None && !found.contains(grabber)) found << grabber;
  }
  // The guess by process name is made only when nothing at all is visible and the port is busy; a
  // free port with no holders gets no advice.
  if (found.isEmpty() && holders.isEmpty() && busy) {
    if (processRunning(QStringLiteral("ModemManager"))) found << PortGrabber::ModemManager;
    if (processRunning(QStringLiteral("brltty"))) found << PortGrabber::Brltty;
  }
  return found;
}

}  // namespace

UsbIds usbIdsOf(const QString& device) {
  // Empty when the path does not exist; the check below then falls back to the exact path match
  // alone.
  const QString canonical = QFileInfo(device).canonicalFilePath();
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    const bool same =
        info.systemLocation() == device ||
        (!canonical.isEmpty() && QFileInfo(info.systemLocation()).canonicalFilePath() == canonical);
    // A port that reports only one of the two ids is skipped, so both fields are empty or both
    // filled.
    if (same && info.hasVendorIdentifier() && info.hasProductIdentifier())
      return {hex4(info.vendorIdentifier()), hex4(info.productIdentifier())};
  }
  return {};
}

QStringList diagnosePort(const QString& portName, const QString& description) {
  QStringList lines;
  QString heading = QStringLiteral("# ") + portName;
  if (!description.isEmpty()) heading += QStringLiteral(" (%1)").arg(description);
  const auto device = deviceForPortName(portName);
  if (!device) {
    lines << heading + QStringLiteral(": not a serial port name");
    return lines;
  }
  const UsbIds ids = usbIdsOf(*device);
  if (!ids.vendor.isEmpty()) heading += QStringLiteral(" [USB %1:%2]").arg(ids.vendor, ids.product);

  // A real open attempt on the device, closed at once; the diagnosis holds the port only for that
  // moment.
  SerialLink link;
  const OpenResult result = link.open(portName);
  link.close();
  QList<PortHolder> holders = result.holders;
  // Open gives holders only for a busy port, so a successful open looks them up separately to find
  // programs holding it without a lock.
  if (result.ok()) holders = portHolders(*device);

  switch (result.failure) {
    case OpenFailure::None:
      lines << heading + QStringLiteral(": free, it can be opened");
      // A program may keep the port open without locking it, and take the tracker's answers.
      if (!holders.isEmpty())
        lines << QStringLiteral("# but it is also open in %1").arg(describeHolders(holders));
      break;
    case OpenFailure::Busy:
      lines << heading + QStringLiteral(": another program is using the port");
      if (holders.isEmpty()) {
        lines << QStringLiteral(
                     "# the program holding it cannot be seen (it runs as another user); as root: "
                     "sudo "
                     "fuser -v ") +
                     *device;
      } else {
        lines << QStringLiteral("# held by %1").arg(describeHolders(holders));
      }
      break;
    case OpenFailure::NoPermission:
      lines << heading + QStringLiteral(": permission denied")
            << QStringLiteral("# add your user to the dialout group, then log out and in again:")
            << QStringLiteral("sudo usermod -aG dialout $USER");
      break;
    case OpenFailure::Missing:
      lines << heading + QStringLiteral(": the port does not exist");
      break;
    case OpenFailure::NotAPortName:
    case OpenFailure::Other:
      lines << heading + QStringLiteral(": cannot be opened (%1)").arg(result.detail);
      break;
  }
  for (const PortGrabber grabber : suspects(holders, result.failure == OpenFailure::Busy)) {
    // When holders are known, describeHolders has already named the program, so only a guessed
    // grabber gets this line.
    if (holders.isEmpty()) {
      lines << QStringLiteral("# %1 runs, and may be the one holding it")
                   .arg(grabber == PortGrabber::ModemManager ? QStringLiteral("ModemManager")
                                                             : QStringLiteral("brltty"));
    }
    // The ids are passed so the remedy can name this device; they are empty when the system
    // reported none.
    lines << grabberAdvice(grabber, ids.vendor, ids.product);
  }
  return lines;
}

}  // namespace trakon6
