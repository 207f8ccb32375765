/*
 * Implements the catalogue's lookups and encodings: code-table searches in both directions, the
 * backlight text mapping, check-box digits, padding, offset characters, and cutting lines at
 * 1-based positions. The position helpers give empty results, never errors, when a position lies
 * past the end of the line.
 */
#include "config/catalogue.h"

#include <cmath>

#include "config/numeric_text.h"
#include "form/form.h"

namespace trakon6 {

std::optional<QLatin1StringView> textOfCode(CodeTable table, QChar code) {
  // A linear search in which the first matching entry wins.
  for (const CodedText& entry : table)
    if (code == QLatin1Char(entry.code)) return entry.text;
  return std::nullopt;
}

std::optional<char> codeOfText(CodeTable table, QStringView text) {
  for (const CodedText& entry : table)
    if (text == entry.text) return entry.code;
  return std::nullopt;
}

QString backlightWireText(const QString& listText) {
  // Only kBacklightOn differs between the list and the wire; every other text passes through
  // unchanged in both directions.
  return listText == kBacklightOn ? QString(kBacklightOnWire) : listText;
}

QString backlightListText(QStringView pair) {
  return pair == kBacklightOnWire ? QString(kBacklightOn) : pair.toString();
}

std::optional<QChar> checkDigit(int state, GrayedAs grayed) {
  switch (state) {
    case CheckField::Clear:
      return QLatin1Char('0');
    case CheckField::Ticked:
      return QLatin1Char('1');
    default:
      // Every state other than Clear and Ticked is treated as grayed here.
      if (grayed == GrayedAs::Nothing) return std::nullopt;
      return QLatin1Char('1');
  }
}

QString padLeftZeros(const QString& text, int width) {
  return text.rightJustified(width, QLatin1Char('0'));
}

QString padRightBlanks(const QString& text, int width) {
  return text.leftJustified(width, QLatin1Char(' '));
}

std::optional<QChar> offsetCharacter(int number, int offset) {
  // Adding in long long keeps the sum from overflowing int. Example: SSID 12 with offset 48 gives
  // 60, the character "<". Results outside 0 to 255 give nothing.
  const long long code = static_cast<long long>(number) + offset;
  if (code < 0 || code > 0xff) return std::nullopt;
  return QChar(static_cast<char16_t>(code));
}

std::optional<QChar> offsetCharacter(QStringView number, int offset) {
  const std::optional<double> value = numericValue(number);
  if (!value) return std::nullopt;
  // Halves round to even, as the number conversions of the tracker's own tools do.
  const double rounded = std::nearbyint(*value);
  // The bound is checked before the conversion to int, so huge values never reach the cast; the 0
  // to 255 check then happens in the int overload.
  if (rounded < -0x200 || rounded > 0x200) return std::nullopt;
  return offsetCharacter(static_cast<int>(rounded), offset);
}

QStringView cut(QStringView line, Span span) {
  // A start beyond the end gives an empty view, and a span running past the end is shortened.
  // Example: "01=ABC" with {4, 6} gives "ABC".
  const qsizetype first = span.first - 1;
  if (first >= line.size()) return {};
  return line.sliced(first, std::min<qsizetype>(span.length, line.size() - first));
}

QStringView tailFrom(QStringView line, int first) {
  if (first - 1 >= line.size()) return {};
  return line.sliced(first - 1);
}

std::optional<QChar> characterAt(QStringView line, int position) {
  if (position - 1 >= line.size()) return std::nullopt;
  return line[position - 1];
}

}  // namespace trakon6
