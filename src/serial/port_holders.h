#pragma once
// Who holds a serial device open, and what to do about the programs that grab tracker ports
// uninvited: ModemManager (it probes every device that answers AT commands, and the tracker's
// GPRS modem does) and brltty (it claims some USB serial adapters as braille displays).

#include <QList>
#include <QString>

namespace trakon6 {

struct PortHolder {
  qint64 pid = 0;
  QString name;  // the process's own name, as the system lists it ("ModemManager")
  bool operator==(const PortHolder&) const = default;
};

// The processes that have `device` open (a symlink to it counts as the device), from the file
// descriptors listed under `procRoot`. Processes of other users whose descriptors cannot be
// read are missing, so an empty list does not prove the device free.
QList<PortHolder> portHolders(const QString& device, const QString& procRoot = "/proc");

// Whether a process of that name runs (any user's: process names are readable by all).
bool processRunning(const QString& name, const QString& procRoot = "/proc");

// "ModemManager (process 812)", several joined by ", ".
QString describeHolders(const QList<PortHolder>& holders);

// The programs known to grab tracker ports, and which of them this is.
enum class PortGrabber { None, ModemManager, Brltty };
PortGrabber grabberNamed(const QString& processName);

// A udev rule that tells ModemManager to leave the USB adapter with these ids alone (ids as
// four hex digits, e.g. "1a86" and "7523").
QString modemManagerIgnoreRule(const QString& vendorId, const QString& productId);

// Lines ready to paste into a terminal that stop `grabber` from taking the adapter with these
// ids (empty ids: an adapter whose ids the system does not report), each a shell command or a
// comment starting with '#'.
QStringList grabberAdvice(PortGrabber grabber, const QString& vendorId, const QString& productId);

}  // namespace trakon6
