#pragma once
// Why a serial port can or cannot be opened, told so that it can be pasted into a terminal:
// every line is either a comment ('#') or a command that fixes what stands in the way.

#include <QStringList>

namespace trakon6 {

// The USB ids the system reports for a device ("1a86", "7523"), empty when it reports none.
struct UsbIds {
  QString vendor;
  QString product;
};
UsbIds usbIdsOf(const QString& device);

// Tries to open `portName` ("COM1", "/dev/ttyUSB0") and says what was found: free, or who holds
// it, and the remedy for ModemManager, brltty or a missing permission.
QStringList diagnosePort(const QString& portName, const QString& description = QString());

}  // namespace trakon6
