/*
 * Per-character key filters and a blanks-only trim.
 */
#include "form/text_rules.h"

namespace trakon6 {

QChar upperCaseLetters(QChar typed) {
  const char16_t code = typed.unicode();
  // ASCII letters only: 'q' (113) becomes 'Q' (81).
  if (code >= u'a' && code <= u'z') return QChar(char16_t(code - 32));
  return typed;
}

QChar digitsOnly(QChar typed) {
  constexpr char16_t kBackspace = 8;
  const char16_t code = typed.unicode();
  if ((code >= u'0' && code <= u'9') || code == kBackspace) return typed;
  // The null QChar is the drop signal that key-filter callers test.
  return QChar();
}

QString trimBlanks(const QString& text) {
  qsizetype first = 0;
  qsizetype end = text.size();
  while (first < end && text.at(first) == u' ') ++first;
  while (end > first && text.at(end - 1) == u' ') --end;
  // For "  ab  ", first is 2 and end is 4, giving "ab"; all blanks give an empty text.
  return text.mid(first, end - first);
}

}  // namespace trakon6
