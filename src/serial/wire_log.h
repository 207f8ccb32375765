#pragma once
// The wire trace: every byte to and from the tracker, under the logging category "trakon6.wire".
// Off by default; switch it on with QT_LOGGING_RULES="trakon6.wire.debug=true".

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

namespace trakon6 {

Q_DECLARE_LOGGING_CATEGORY(lcWire)

// The bytes as readable text: printable ASCII as it is, CR and LF as \r and \n, the rest as \xNN.
QString escapedBytes(const QByteArray& bytes);

// Keeps APRS-IS passcodes out of the trace: the characters after "pass " up to the next blank,
// quote or line end become "*", and so do the hex digits after the hex form of " pass " in a
// login packet, up to the pair of a blank. At least as many characters as the passcode field
// holds are hidden, blanks among them, so a passcode with a blank inside (from a file) does not
// show its tail. It follows the bytes of one direction in the order they pass, so a passcode
// split over several pieces is hidden all the same.
class PasscodeMask {
 public:
  // The bytes with the passcode characters among them replaced by "*".
  QByteArray apply(const QByteArray& bytes);

  // The length of the passcode in the field: that many characters after a marker are hidden
  // whatever they are.
  void setPasscodeLength(qsizetype length) { passcodeLength_ = length; }

 private:
  enum class Mode { Watching, Plain, Hex };
  Mode mode_ = Mode::Watching;
  QByteArray recent_;         // the last bytes seen while watching, for a marker split over pieces
  char pendingDigit_ = 0;     // in hex: the first digit of a pair, or 0
  qsizetype pendingAt_ = -1;  // where that digit stands in the output of this piece, or -1
  qsizetype passcodeLength_ = 0;
  qsizetype hidden_ = 0;  // characters hidden since the marker
};

}  // namespace trakon6
