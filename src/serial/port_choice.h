#pragma once
// The serial port a conversation with the tracker opens: the port as the user names it and how
// the line is set up. Read from the port settings file once, when the first conversation needs
// it; Read Config and Write Config then hand over the port the user chose. No conversation reads
// its port back from the file, so a file that could not be written (or that another run changed)
// never sends a conversation to another tracker.

#include <QString>

#include "serial/link.h"

namespace trakon6 {

class PortSettings;

struct PortChoice {
  QString port;         // "COMn" or a device path, as the port selector shows it
  LinkOptions options;  // handshaking and buffer sizes
  // Why the stored settings cannot be used (a value missing, not a number or out of range);
  // empty when they can.
  QString problem;

  // The port and settings stored in `settings` now.
  static PortChoice stored(const PortSettings& settings);
  // `port` with the settings Read Config stores with it: no handshaking, 2048-byte buffers.
  static PortChoice chosen(const QString& port);
};

}  // namespace trakon6
