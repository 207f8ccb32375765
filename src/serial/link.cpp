/*
 * Shared by every link: port names resolve to devices before openDevice runs, writes on a closed
 * port are dropped, and all sent and received bytes and failures pass the wire trace, with
 * passcodes masked, before their signal goes out.
 */
#include "serial/link.h"

#include "serial/port_names.h"
#include "serial/wire_log.h"

namespace trakon6 {

OpenResult Link::open(const QString& portName, const LinkOptions& options) {
  const auto device = deviceForPortName(portName);
  if (!device) return OpenResult{OpenFailure::NotAPortName, QString(), QString(), {}};
  OpenResult result = openDevice(portName, *device, options);
  // Set after openDevice, so an implementation need not fill in the device; an unresolved name
  // keeps it empty.
  result.device = *device;
  return result;
}

void Link::write(const QByteArray& bytes) {
  if (!isOpen()) {
    qCDebug(lcWire).noquote() << "not sent, port closed:" << escapedBytes(sentMask_.apply(bytes));
    return;
  }
  qCDebug(lcWire).noquote() << ">>" << escapedBytes(sentMask_.apply(bytes));
  writeBytes(bytes);
}

void Link::deliver(const QByteArray& bytes) {
  qCDebug(lcWire).noquote() << "<<" << escapedBytes(receivedMask_.apply(bytes));
  emit received(bytes);
}

void Link::reportFailure(const QString& reason) {
  qCDebug(lcWire).noquote() << "link failed:" << reason;
  emit failed(reason);
}

}  // namespace trakon6
