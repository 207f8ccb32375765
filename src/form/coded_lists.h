#pragma once
// The lists whose entries travel on a configuration line as one code character: each entry's
// text with its code, in the order the list shows them. The field table takes the lists' items
// from here, and the configuration lines take the codes, so a text and its code are written once.

#include <QLatin1StringView>
#include <QStringList>
#include <array>
#include <span>

namespace trakon6 {

struct CodedText {
  char code;
  QLatin1StringView text;
};
using CodeTable = std::span<const CodedText>;

// Combo2 "PTT Delay ms", line 02.
inline constexpr std::array<CodedText, 7> kPttDelayCodes{{
    {'1', QLatin1StringView("60ms")},
    {'2', QLatin1StringView("120ms")},
    {'3', QLatin1StringView("180ms")},
    {'4', QLatin1StringView("300ms")},
    {'5', QLatin1StringView("480ms")},
    {'6', QLatin1StringView("600ms")},
    {'7', QLatin1StringView("1000ms")},
}};

// Option2 "Decode Output", line 03; entry i is the option button Option2(i).
inline constexpr std::array<CodedText, 3> kDecodeOutputCodes{{
    {'1', QLatin1StringView("KISS Out")},
    {'2', QLatin1StringView("Waypoint")},
    {'3', QLatin1StringView("UI Out")},
}};

// Combo3 "Trans Mode", line 07. The first three keep the fixed beacon delay, the smart ones
// replace it.
inline constexpr std::array<CodedText, 5> kTransModeCodes{{
    {'1', QLatin1StringView("Manual")},
    {'2', QLatin1StringView("Auto")},
    {'3', QLatin1StringView("Manual+Auto")},
    {'4', QLatin1StringView("Smart")},
    {'5', QLatin1StringView("Smart+Manual")},
}};

// Combo8 "ALIAS", line 12.
inline constexpr std::array<CodedText, 6> kAliasCodes{{
    {'0', QLatin1StringView("Non")},
    {'1', QLatin1StringView("WIDE1")},
    {'2', QLatin1StringView("WIDE2")},
    {'3', QLatin1StringView("WIDE3")},
    {'4', QLatin1StringView("WIDE1+WIDE2")},
    {'5', QLatin1StringView("WIDE1+WIDE2+WIDE3")},
}};

// Combo14, the MIC-E status, line 28. The codes run downward: the first entry has the highest.
inline constexpr std::array<CodedText, 8> kMicEStatusCodes{{
    {'7', QLatin1StringView("Off Duty")},
    {'6', QLatin1StringView("En Route")},
    {'5', QLatin1StringView("In Service")},
    {'4', QLatin1StringView("Returning")},
    {'3', QLatin1StringView("Committed")},
    {'2', QLatin1StringView("Special")},
    {'1', QLatin1StringView("Priority")},
    {'0', QLatin1StringView("Emergency")},
}};

// Combo16, the backlight time in seconds, line 28: two characters each. "ON" (always on) travels
// as "00" on the wire and as "ON" in setup files; both read back as "ON".
inline constexpr QLatin1StringView kBacklightOn("ON");
inline constexpr QLatin1StringView kBacklightOnWire("00");
inline constexpr std::array<QLatin1StringView, 7> kBacklightTimes{
    kBacklightOn,
    QLatin1StringView("05"),
    QLatin1StringView("10"),
    QLatin1StringView("20"),
    QLatin1StringView("30"),
    QLatin1StringView("60"),
    QLatin1StringView("90"),
};

// The texts of a table, in its order: the items of its list.
inline QStringList textsOf(CodeTable table) {
  QStringList texts;
  for (const CodedText& entry : table) texts << QString(entry.text);
  return texts;
}

}  // namespace trakon6
