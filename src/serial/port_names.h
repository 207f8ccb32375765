#pragma once
// Port names as the user sees them and the devices they stand for, and the plain words for a port
// that cannot be opened or stops working.
//
// On Windows a port is "COMn". Elsewhere "COMn" names /dev/ttyS<n-1> (the usual mapping of the
// first serial ports), and a text beginning "/dev/" names that device as it is, so USB adapters
// and pseudo-terminals can be typed into the port selector.

#include <optional>

#include <QString>

#include "serial/link.h"

namespace trakon6 {

// The device a port name stands for, or nothing when the text names no port.
std::optional<QString> deviceForPortName(const QString& portName);

// The name the port selector offers for a device: /dev/ttyS<k> is "COM<k+1>", others their path.
QString portNameForDevice(const QString& device);

// The status text for a port that could not be opened: which port, and why in plain words.
QString openFailureMessage(const QString& portName, const OpenResult& result);

// The status text for an open port that stopped working.
QString connectionLostMessage(const QString& portName, const QString& reason);

}  // namespace trakon6
