/*
 * Escapes the control characters in text from outside before it reaches a terminal, and keeps its
 * line breaks when asked to.
 */
#include "terminal_text.h"

namespace trakon6::ctl {

namespace {

// C0 controls below space, DEL, and the C1 range 0x80 to 0x9f.
bool isControl(char16_t c) {
  return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

QString escaped(char16_t c) {
  switch (c) {
    case u'\b':
      return QStringLiteral("\\b");
    case u'\f':
      return QStringLiteral("\\f");
    case u'\n':
      return QStringLiteral("\\n");
    case u'\r':
      return QStringLiteral("\\r");
    case u'\t':
      return QStringLiteral("\\t");
    default:
      return QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
  }
}

}  // namespace

QString terminalSafe(const QString& text, bool keepLineBreaks) {
  QString safe;
  safe.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text.at(i).unicode();
    // CR is dropped only right before LF, so CR LF leaves one LF; a lone CR is escaped as \r.
    if (keepLineBreaks && c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') continue;
    if (keepLineBreaks && c == u'\n') {
      safe += u'\n';
    } else if (isControl(c)) {
      safe += escaped(c);
    } else {
      safe += QChar(c);
    }
  }
  return safe;
}

}  // namespace trakon6::ctl
