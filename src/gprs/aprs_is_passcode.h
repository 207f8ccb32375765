#pragma once
// Whether an APRS-IS passcode belongs to a callsign, as the APRS-IS servers check it. The
// program only checks what the user typed: passcodes come from the network's operators, and
// the program offers none of its own.

#include <QString>

namespace trakon6 {

// True when `passcode` (decimal digits, leading zeros allowed) is the one the servers verify
// for `callsign`. The SSID (from the first "-" on) and the case of the letters do not count;
// only the first 9 characters of the callsign do, as on the servers.
bool passcodeBelongsTo(const QString& passcode, const QString& callsign);

}  // namespace trakon6
