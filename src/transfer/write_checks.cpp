/*
 * Each check tests the text of one field and returns the status label text when it fails, most of
 * them behind the shared write-error prefix; the numeric checks go through wholeNumber, whose
 * empty result counts as no number and fails.
 */
#include "transfer/write_checks.h"

#include <cmath>

#include "config/numeric_text.h"

namespace trakon6 {

namespace {

const QString kWriteError = QStringLiteral("Write Error , ");

}  // namespace

CheckFailure checkCallsign(QStringView callsign) {
  constexpr qsizetype kShortest = 3;
  // Example: "AB" has 2 characters and fails; "AB1" has 3 and passes.
  if (callsign.size() >= kShortest) return std::nullopt;
  return QStringLiteral("Callsigh must be more than two character");
}

CheckFailure checkDelayTime(QStringView delay) {
  if (wholeNumber(delay)) return std::nullopt;
  return kWriteError + QStringLiteral("Delay Time Value Must be 0000-9999 .");
}

CheckFailure checkMapOffsets(QStringView lon, QStringView lat) {
  constexpr double kBound = 46;
  auto within = [](std::optional<double> value) {
    // Strict bounds: 45.9 passes, while 46 and -46 fail; a text that is no number gives an empty
    // optional and fails too.
    return value && *value > -kBound && *value < kBound;
  };
  if (within(wholeNumber(lon)) && within(wholeNumber(lat))) return std::nullopt;
  return kWriteError + QStringLiteral("Longitude And Latitude Value Must be -45 ---45 Between");
}

CheckFailure checkFrequency(QStringView frequency) {
  constexpr qsizetype kWidth = 8;
  // Both must hold: "144.6400" is 8 characters and a number and passes; "144.64" is a number but
  // only 6 wide and fails.
  if (frequency.size() == kWidth && wholeNumber(frequency)) return std::nullopt;
  return kWriteError + QStringLiteral("Tx/Rx Value Must be xxx.xxxx .");
}

CheckFailure checkPath(int number, QStringView path) {
  constexpr qsizetype kLongest = 6;
  if (path.size() <= kLongest) return std::nullopt;
  return QStringLiteral("PATH%1 must be less  7 character").arg(number);
}

CheckFailure checkSsid(QStringView ssid) {
  constexpr double kHighest = 15;
  if (const std::optional<double> value = wholeNumber(ssid)) {
    // Rounded to the nearest whole number, so 14.6 counts as 15 and passes, while 15.6 rounds to
    // 16 and fails.
    const double rounded = std::nearbyint(*value);
    if (rounded >= 0 && rounded <= kHighest) return std::nullopt;
  }
  return kWriteError + QStringLiteral("SSID must be a number from 0 to 15 .");
}

CheckFailure checkOverlay(QStringView overlay) {
  if (overlay.size() == 1) return std::nullopt;
  return kWriteError + QStringLiteral("Overlay must be exactly one character .");
}

CheckFailure checkNumber(QStringView caption, QStringView text) {
  if (wholeNumber(text)) return std::nullopt;
  return kWriteError + QStringLiteral("%1 must be a number .").arg(caption);
}

CheckFailure checkListEntry(QStringView caption, QStringView text, const QStringList& entries) {
  // The match is exact and case-sensitive, the default of QStringList::contains.
  if (entries.contains(text)) return std::nullopt;
  return kWriteError + QStringLiteral("choose %1 from its list .").arg(caption);
}

CheckFailure checkWidth(QStringView caption, QStringView text, int width) {
  if (text.size() <= width) return std::nullopt;
  // Example: width 1 reads "at most one character", width 6 "at most 6 characters".
  const QString place =
      width == 1 ? QStringLiteral("one character") : QStringLiteral("%1 characters").arg(width);
  return kWriteError + QStringLiteral("%1 must be at most %2 .").arg(caption, place);
}

CheckFailure checkSingleByte(QStringView caption, QStringView text) {
  constexpr char16_t kHighestLatin1 = 0xff;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Latin-1 covers code units up to 0xff; the first unit above that ends the scan.
    if (text[i].unicode() <= kHighestLatin1) continue;
    // A character beyond the basic plane is a pair of surrogates: name it whole.
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    return kWriteError + QStringLiteral("%1 holds \"%2\", which the tracker cannot take .")
                             .arg(caption, text.sliced(i, length));
  }
  return std::nullopt;
}

}  // namespace trakon6
