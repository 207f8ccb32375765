#pragma once
// The serial rig with the tracker's GPRS modem behind the simulated tracker and a stored port,
// so the "GPRS SETUP" tab can be entered. It records how each dialogue ended and when.

#include <chrono>

#include "serial/serial_rig.h"
#include "serial/wire_log.h"
#include "sim/simulated_modem.h"

namespace trakon6 {

struct Ending {
  Dialogue dialogue;
  DialogueResult result;
  std::chrono::milliseconds at;  // since `startWatching`
};

class GprsRig : public SerialRig {
 public:
  GprsRig() : modem(clock) {
    attachModem(modem, tracker);
    storePort("COM1");
    QObject::connect(&operations, &Operations::finished,
                     [this](Dialogue dialogue, const DialogueResult& result) {
                       endings.append({dialogue, result, clock.now() - start});
                     });
  }

  // Chooses the tab and lets its switch run to its end.
  void switchTo(int tab) {
    form.SSTab1.setCurrentIndex(tab);
    clock.runUntilIdle();
  }

  // Forgets what was sent and ended so far; times from now on count from here.
  void startWatching() {
    sent.clear();
    endings.clear();
    start = clock.now();
  }

  // The bytes sent since `startWatching`, one "time: bytes" per write.
  QStringList wire() const {
    QStringList shown;
    for (const SentChunk& chunk : sent) shown << entry((chunk.at - start).count(), chunk.bytes);
    return shown;
  }

  static QString entry(qint64 ms, const QByteArray& bytes) {
    return QStringLiteral("%1: %2").arg(ms).arg(escapedBytes(bytes));
  }

  // The five GPRS fields: callsign, SSID, passcode, server, port.
  QStringList gprsFields() const {
    return {form.Text27.text(), form.Combo17.text(), form.Text25.text(), form.Combo15.text(),
            form.Text20.text()};
  }

  SimulatedModem modem;
  QList<Ending> endings;
  std::chrono::milliseconds start{0};
};

// Expected writes, as "time: bytes" like GprsRig::wire.
inline QStringList expectedWire(const QList<std::pair<int, QByteArray>>& writes) {
  QStringList shown;
  for (const auto& [ms, bytes] : writes) shown << GprsRig::entry(ms, bytes);
  return shown;
}

}  // namespace trakon6
