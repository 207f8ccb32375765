#pragma once
// What the GPRS dialogues send, as data: each step is the bytes written to the port and the
// pause after them. The dialogues only pace these lists.

#include <chrono>

#include <QByteArray>
#include <QList>
#include <QString>

namespace trakon6 {

struct ModemStep {
  QByteArray bytes;  // sent as they are; empty: only the pause
  std::chrono::milliseconds pause{0};
  bool operator==(const ModemStep&) const = default;
};

using ModemSteps = QList<ModemStep>;

// What the write stores: the texts of the callsign, SSID, passcode and server fields.
struct GprsSettings {
  QString callsign;
  QString ssid;
  QString passcode;
  QString server;
};

// The APRS-IS port sent with every server, whatever the port field shows.
inline constexpr int kAprsIsPort = 14580;

// Entering "GPRS SETUP", once the port is open: the modem is reached and asked for its settings.
ModemSteps enterGprsTabSteps();
// Leaving "GPRS SETUP", once the port is open: the tracker is told to leave its modem.
ModemSteps leaveGprsTabSteps();
// "Read", once the port is open.
ModemSteps gprsReadSteps();
// "Save and Write" up to the emptying of the fields: line 29 to the tracker, then the login
// packet, the server and the commands that make the modem keep them.
ModemSteps gprsWriteSteps(const GprsSettings& settings);
// "Save and Write" after the emptying of the fields: the query that refills them.
ModemSteps gprsWriteQuerySteps();

}  // namespace trakon6
