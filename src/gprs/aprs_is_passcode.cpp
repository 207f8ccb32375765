#include "gprs/aprs_is_passcode.h"

namespace trakon6 {

namespace {

// The servers look at this many characters of the callsign.
constexpr qsizetype kLongestCallsign = 9;

// The passcode routine Steve Dimse released to the APRS community on April 11, 2000, as the
// servers use it (aprsd, and the aprsc server's passcode.c): the upper-case callsign without
// its SSID, hashed from 0x73e2 by XOR, two characters at a time (the first into the high byte,
// the second into the low byte), the result masked to 15 bits.
// Source: https://github.com/hessu/aprsc/blob/main/src/passcode.c
int serverPasscode(const QString& callsign) {
  const QString root = callsign.section(u'-', 0, 0).left(kLongestCallsign).toUpper();
  const QByteArray characters = root.toLatin1();
  int hash = 0x73e2;
  for (qsizetype i = 0; i < characters.size(); i += 2) {
    hash ^= static_cast<unsigned char>(characters[i]) << 8;
    if (i + 1 < characters.size()) hash ^= static_cast<unsigned char>(characters[i + 1]);
  }
  return hash & 0x7fff;
}

}  // namespace

bool passcodeBelongsTo(const QString& passcode, const QString& callsign) {
  if (passcode.isEmpty()) return false;
  for (const QChar c : passcode)
    if (c < u'0' || c > u'9') return false;
  // A number too large for an int is no passcode.
  bool isNumber = false;
  const int given = passcode.toInt(&isNumber);
  return isNumber && given == serverPasscode(callsign);
}

}  // namespace trakon6
