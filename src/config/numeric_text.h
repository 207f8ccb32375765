#pragma once
// Reading field texts as numbers, the two ways the configuration lines need: the lenient reading
// of the interpreter (longest numeric prefix, blanks ignored) and the strict reading of the
// pre-write checks (the whole text must be a number).

#include <QString>
#include <QStringView>
#include <optional>

namespace trakon6 {

// The numeric value of a text as the interpreter takes it: blanks are ignored, then the longest
// prefix that reads as a decimal number (sign, digits, decimal point, exponent) is taken; a text
// without such a prefix gives 0. Empty only when the number overflows a double.
std::optional<double> numericValue(QStringView text);

// The numeric value written back as plain decimal text without leading zeros ("0030" gives "30",
// "" gives "0"). Empty only when the number overflows a double.
std::optional<QString> numericText(QStringView text);

// The whole text, blanks around it allowed, read as one decimal number; empty when it is not one.
std::optional<double> wholeNumber(QStringView text);

// A number as plain decimal text: whole numbers without a decimal point, others as short as
// they read back exactly.
QString plainDecimal(double value);

}  // namespace trakon6
