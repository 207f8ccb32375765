#pragma once
// The APRS-IS login that "Save and Write" stores in the modem, and the configuration line 29
// that carries the callsign and SSID to the tracker.

#include <QByteArray>
#include <QString>

namespace trakon6 {

// The callsign, a dash and the SSID; the dash is there also when the SSID is empty.
QString callsignSsidText(const QString& callsign, const QString& ssid);

// "user ", the callsign-SSID text, " pass ", the passcode, " vers Trakon6 GPRS Filter
// b/Trakon6" and CR LF, as the bytes of the single-byte character set.
QByteArray loginText(const QString& callsign, const QString& ssid, const QString& passcode);

// Every byte of `bytes` as two upper-case hexadecimal digits, nothing between them.
QByteArray upperHex(const QByteArray& bytes);

}  // namespace trakon6
