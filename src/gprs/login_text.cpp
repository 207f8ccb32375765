/*
 * Builds the APRS-IS login line and the callsign-SSID text from the user's fields, and spells
 * bytes as upper-case hex for the modem's packet command.
 */
#include "gprs/login_text.h"

namespace trakon6 {

namespace {

const QString kUser = QStringLiteral("user ");
const QString kPass = QStringLiteral(" pass ");
const QString kVersionAndFilter = QStringLiteral(" vers Trakon6 GPRS Filter b/Trakon6");
const QString kLineEnd = QStringLiteral("\r\n");

}  // namespace

QString callsignSsidText(const QString& callsign, const QString& ssid) {
  return callsign + u'-' + ssid;
}

QByteArray loginText(const QString& callsign, const QString& ssid, const QString& passcode) {
  // The text is converted only at the end, so every piece goes out as one byte per character.
  return (kUser + callsignSsidText(callsign, ssid) + kPass + passcode + kVersionAndFilter +
          kLineEnd)
      .toLatin1();
}

QByteArray upperHex(const QByteArray& bytes) {
  return bytes.toHex().toUpper();
}

}  // namespace trakon6
