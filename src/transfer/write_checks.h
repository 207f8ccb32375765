#pragma once
// The checks on the fields the tracker cannot take as typed. Write Config makes each right
// before the line it guards; Save to file makes the frequency and path checks. Each check
// returns the status label text when it fails and nothing when it passes.

#include <QLatin1StringView>
#include <QString>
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

// The line Write Config sends when the map offset check fails, before it stops: map offset off,
// both offsets 0.
inline constexpr QLatin1StringView kMapOffsetFallbackLine("14=0PP");

}  // namespace trakon6
