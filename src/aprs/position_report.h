#pragma once
// The virtual position text as the tracker sends it: "!DDMM.mmN/DDDMM.mmE" followed by the
// symbol code and, optionally, a seven-character PHG extension ("PHG1010": power, height, gain,
// directivity). Decoding says what a text means or why it is not a valid position; composing
// makes the text from a position typed in any of the usual ways.

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

namespace trakon6::aprs {

// The length of the tracker's position text: 20 characters of position and symbol, and 7 of PHG.
inline constexpr int kPositionLength = 20;
inline constexpr int kPositionWithPhgLength = 27;

// Power, height, gain and directivity as the PHG extension codes them: one digit each (the
// height may be any character from "0" on, each step doubling it).
struct Phg {
  int powerCode = 0;        // power in watts = code squared
  int heightCode = 0;       // height above average terrain in feet = 10 x 2^code
  int gainCode = 0;         // antenna gain in dBi = code
  int directivityCode = 0;  // 0 omni, 1 to 8 the direction of the strongest gain in 45° steps

  int watts() const { return powerCode * powerCode; }
  long long feet() const { return 10LL << heightCode; }
  // "1 W, 10 ft, 0 dBi, omni"
  QString described() const;
  // "PHG1010"
  QString text() const;
};

struct Coordinates {
  double latitude = 0;   // degrees, north positive
  double longitude = 0;  // degrees, east positive
};

struct PositionReport {
  Coordinates position;
  QChar table = u'/';  // "/" primary, "\" alternate
  QChar symbol = u'>';
  std::optional<Phg> phg;
  QString extension;  // the 7 characters after the symbol when they are no PHG
};

struct DecodedPosition {
  std::optional<PositionReport> report;  // nothing when the text is no valid position
  QStringList warnings;                  // why it is not valid, or what is doubtful about it
};

// Reads a position text as the tracker takes it (leading and trailing blanks count).
DecodedPosition decodePositionReport(const QString& text);

// The meaning in words: "30°35.00′N 114°17.00′E · symbol: Car · 1 W, 10 ft, 0 dBi, omni".
QString describePositionReport(const PositionReport& report);

// The position text for a report: 20 characters, 27 with a PHG extension. Minutes are rounded to
// hundredths (59.996 minutes become the next degree). Nothing for a position outside ±90° of
// latitude or ±180° of longitude, or a PHG value that is no digit.
std::optional<QString> composePositionReport(const PositionReport& report);

// A position typed or pasted the usual ways: decimal degrees ("30.5833, 114.2833",
// "-33.86 151.21"), degrees and minutes ("30 35.00N 114 17.00E", "N30°35.000' E114°17.000'"),
// degrees, minutes and seconds ("30°35'00\"N 114°17'00\"E"). A hemisphere letter decides the
// sign; without one, minus means south or west. Nothing when it is no position.
std::optional<Coordinates> parseCoordinates(const QString& text);

}  // namespace trakon6::aprs
