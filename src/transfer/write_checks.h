#pragma once
// The checks on the fields the tracker cannot take as typed. Write Config makes them all, in the
// order of the lines they guard, before it sends the first byte; Save to file makes the
// frequency and path checks. Each check returns the status label text when it fails and nothing
// when it passes.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace trakon6 {

using CheckFailure = std::optional<QString>;

// Before line 01: the callsign has 3 or more characters.
CheckFailure checkCallsign(QStringView callsign);
// Before line 08: the beacon delay is a number.
CheckFailure checkDelayTime(QStringView delay);
// Before line 14: Lon and Lat both lie strictly between -46 and 46. A text that is no number
// fails, since it cannot be compared.
CheckFailure checkMapOffsets(QStringView lon, QStringView lat);
// Before line 16: the frequency has exactly 8 characters and is a number ("144.6400").
CheckFailure checkFrequency(QStringView frequency);
// Before lines 25, 26 and 27: path `number` (1 to 3) has at most 6 characters.
CheckFailure checkPath(int number, QStringView path);

// Values that do not fit their place on the wire. Write Config refuses them before it sends
// anything, naming the field by its caption in the window: a line without its parameter number
// or its end, or a value the tracker would read back as another, must never reach it.

// The SSID (Combo5) travels as one character, "0" for 0 to "?" for 15: a whole number from 0
// to 15.
CheckFailure checkSsid(QStringView ssid);
// The overlay (Text4) has a place of exactly one character.
CheckFailure checkOverlay(QStringView overlay);
// Lon and Lat are read as numbers before they can be compared.
CheckFailure checkNumber(QStringView caption, QStringView text);
// A list whose text travels as its code (ALIAS, MIC-E status, Backlight) shows one of `entries`.
CheckFailure checkListEntry(QStringView caption, QStringView text, const QStringList& entries);
// A value is no wider than its place in the line.
CheckFailure checkWidth(QStringView caption, QStringView text, int width);
// Every character of a text has a byte of the line's single-byte character set (Latin-1);
// any other would reach the tracker as "?".
CheckFailure checkSingleByte(QStringView caption, QStringView text);

}  // namespace trakon6
