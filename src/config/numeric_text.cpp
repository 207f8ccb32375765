#include "config/numeric_text.h"

#include <QLocale>
#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace trakon6 {

namespace {

constexpr char16_t kBlank = u' ';

bool isDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// The longest prefix of `text` that reads as a decimal number, copied as ASCII into `number`.
// With `skipBlanks` the blanks anywhere in the text are passed over as if absent. Returns how
// many characters of `text` the prefix covers (0 when there is none).
qsizetype scanNumber(QStringView text, bool skipBlanks, QVarLengthArray<char, 32>& number) {
  number.clear();
  qsizetype i = 0;
  const qsizetype n = text.size();
  auto peek = [&]() -> char16_t {
    if (skipBlanks)
      while (i < n && text[i] == kBlank) ++i;
    return i < n ? text[i].unicode() : u'\0';
  };
  auto take = [&] { number.append(char(text[i++].unicode())); };

  if (const char16_t c = peek(); c == u'+' || c == u'-') take();
  bool digits = false;
  for (; isDigit(peek()); digits = true) take();
  if (peek() == u'.') {
    take();
    for (; isDigit(peek()); digits = true) take();
  }
  if (!digits) {
    number.clear();
    return 0;
  }
  qsizetype acceptedChars = number.size();
  qsizetype acceptedEnd = i;
  if (const char16_t c = peek(); c == u'e' || c == u'E') {
    take();
    if (const char16_t s = peek(); s == u'+' || s == u'-') take();
    bool exponentDigits = false;
    for (; isDigit(peek()); exponentDigits = true) take();
    if (exponentDigits) acceptedChars = number.size(), acceptedEnd = i;
  }
  number.resize(acceptedChars);
  return acceptedEnd;
}

// For a decimal number that a double cannot hold: true when it is too large, false when it is
// too small (and so reads as 0).
bool isTooLarge(std::string_view number) {
  const auto e = number.find_first_of("eE");
  long long exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view digits = number.substr(e + 1);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
      digits.remove_prefix(1);
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    (void)end;
    // Far beyond any mantissa's own length, an exponent decides alone; held to that range it
    // cannot overflow the sum below.
    constexpr long long kDecisiveExponent = 1'000'000'000;
    if (error == std::errc::result_out_of_range) exponent = kDecisiveExponent;
    exponent = std::min(exponent, kDecisiveExponent);
    if (negative) exponent = -exponent;
  }
  const std::string_view mantissa = number.substr(0, e);
  auto point = mantissa.find('.');
  if (point == std::string_view::npos) point = mantissa.size();
  const auto first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return false;
  // Decimal places of the first significant digit: 1 for the units, 0 for tenths, ...
  const long long magnitude = first < point ? static_cast<long long>(point - first)
                                            : -static_cast<long long>(first - point - 1);
  return magnitude + exponent > 0;
}

std::optional<double> toDouble(const QVarLengthArray<char, 32>& number) {
  if (number.isEmpty()) return 0.0;
  // A leading "+" is no part of from_chars' grammar.
  const char* begin = number.data();
  const char* end = begin + number.size();
  if (*begin == '+') ++begin;
  double value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  (void)stop;
  if (error == std::errc::result_out_of_range) {
    if (isTooLarge(std::string_view(begin, end - begin))) return std::nullopt;
    return 0.0;
  }
  return value;
}

}  // namespace

std::optional<double> numericValue(QStringView text) {
  QVarLengthArray<char, 32> number;
  scanNumber(text, true, number);
  return toDouble(number);
}

std::optional<QString> numericText(QStringView text) {
  const std::optional<double> value = numericValue(text);
  if (!value) return std::nullopt;
  return plainDecimal(*value);
}

std::optional<double> wholeNumber(QStringView text) {
  qsizetype first = 0;
  qsizetype end = text.size();
  while (first < end && text[first] == kBlank) ++first;
  while (end > first && text[end - 1] == kBlank) --end;
  const QStringView core = text.sliced(first, end - first);
  QVarLengthArray<char, 32> number;
  if (core.isEmpty() || scanNumber(core, false, number) != core.size()) return std::nullopt;
  return toDouble(number);
}

QString plainDecimal(double value) {
  constexpr double kLargestExactWhole = 1e15;
  if (value == std::trunc(value) && std::fabs(value) < kLargestExactWhole)
    return QString::number(static_cast<qlonglong>(value));
  return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

}  // namespace trakon6
