/*
 * Fills the port selector. knownPorts lists candidates, on Windows the fixed names COM1 to COM16
 * with descriptions added for those the system reports, elsewhere the system's ports under their
 * COM-style names; the list is sorted with COM names first. discoverPorts keeps those that open
 * right now, and startUpPorts presets the selector from the stored settings before appending them.
 */
#include "serial/port_discovery.h"

#include <algorithm>

#include <QSerialPort>
#include <QSerialPortInfo>

#include "form/form.h"
#include "serial/port_names.h"
#include "serial/port_settings.h"

namespace trakon6 {

namespace {

// "COMn" by number before everything else, the rest by name.
bool listedBefore(const PortEntry& a, const PortEntry& b) {
  const bool aBuiltIn = a.name.startsWith(QLatin1String("COM"));
  const bool bBuiltIn = b.name.startsWith(QLatin1String("COM"));
  // A COM name always comes first against any other name.
  if (aBuiltIn != bBuiltIn) return aBuiltIn;
  // By number, so COM2 precedes COM10, which a text comparison would reverse; a suffix that is not
  // a number counts as 0.
  if (aBuiltIn) return a.name.mid(3).toInt() < b.name.mid(3).toInt();
  return a.name < b.name;
}

QString describe(const QSerialPortInfo& info) {
  QStringList parts;
  if (!info.description().isEmpty()) parts << info.description();
  // The manufacturer is left out when it only repeats the description.
  if (!info.manufacturer().isEmpty() && info.manufacturer() != info.description()) {
    parts << info.manufacturer();
  }
  if (!info.serialNumber().isEmpty()) parts << QStringLiteral("serial %1").arg(info.serialNumber());
  parts << info.systemLocation();
  return parts.join(QStringLiteral(", "));
}

}  // namespace

QList<PortEntry> knownPorts() {
  QList<PortEntry> ports;
#ifdef Q_OS_WIN
  // All sixteen names are listed even when absent; their description stays empty unless the system
  // reports the port.
  for (int n = 1; n <= 16; ++n) {
    const QString name = QStringLiteral("COM%1").arg(n);
    ports.append({name, name, QString()});
  }
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    for (PortEntry& entry : ports) {
      if (entry.name == info.portName()) entry.description = describe(info);
    }
  }
#else
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    ports.append({portNameForDevice(info.systemLocation()), info.systemLocation(), describe(info)});
  }
#endif
  // Stable, so entries with equal keys keep the order the system gave them.
  std::stable_sort(ports.begin(), ports.end(), listedBefore);
  return ports;
}

QList<PortEntry> openablePorts(const QList<PortEntry>& ports,
                               const std::function<bool(const QString& device)>& canOpen) {
  QList<PortEntry> openable;
  for (const PortEntry& entry : ports) {
    if (canOpen(entry.device)) openable.append(entry);
  }
  return openable;
}

bool portCanBeOpened(const QString& device) {
  QSerialPort port(device);
  // Each candidate is opened read-write and closed again; a port held by another program is left
  // out.
  if (!port.open(QIODevice::ReadWrite)) return false;
  port.close();
  return true;
}

void addPortItems(TextField& selector, const QList<PortEntry>& ports) {
  for (const PortEntry& entry : ports) selector.addItem(entry.name, entry.description);
}

QList<PortEntry> discoverPorts() {
  return openablePorts(knownPorts(), portCanBeOpened);
}

// Replaces every item in one call, where addPortItems appends to those already there.
void refreshPortItems(TextField& selector, const QList<PortEntry>& ports) {
  QStringList names;
  QStringList descriptions;
  for (const PortEntry& entry : ports) {
    names << entry.name;
    descriptions << entry.description;
  }
  selector.setItems(names, descriptions);
}

void startUpPorts(Form& form, const PortSettings& settings) {
  presetPortSelector(form, settings);
  addPortItems(form.CmbCommPort, discoverPorts());
}

}  // namespace trakon6
