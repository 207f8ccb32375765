#include "transfer/write_checks.h"

#include "config/numeric_text.h"

namespace trakon6 {

namespace {

const QString kWriteError = QStringLiteral("Write Error , ");

}  // namespace

CheckFailure checkCallsign(QStringView callsign) {
  constexpr qsizetype kShortest = 3;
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
    return value && *value > -kBound && *value < kBound;
  };
  if (within(wholeNumber(lon)) && within(wholeNumber(lat))) return std::nullopt;
  return kWriteError + QStringLiteral("Longitude And Latitude Value Must be -45 ---45 Between");
}

CheckFailure checkFrequency(QStringView frequency) {
  constexpr qsizetype kWidth = 8;
  if (frequency.size() == kWidth && wholeNumber(frequency)) return std::nullopt;
  return kWriteError + QStringLiteral("Tx/Rx Value Must be xxx.xxxx .");
}

CheckFailure checkPath(int number, QStringView path) {
  constexpr qsizetype kLongest = 6;
  if (path.size() <= kLongest) return std::nullopt;
  return QStringLiteral("PATH%1 must be less  7 character").arg(number);
}

}  // namespace trakon6
