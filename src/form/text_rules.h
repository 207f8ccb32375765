#pragma once
// Key filters and trimming of the text fields. Trimming removes blanks (space characters) only:
// tabs, line ends and NUL characters stay, unlike QString::trimmed.

#include <QChar>
#include <QString>

namespace trakon6 {

// Lower-case letters a to z become upper case; every other character passes.
QChar upperCaseLetters(QChar typed);
// Digits 0 to 9 and Backspace (code 8) pass; every other character is dropped.
QChar digitsOnly(QChar typed);

// The text without its leading and trailing blanks.
QString trimBlanks(const QString& text);

}  // namespace trakon6
