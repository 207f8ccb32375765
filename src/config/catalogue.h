#pragma once
// The parameter catalogue of the configuration lines: code tables, value encodings and the
// character positions of every parameter, shared by the writers (Write Config, Save to file,
// the GPRS write) and the reader (the interpreter).
//
// A line is "NN=value": characters 1 and 2 are the parameter number, character 3 is "=", the
// value starts at character 4. Positions are counted from 1 as the tracker counts them. Text
// travels in Latin-1: one byte per character, the byte value being the character code.

#include <QChar>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <span>

#include "form/coded_lists.h"

namespace trakon6 {

class Field;
class Form;
class TextField;

// ---------------------------------------------------------------------------------------------
// Code tables: one code character per list text. The tables of the lists live with the lists
// (form/coded_lists.h); the path table of line 05 is read only and belongs to no list.

// 05: Path1 as the tracker reports it; read only.
inline constexpr std::array<CodedText, 7> kPathReadCodes{{
    {'0', QLatin1StringView("Non")},
    {'1', QLatin1StringView("WIDE1-1")},
    {'2', QLatin1StringView("WIDE1-1 WIDE2-1")},
    {'3', QLatin1StringView("WIDE1-1 WIDE2-2")},
    {'4', QLatin1StringView("TEMP1-1")},
    {'5', QLatin1StringView("TEMP1-1 WIDE2-1")},
    {'6', QLatin1StringView("WIDE2-1")},
}};

// The list text of a code, or nothing when the code is not in the table.
std::optional<QLatin1StringView> textOfCode(CodeTable table, QChar code);
// The code of a list text, or nothing when the text is not in the table.
std::optional<char> codeOfText(CodeTable table, QStringView text);

// 28, characters 17 and 18: the backlight time (kBacklightTimes) as the wire carries it, and
// the list text of what a line carries.
QString backlightWireText(const QString& listText);
QString backlightListText(QStringView pair);

// 23: transmit power; Option1(0) is "1W", Option1(1) is "0.5W".
inline constexpr int kOneWattOption = 0;
inline constexpr int kHalfWattOption = 1;

// The virtual GPS position the window offers when it has none of the tracker's.
inline constexpr QLatin1StringView kDefaultVirtualPosition("!3035.00N/11417.00ErPHG1010");

// ---------------------------------------------------------------------------------------------
// Encodings.

// Check boxes travel as "0" (clear) or "1". Grayed has no digit of its own: the wire leaves
// the piece out (nothing), setup files and the "not clear" pieces write "1".
enum class GrayedAs { Nothing, Ticked };
std::optional<QChar> checkDigit(int state, GrayedAs grayed);

// The text preceded by as many "0" as make `width` characters; a longer text stays as it is.
QString padLeftZeros(const QString& text, int width);
// The text followed by as many blanks as make `width` characters; a longer text stays as it is.
QString padRightBlanks(const QString& text, int width);

// Offset character c+k: the character whose code is `offset` plus the number the text shows,
// rounded to a whole number (halves to even). Nothing when that code lies outside Latin-1.
std::optional<QChar> offsetCharacter(QStringView number, int offset);
std::optional<QChar> offsetCharacter(int number, int offset);

inline constexpr int kSsidOffset = 48;       // 01: SSID 0 is "0", 12 is "<"
inline constexpr int kMapOffsetOffset = 80;  // 14: offset 0 is "P", -45 "#", 45 "}"
inline constexpr int kDigitOffset = 48;      // 21, 22, 28: volumes and squelch as digits
// 14: a read offset of -47 (the character "!") is shown as -16.
inline constexpr int kMapOffsetRead47 = -47;
inline constexpr QLatin1StringView kMapOffsetShownFor47("-16");

// ---------------------------------------------------------------------------------------------
// Character positions, 1-based, as the lines carry them.

struct Span {
  int first;
  int length;
};

inline constexpr int kValueStart = 4;  // first value character of every line

// The places the special lines and the checks refer to; the rows of config/configuration_lines
// hold the others.
// 01
inline constexpr Span kCallsign{4, 6};
inline constexpr int kCallsignSsid = 10;
// 15
inline constexpr Span kVirtualPosition{5, 27};
// The NUL after the texts of lines 09, 10 and 15 on the wire, and of line 15 in setup files.
inline constexpr QChar kTextEnd(u'\0');
// 16
inline constexpr Span kFrequency{4, 8};
// 25, 26, 27
inline constexpr Span kPathName{4, 6};
inline constexpr int kPathSsid = 10;

// The text at `span` of `line`; positions beyond the end give what is there, possibly nothing.
QStringView cut(QStringView line, Span span);
// The text from 1-based `first` to the end.
QStringView tailFrom(QStringView line, int first);
// The character at 1-based `position`, or nothing when the line is shorter.
std::optional<QChar> characterAt(QStringView line, int position);

}  // namespace trakon6
