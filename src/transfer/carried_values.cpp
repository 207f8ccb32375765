/*
 * Turns the form into one value per field that the written lines carry, in the order of the write,
 * and compares two such lists. carriedValues skips lines that do not travel when written, sends
 * special lines (virtual GPS, power, path) through addSpecialLine with their own rules, and takes
 * every other line piece by piece. changedFields and fieldsNotGivenBack pair values by position,
 * so both lists must come from the same lines.
 */
#include "transfer/carried_values.h"

#include "config/line_pieces.h"
#include "form/form.h"

namespace trakon6 {

namespace {

CarriedValue pieceCarried(const Form& f, const LinePiece& piece) {
  const Field& field = fieldOf(f, piece);
  // A box whose grayed state the wire leaves out: the read grays it, and the write sends nothing.
  const bool grayed = piece.encoding == Encoding::Check && piece.grayed == GrayedOnWire::Nothing &&
                      static_cast<const CheckField&>(field).state() == CheckField::Grayed;
  return {field.name(), keptValue(f, piece), grayed};
}

void addSpecialLine(CarriedValues& values, const Form& f, const ConfigurationLine& line) {
  const Field& first = fieldOf(f, line.pieces[0]);
  switch (line.special) {
    case SpecialLine::VirtualGps: {  // 15: the position goes out only while the box is ticked
      const auto& enabled = static_cast<const CheckField&>(first);
      const std::optional<QChar> digit = checkDigit(enabled.state(), GrayedAs::Nothing);
      values << CarriedValue{enabled.name(),
                             digit ? std::optional<QString>(QString(*digit)) : std::nullopt,
                             enabled.state() == CheckField::Grayed};
      const auto& position = fieldOf<TextField>(f, line.pieces[1]);
      // While the box is not ticked the position is nothing, so editing it alone shows no change.
      values << CarriedValue{
          position.name(),
          enabled.isTicked() ? std::optional<QString>(position.text()) : std::nullopt, false};
      break;
    }
    case SpecialLine::Power:  // 23
      values << CarriedValue{first.name(), powerValue(f, line), false};
      break;
    case SpecialLine::Path: {  // 25, 26, 27: a path not in use goes out as "0", its SSID not
      const auto& path = static_cast<const TextField&>(first);
      const auto& ssid = fieldOf<TextField>(f, line.pieces[1]);
      // An empty path and "Non" both give "0" with no SSID, so they compare equal.
      const bool inUse = carriesPath(path, Medium::Wire);
      values << CarriedValue{path.name(), inUse ? path.text() : QString(kNoPathValue), false}
             << CarriedValue{ssid.name(),
                             inUse ? std::optional<QString>(ssid.text()) : std::nullopt, false};
      break;
    }
    // Any other special line adds no value here.
    default:
      break;
  }
}

}  // namespace

CarriedValues carriedValues(const Form& f, ConfigurationLines lines) {
  CarriedValues values;
  for (const ConfigurationLine& line : lines) {
    if (!line.travels(Written)) continue;
    if (line.special != SpecialLine::None) {
      addSpecialLine(values, f, line);
      continue;
    }
    for (const LinePiece& piece : line.pieces) values << pieceCarried(f, piece);
  }
  return values;
}

QStringList changedFields(const CarriedValues& before, const CarriedValues& now) {
  QStringList changed;
  // Pairs by index: with three values before and four now, the fourth is always named; extra
  // values in `before` are ignored.
  for (qsizetype i = 0; i < now.size(); ++i) {
    if (i >= before.size() || before[i].value != now[i].value) changed << now[i].field;
  }
  return changed;
}

QStringList fieldsNotGivenBack(const CarriedValues& written, const CarriedValues& read) {
  QStringList missing;
  for (qsizetype i = 0; i < written.size(); ++i) {
    // A value the write did not send is never missing; a read shorter than the write names every
    // value it lacks.
    if (!written[i].value) continue;
    if (i < read.size() && (read[i].grayed || read[i].value == written[i].value)) continue;
    missing << written[i].field;
  }
  return missing;
}

}  // namespace trakon6
