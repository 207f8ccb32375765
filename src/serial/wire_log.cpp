#include "serial/wire_log.h"

namespace trakon6 {

Q_LOGGING_CATEGORY(lcWire, "trakon6.wire", QtInfoMsg)

QString escapedBytes(const QByteArray& bytes) {
  QString text;
  text.reserve(bytes.size());
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b == '\r') {
      text += QLatin1String("\\r");
    } else if (b == '\n') {
      text += QLatin1String("\\n");
    } else if (b == '\\') {
      text += QLatin1String("\\\\");
    } else if (b >= 0x20 && b < 0x7f) {
      text += QLatin1Char(c);
    } else {
      text += QStringLiteral("\\x%1").arg(b, 2, 16, QLatin1Char('0'));
    }
  }
  return text;
}

}  // namespace trakon6
