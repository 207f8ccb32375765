#pragma once
// The names of the APRS symbols: the primary table "/" and the alternate table "\", 94 codes
// each ("!" to "~"), as the APRS protocol reference names them. An overlay (a digit or capital
// letter in place of the table) shows a symbol of the alternate table with that character on it.

#include <QChar>
#include <QString>

namespace trakon6::aprs {

inline constexpr QChar kPrimaryTable = u'/';
inline constexpr QChar kAlternateTable = u'\\';
inline constexpr char16_t kFirstSymbolCode = u'!';
inline constexpr char16_t kLastSymbolCode = u'~';

// "Car", "Bicycle", "Digipeater (with overlay) with overlay 5"; "(reserved)" for a code the
// tables keep free; empty for no table or a code outside "!" to "~".
QString symbolName(QChar table, QChar code);

// True for a symbol the tables name (not reserved).
bool isNamedSymbol(QChar table, QChar code);

}  // namespace trakon6::aprs
