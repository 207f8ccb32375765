/*
 * Reads, checks, describes and writes APRS position texts laid out as
 * "!3035.00N/11417.00ErPHG1010", and separately parses coordinates as a user types them.
 * decodePositionReport first gathers every layout fault and returns no report if there is one.
 * After that it adds softer warnings (PHG extension, unknown symbol, 0° 0°) next to the report.
 * composePositionReport writes the same fixed layout back through minutesText and refuses values
 * that would not fit it. parseCoordinates turns degrees, minutes and seconds, with or without
 * hemisphere letters, into Coordinates.
 */
#include "aprs/position_report.h"

#include <QRegularExpression>
#include <cmath>

#include "aprs/symbol_names.h"

namespace trakon6::aprs {

namespace {

bool isDigits(QStringView text) {
  for (const QChar c : text)
    if (c < u'0' || c > u'9') return false;
  // An empty view counts as no digits, so a missing field never passes.
  return !text.isEmpty();
}

// "DDMM.mm" or "DDDMM.mm" with its hemisphere letter; the angle in degrees, or the reason why
// it is none.
struct Angle {
  std::optional<double> degrees;
  QString problem;
};

// The text must hold at least degreeDigits + 6 characters; decodePositionReport makes sure of this
// with its length check before calling. For "3035.00N" with 2 degree digits: degrees "30", minutes
// "35.00", hemisphere 'N'.
Angle readAngle(QStringView text, int degreeDigits, QChar positive, QChar negative, double highest,
                const QString& what) {
  const QStringView degrees = text.first(degreeDigits);
  const QStringView minutes = text.sliced(degreeDigits, 5);
  const QChar hemisphere = text.at(degreeDigits + 5);
  const QString shown = text.first(degreeDigits + 6).toString();
  // Each character position is checked on its own, so "3035,00N" or "30 5.00N" is refused before
  // any number is read.
  if (!isDigits(degrees) || !isDigits(minutes.first(2)) || minutes.at(2) != u'.' ||
      !isDigits(minutes.last(2)))
    return {std::nullopt, QStringLiteral("the %1 \"%2\" is not written as %3MM.mm and a letter")
                              .arg(what, shown, QString(degreeDigits, u'D'))};
  if (hemisphere != positive && hemisphere != negative)
    return {std::nullopt, QStringLiteral("the %1 \"%2\" has no hemisphere: \"%3\" is neither "
                                         "%4 nor %5")
                              .arg(what, shown, hemisphere, positive, negative)};
  const double minutesValue = minutes.toDouble();
  // Minutes of 60.00 or more, as in "3060.00N", are refused rather than carried into the degrees.
  if (minutesValue >= 60)
    return {std::nullopt, QStringLiteral("the %1 \"%2\" has %3 minutes; a degree has 60")
                              .arg(what, shown, minutes.toString())};
  // "3035.00N" gives 30 + 35/60 = 30.5833; exactly the highest value, such as "9000.00N", still
  // passes the next check.
  const double value = degrees.toInt() + minutesValue / 60;
  if (value > highest)
    return {std::nullopt,
            QStringLiteral("the %1 \"%2\" is over %3°").arg(what, shown).arg(highest)};
  return {hemisphere == negative ? -value : value, {}};
}

// "30°35.00′N"
QString degreesAndMinutes(double angle, QChar positive, QChar negative) {
  // Works in hundredths of a minute (6000 per degree) and rounds before splitting, so a value just
  // under a whole degree carries over instead of showing 60.00 minutes. 30.5833 gives 183500, that
  // is 30° and 35.00′.
  const long long hundredths = std::llround(std::abs(angle) * 6000);
  return QStringLiteral("%1°%2′%3")
      .arg(hundredths / 6000)
      .arg(QString::number((hundredths % 6000) / 100.0, 'f', 2).rightJustified(5, u'0'))
      .arg(angle < 0 ? negative : positive);
}

// "3035.00N" or "11417.00E": the angle rounded to hundredths of a minute.
QString minutesText(double angle, int degreeDigits, QChar positive, QChar negative) {
  // The same split in whole numbers: latitude 30.5833 gives 183500, written "3035.00N"; longitude
  // 114.2833 gives 685700, that is 114° with remainder 1700, written "11417.00E".
  const long long hundredths = std::llround(std::abs(angle) * 6000);
  return QStringLiteral("%1%2.%3%4")
      .arg(hundredths / 6000, degreeDigits, 10, QLatin1Char('0'))
      .arg((hundredths % 6000) / 100, 2, 10, QLatin1Char('0'))
      .arg(hundredths % 100, 2, 10, QLatin1Char('0'))
      .arg(angle < 0 ? negative : positive);
}

std::optional<Phg> readPhg(QStringView extension) {
  // Only exactly "PHG" and four codes; power, gain and directivity must be plain digits.
  if (extension.size() != 7 || !extension.startsWith(u"PHG")) return std::nullopt;
  const QStringView codes = extension.sliced(3);
  if (!isDigits(codes.first(1)) || !isDigits(codes.last(2))) return std::nullopt;
  // The height code may go on past "9" (":" is 10, and so on), each step doubling the height.
  const int height = codes.at(1).unicode() - u'0';
  // Characters below '0' give a negative code and are refused, as are codes above 20.
  if (height < 0 || height > 20) return std::nullopt;
  return Phg{codes.at(0).digitValue(), height, codes.at(2).digitValue(), codes.at(3).digitValue()};
}

bool isSymbolTableOrOverlay(QChar c) {
  return c == u'/' || c == u'\\' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z');
}

}  // namespace

QString Phg::described() const {
  static const char* const kDirections[] = {"NE", "E", "SE", "S", "SW", "W", "NW", "N"};
  // Code 1 is NE and 8 is N, through index directivityCode - 1; codes above 8 are shown as
  // unknown.
  const QString direction =
      directivityCode == 0 ? QStringLiteral("omni")
      : directivityCode <= 8
          ? QStringLiteral("strongest towards %1").arg(kDirections[directivityCode - 1])
          : QStringLiteral("directivity %1 (unknown)").arg(directivityCode);
  return QStringLiteral("%1 W, %2 ft, %3 dBi, %4")
      .arg(watts())
      .arg(feet())
      .arg(gainCode)
      .arg(direction);
}

// The height code is written back as the character '0' + code, so code 10 comes out as ':', the
// same way readPhg read it.
QString Phg::text() const {
  return QStringLiteral("PHG%1%2%3%4")
      .arg(powerCode)
      .arg(QChar(u'0' + heightCode))
      .arg(gainCode)
      .arg(directivityCode);
}

DecodedPosition decodePositionReport(const QString& text) {
  DecodedPosition result;
  // Checking the length first keeps readAngle's fixed slices and the character lookups below
  // inside the text.
  if (text.size() != kPositionLength && text.size() != kPositionWithPhgLength) {
    result.warnings << QStringLiteral(
                           "%1 characters: a position text has %2, or %3 with a PHG extension "
                           "such as \"!3035.00N/11417.00ErPHG1010\"")
                           .arg(text.size())
                           .arg(kPositionLength)
                           .arg(kPositionWithPhgLength);
    return result;
  }
  // '=' is accepted as well; any other first character only warns, and the rest is still checked.
  if (text.at(0) != u'!' && text.at(0) != u'=')
    result.warnings
        << QStringLiteral("it begins with \"%1\"; a position begins with \"!\"").arg(text.at(0));
  const Angle latitude =
      readAngle(QStringView(text).sliced(1), 2, u'N', u'S', 90, QStringLiteral("latitude"));
  const Angle longitude =
      readAngle(QStringView(text).sliced(10), 3, u'E', u'W', 180, QStringLiteral("longitude"));
  // Warnings follow the order of the fields in the text: latitude, table, longitude, symbol.
  if (!latitude.degrees) result.warnings << latitude.problem;
  const QChar table = text.at(9);
  if (!isSymbolTableOrOverlay(table))
    result.warnings << QStringLiteral(
                           "the symbol table \"%1\" is neither \"/\" nor \"\\\" nor an overlay "
                           "letter or digit")
                           .arg(table);
  if (!longitude.degrees) result.warnings << longitude.problem;
  const QChar symbol = text.at(19);
  if (symbol.unicode() < 33 || symbol.unicode() > 126)
    result.warnings
        << QStringLiteral("the symbol code \"%1\" is no printable character").arg(symbol);
  // Any layout fault ends here with no report, so a report is never built from a missing angle.
  if (!result.warnings.isEmpty()) return result;

  PositionReport report{{*latitude.degrees, *longitude.degrees}, table, symbol, {}, {}};
  // From here on, warnings come with the report: an unreadable extension keeps the position and
  // leaves phg empty.
  if (text.size() == kPositionWithPhgLength) {
    report.extension = text.sliced(kPositionLength);
    report.phg = readPhg(report.extension);
    if (!report.phg)
      result.warnings << QStringLiteral("\"%1\" after the symbol is no PHG extension (PHGphgd)")
                             .arg(report.extension);
  }
  if (!isNamedSymbol(table, symbol))
    result.warnings
        << QStringLiteral("\"%1%2\" is no symbol of the APRS tables").arg(table, symbol);
  // Only both angles within 1e-9 of zero draw this note.
  if (std::abs(report.position.latitude) < 1e-9 && std::abs(report.position.longitude) < 1e-9)
    result.warnings << QStringLiteral(
        "0° 0° lies in the Atlantic Ocean off Africa: is this the position meant?");
  result.report = report;
  return result;
}

QString describePositionReport(const PositionReport& report) {
  // For example "30°35.00′N 114°17.00′E · symbol: …", followed by the PHG description when there
  // is one.
  QString described = degreesAndMinutes(report.position.latitude, u'N', u'S') + u' ' +
                      degreesAndMinutes(report.position.longitude, u'E', u'W');
  const QString name = symbolName(report.table, report.symbol);
  described +=
      QStringLiteral(" · symbol: %1").arg(name.isEmpty() ? QStringLiteral("unknown") : name);
  if (report.phg) described += QStringLiteral(" · ") + report.phg->described();
  return described;
}

std::optional<QString> composePositionReport(const PositionReport& report) {
  const Coordinates& at = report.position;
  // The fixed widths of 2 and 3 degree digits hold only within ±90 and ±180, so anything else,
  // including NaN, gives no text.
  if (!std::isfinite(at.latitude) || !std::isfinite(at.longitude) || std::abs(at.latitude) > 90 ||
      std::abs(at.longitude) > 180)
    return std::nullopt;
  if (!isSymbolTableOrOverlay(report.table) || report.symbol.unicode() < 33 ||
      report.symbol.unicode() > 126)
    return std::nullopt;
  QString text = u'!' + minutesText(at.latitude, 2, u'N', u'S') + report.table +
                 minutesText(at.longitude, 3, u'E', u'W') + report.symbol;
  if (report.phg) {
    const Phg& phg = *report.phg;
    // Stricter than readPhg: the height code must be 0 to 9, so it stays a digit when written, and
    // the directivity code must be 0 to 8.
    const auto digit = [](int code) { return code >= 0 && code <= 9; };
    if (!digit(phg.powerCode) || phg.heightCode < 0 || phg.heightCode > 9 || !digit(phg.gainCode) ||
        phg.directivityCode < 0 || phg.directivityCode > 8)
      return std::nullopt;
    text += phg.text();
  }
  return text;
}

std::optional<Coordinates> parseCoordinates(const QString& typed) {
  // Marks of degrees, minutes and seconds, and separators, all count as blanks; hemisphere
  // letters stand alone.
  QString text = typed.toUpper();
  // Every degree, minute or second mark and every separator becomes a blank.
  static const QRegularExpression kMarks(QStringLiteral("[°º˚′″'\",;:]|''"));
  text.replace(kMarks, QStringLiteral(" "));
  static const QRegularExpression kHemisphere(QStringLiteral("([NSEW])"));
  // Blanks around each letter split "30N" into "30" and "N", so each letter becomes a token of its
  // own.
  text.replace(kHemisphere, QStringLiteral(" \\1 "));
  const QStringList tokens = text.split(u' ', Qt::SkipEmptyParts);
  static const QRegularExpression kNumber(QStringLiteral("^[+-]?\\d+(\\.\\d+)?$"));

  struct Group {
    QStringList numbers;
    QChar hemisphere;
  };
  QList<Group> groups;
  // A leading letter means each letter opens its group ("N 30 35 E 114 17"); otherwise each letter
  // closes one ("30 35 N 114 17 E").
  const bool lettersFirst = !tokens.isEmpty() && kHemisphere.match(tokens.front()).hasMatch();
  bool anyLetter = false;
  Group current;
  for (const QString& token : tokens) {
    if (kNumber.match(token).hasMatch()) {
      current.numbers << token;
      continue;
    }
    // Any other token, such as "X" or "1e5", makes the whole text unreadable.
    if (token.size() != 1 || !kHemisphere.match(token).hasMatch()) return std::nullopt;
    anyLetter = true;
    if (lettersFirst) {
      // Each new letter closes the group before it; the first letter has nothing before it to
      // close.
      if (!current.numbers.isEmpty() || !current.hemisphere.isNull()) groups << current;
      current = Group{{}, token.at(0)};
    } else {
      // With letters last, a letter with no number before it is refused.
      if (current.numbers.isEmpty()) return std::nullopt;
      current.hemisphere = token.at(0);
      groups << current;
      current = Group{};
    }
  }
  // Numbers left after the last letter form a group of their own, so "30 N 114" gives a longitude
  // group without a letter.
  if (!current.numbers.isEmpty() || !current.hemisphere.isNull()) groups << current;
  if (!anyLetter) {
    // Without letters the numbers divide evenly: 2, 4 or 6 of them.
    const QStringList numbers = groups.isEmpty() ? QStringList() : groups.front().numbers;
    if (numbers.size() % 2 != 0 || numbers.isEmpty() || numbers.size() > 6) return std::nullopt;
    const qsizetype half = numbers.size() / 2;
    groups = {Group{numbers.first(half), {}}, Group{numbers.sliced(half), {}}};
  }
  if (groups.size() != 2) return std::nullopt;
  // A longitude group given first is moved second, so "E 114 N 30" reads as latitude 30 and
  // longitude 114; two E/W groups still fail the next check.
  if (groups[0].hemisphere == u'E' || groups[0].hemisphere == u'W') std::swap(groups[0], groups[1]);

  double angles[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    const Group& group = groups[i];
    // At most degrees, minutes and seconds.
    if (group.numbers.isEmpty() || group.numbers.size() > 3) return std::nullopt;
    const QChar positive = i == 0 ? u'N' : u'E';
    const QChar negative = i == 0 ? u'S' : u'W';
    if (!group.hemisphere.isNull() && group.hemisphere != positive && group.hemisphere != negative)
      return std::nullopt;
    // The sign comes only from the first number; a sign on a later number is refused below.
    bool negativeSign = group.numbers.front().startsWith(u'-');
    double value = 0;
    double unit = 1;
    for (qsizetype n = 0; n < group.numbers.size(); ++n) {
      const QString& number = group.numbers[n];
      if (n > 0 && (number.startsWith(u'-') || number.startsWith(u'+'))) return std::nullopt;
      // Only the last number may have a fraction; minutes and seconds stay below 60.
      if (n + 1 < group.numbers.size() && number.contains(u'.')) return std::nullopt;
      const double part = std::abs(number.toDouble());
      if (n > 0 && part >= 60) return std::nullopt;
      // The units run 1, 60, 3600: "30 35 24" gives 30 + 35/60 + 24/3600 = 30.59.
      value += part / unit;
      unit *= 60;
    }
    if (!group.hemisphere.isNull()) {
      // A minus sign together with a letter, as in "-30 S", is refused rather than one overriding
      // the other.
      if (negativeSign) return std::nullopt;
      negativeSign = group.hemisphere == negative;
    }
    angles[i] = negativeSign ? -value : value;
  }
  // The ranges are checked after the sign is applied, so -91 is refused just as 91 is.
  if (std::abs(angles[0]) > 90 || std::abs(angles[1]) > 180) return std::nullopt;
  return Coordinates{angles[0], angles[1]};
}

}  // namespace trakon6::aprs
