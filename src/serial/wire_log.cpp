/*
 * Masks passcodes in traced bytes and escapes bytes for the log. PasscodeMask keeps its mode,
 * recent bytes, pending digit and hidden count between calls, so a marker or passcode split over
 * two pieces is still masked. After "pass " it hides plain characters, after the hex form of "
 * pass " hex digits, each until a terminator comes once the expected length is hidden.
 */
#include "serial/wire_log.h"

namespace trakon6 {

Q_LOGGING_CATEGORY(lcWire, "trakon6.wire", QtInfoMsg)

namespace {

const QByteArray kPlainMarker = QByteArrayLiteral("pass ");
// " pass " as a login packet carries it.
const QByteArray kHexMarker = QByteArrayLiteral("207061737320");
// A blank in hex: the end of a passcode.
const QByteArray kHexBlank = QByteArrayLiteral("20");

bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool endsPlainPasscode(char c) {
  return c == ' ' || c == '"' || c == '\r' || c == '\n';
}

}  // namespace

QByteArray PasscodeMask::apply(const QByteArray& bytes) {
  QByteArray out;
  out.reserve(bytes.size());
  // Only a digit held within this piece can be shown again; one from an earlier piece is already
  // written.
  pendingAt_ = -1;
  for (const char c : bytes) {
    switch (mode_) {
      case Mode::Plain:
        // A blank or quote before the expected length is hidden as part of the passcode; CR or LF
        // ends it at any length.
        if (endsPlainPasscode(c) && (hidden_ >= passcodeLength_ || c == '\r' || c == '\n')) {
          mode_ = Mode::Watching;
          out += c;
        } else {
          out += '*';
          ++hidden_;
        }
        break;
      case Mode::Hex:
        if (!isHexDigit(c)) {
          mode_ = Mode::Watching;
          pendingDigit_ = 0;
          out += c;
        } else if (pendingDigit_ == 0) {
          pendingDigit_ = c;
          pendingAt_ = out.size();
          out += '*';
        } else {
          // With length 2, "3132" is hidden as "****", then "20" is written as it is and watching
          // resumes.
          const bool blank = pendingDigit_ == kHexBlank.at(0) && c == kHexBlank.at(1) &&
                             hidden_ >= passcodeLength_;
          if (!blank) ++hidden_;
          if (blank) {
            // The digit before it is shown again when it is still in this piece.
            if (pendingAt_ >= 0) out[pendingAt_] = pendingDigit_;
            mode_ = Mode::Watching;
          }
          out += blank ? c : '*';
          pendingDigit_ = 0;
          pendingAt_ = -1;
        }
        break;
      case Mode::Watching:
        out += c;
        recent_ += c;
        // Only as many recent bytes as the longer marker has are kept, enough to match either
        // marker.
        if (recent_.size() > kHexMarker.size())
          recent_.remove(0, recent_.size() - kHexMarker.size());
        if (recent_.endsWith(kPlainMarker) || recent_.endsWith(kHexMarker)) hidden_ = 0;
        if (recent_.endsWith(kPlainMarker)) {
          mode_ = Mode::Plain;
          recent_.clear();
        } else if (recent_.endsWith(kHexMarker)) {
          mode_ = Mode::Hex;
          recent_.clear();
        }
        break;
    }
  }
  return out;
}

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
      // Example: byte 0x07 becomes "\x07", byte 0xE9 becomes "\xe9".
      text += QStringLiteral("\\x%1").arg(b, 2, 16, QLatin1Char('0'));
    }
  }
  return text;
}

}  // namespace trakon6
