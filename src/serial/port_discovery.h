#pragma once
// Which serial ports can be opened, offered as items of the port selector: at start-up and each
// time its list is opened.

#include <functional>

#include <QList>
#include <QString>

namespace trakon6 {

class Form;
class PortSettings;
class TextField;

struct PortEntry {
  QString name;         // as the selector shows it: "COM1", "/dev/ttyUSB0"
  QString device;       // the device it stands for
  QString description;  // what the system says about it, shown as the item's tooltip
};

// The serial ports the system knows of, built-in ports ("COMn") first in number order, then the
// rest by name. Pseudo-terminals are never listed: their path can be typed.
QList<PortEntry> knownPorts();

// The entries whose device `canOpen`, in the same order.
QList<PortEntry> openablePorts(const QList<PortEntry>& ports,
                               const std::function<bool(const QString& device)>& canOpen);

// Tries to open the device now (and closes it again). A port another program holds fails.
bool portCanBeOpened(const QString& device);

// Adds the entries at the end of the selector's list; its text stays as it is.
void addPortItems(TextField& selector, const QList<PortEntry>& ports);

// The ports that can be opened now: known ports, each tried.
QList<PortEntry> discoverPorts();

// The selector's list becomes the entries, so a port plugged in since start-up appears and one
// pulled out disappears; its text stays as it is.
void refreshPortItems(TextField& selector, const QList<PortEntry>& ports);

// Start-up: the port selector shows the stored port, and lists the ports that can be opened.
void startUpPorts(Form& form, const PortSettings& settings);

}  // namespace trakon6
