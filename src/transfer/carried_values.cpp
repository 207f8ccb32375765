#include "transfer/carried_values.h"

#include "config/catalogue.h"
#include "config/line_values.h"
#include "form/form.h"

namespace trakon6 {

namespace {

using Value = std::optional<QString>;

Value text(const TextField& field) {
  return field.text();
}

Value character(std::optional<QChar> c) {
  if (!c) return std::nullopt;
  return QString(*c);
}

// Lines 04, 12, 13, 15, 17, 19, 20 send "0" or "1" and nothing for a grayed box.
CarriedValue strictBox(const CheckField& box) {
  return {box.name(), character(checkDigit(box.state(), GrayedAs::Nothing)),
          box.state() == CheckField::Grayed};
}

// Lines 14 and 24 send "1" for any state but clear.
CarriedValue notClearBox(const CheckField& box) {
  return {box.name(), character(checkDigit(box.state(), GrayedAs::Ticked)), false};
}

CarriedValue valueOf(const Field& field, Value value) {
  return {field.name(), std::move(value), false};
}

}  // namespace

CarriedValues carriedValues(const Form& f) {
  CarriedValues values;
  // 01: the callsign, padded with blanks that the read trims again; the SSID as one character.
  values << valueOf(f.Text1, text(f.Text1))
         << valueOf(f.Combo5, character(offsetCharacter(f.Combo5.text(), kSsidOffset)));
  values << valueOf(f.Combo2, pttDelayValue(f));  // 02
  // 06: the overlay, and "/" or "\" for any other symbol text.
  values << valueOf(f.Text4, text(f.Text4)) << valueOf(f.Combo7, overlaySymbolValue(f).right(1));
  values << strictBox(f.Check1);                                                 // 04
  values << valueOf(f.Option2, decodeOutputValue(f));                            // 03
  values << valueOf(f.Combo3, transModeValue(f));                                // 07
  values << valueOf(f.Text10, delayValue(f));                                    // 08
  values << valueOf(f.Text6, text(f.Text6)) << valueOf(f.Text7, text(f.Text7));  // 09, 10
  values << strictBox(f.Check2) << valueOf(f.Combo8, character(aliasCode(f)));   // 12
  values << strictBox(f.Check5);                                                 // 13
  values << notClearBox(f.Check4)                                                // 14
         << valueOf(f.Combo6, character(offsetCharacter(f.Combo6.text(), kMapOffsetOffset)))
         << valueOf(f.Combo4, character(offsetCharacter(f.Combo4.text(), kMapOffsetOffset)));
  // 15: the position goes out only while the virtual GPS is ticked.
  values << strictBox(f.Check6)
         << valueOf(f.Text2, f.Check6.isTicked() ? text(f.Text2) : std::nullopt);
  values << valueOf(f.Text3, text(f.Text3));                     // 16
  values << strictBox(f.Check3);                                 // 17
  for (const SmartBeaconingPart& part : kSmartBeaconingParts) {  // 18
    const TextField& number = part.field(f);
    values << valueOf(number, padLeftZeros(number.text(), part.span.length));
  }
  values << strictBox(f.Check7) << strictBox(f.Check8);               // 19, 20
  values << valueOf(f.Slider2, volumeValue(f.Slider2.sliderValue()))  // 21, 22
         << valueOf(f.Slider1, volumeValue(f.Slider1.sliderValue()));
  values << valueOf(f.Option1, powerValue(f));  // 23
  values << notClearBox(f.Check9);              // 24
  // 25, 26, 27: a path not in use goes out as "0", and its SSID not at all.
  const struct {
    const TextField& path;
    const TextField& ssid;
  } paths[] = {{f.Combo1, f.Combo9}, {f.Combo10, f.Combo11}, {f.Combo12, f.Combo13}};
  for (const auto& p : paths) {
    const bool inUse = carriesPath(p.path, Medium::Wire);
    values << valueOf(p.path, inUse ? text(p.path) : QString(kNoPathValue))
           << valueOf(p.ssid, inUse ? text(p.ssid) : std::nullopt);
  }
  for (const StatusPiece& piece : kStatusPieces) {  // 28
    const Field& field = piece.field(f);
    values << valueOf(field, statusPieceValue(piece, f, Medium::Wire));
  }
  return values;
}

QStringList changedFields(const CarriedValues& before, const CarriedValues& now) {
  QStringList changed;
  for (qsizetype i = 0; i < now.size(); ++i) {
    if (i >= before.size() || before[i].value != now[i].value) changed << now[i].field;
  }
  return changed;
}

QStringList fieldsNotGivenBack(const CarriedValues& written, const CarriedValues& read) {
  QStringList missing;
  for (qsizetype i = 0; i < written.size(); ++i) {
    if (!written[i].value) continue;
    if (i < read.size() && (read[i].grayed || read[i].value == written[i].value)) continue;
    missing << written[i].field;
  }
  return missing;
}

}  // namespace trakon6
