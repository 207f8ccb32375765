/*
 * Forms configuration line values from named form fields, with one function for each line or for
 * each piece of a line. Small helpers turn list texts into table codes and check boxes into
 * digits. The public functions combine these results with padding and offset characters. A
 * function returns nothing when a part has no character or code.
 */
#include "config/line_values.h"

#include "form/form.h"

namespace trakon6 {

namespace {

// Returns nothing for a text outside the table; otherwise it returns the code as a one-character
// string.
std::optional<QString> codeValue(CodeTable table, QStringView text) {
  const std::optional<char> code = codeOfText(table, text);
  if (!code) return std::nullopt;
  return QString(QLatin1Char(*code));
}

// Grayed maps to ticked, so a grayed box writes "1".
QString digitOf(const CheckField& box) {
  return QString(*checkDigit(box.state(), GrayedAs::Ticked));
}

}  // namespace

QString configLine(int number, const QString& value) {
  return QStringLiteral("%1=").arg(number, 2, 10, QLatin1Char('0')) + value;
}

// An SSID without a character drops the whole value, even when the callsign is valid.
std::optional<QString> callsignValue(const Form& form) {
  const std::optional<QChar> ssid = offsetCharacter(form.Combo5.text(), kSsidOffset);
  if (!ssid) return std::nullopt;
  return padRightBlanks(form.Text1.text(), kCallsign.length) + *ssid;
}

std::optional<QString> pttDelayValue(const Form& form) {
  return codeValue(kPttDelayCodes, form.Combo2.text());
}

// No selection, or an index past the code table, gives nothing.
std::optional<QString> decodeOutputValue(const Form& form) {
  const int selected = form.Option2.selectedIndex();
  if (selected < 0 || selected >= int(kDecodeOutputCodes.size())) return std::nullopt;
  return QString(QLatin1Char(kDecodeOutputCodes[std::size_t(selected)].code));
}

// The overlay text is not padded, so an empty overlay gives only the table character.
QString overlaySymbolValue(const Form& form) {
  const QLatin1Char table(form.Combo7.text() == u"/" ? '/' : '\\');
  return form.Text4.text() + table;
}

std::optional<QString> transModeValue(const Form& form) {
  return codeValue(kTransModeCodes, form.Combo3.text());
}

// The text is padded as it stands, without being checked as a number.
QString delayValue(const Form& form) {
  return padLeftZeros(form.Text10.text(), kDelayWidth);
}

std::optional<QChar> aliasCode(const Form& form) {
  const std::optional<char> code = codeOfText(kAliasCodes, form.Combo8.text());
  if (!code) return std::nullopt;
  return QLatin1Char(*code);
}

// Lon (Combo6) comes before Lat (Combo4); if either has no character, nothing is returned, so no
// partial value is formed.
std::optional<QString> mapOffsetValue(const Form& form) {
  const std::optional<QChar> lon = offsetCharacter(form.Combo6.text(), kMapOffsetOffset);
  const std::optional<QChar> lat = offsetCharacter(form.Combo4.text(), kMapOffsetOffset);
  if (!lon || !lat) return std::nullopt;
  return digitOf(form.Check4) + *lon + *lat;
}

QString freeTextValue(const TextField& text, Medium medium) {
  if (medium == Medium::Wire) return text.text() + kTextEnd;
  return text.text();
}

std::optional<QString> virtualGpsValue(const Form& form, Medium medium) {
  const int state = form.Check6.state();
  if (medium == Medium::Wire) {
    if (state == CheckField::Clear) return QStringLiteral("0");
    if (state == CheckField::Grayed) return std::nullopt;
  }
  const QChar enable = state == CheckField::Ticked ? QLatin1Char('1') : QLatin1Char('0');
  return enable + form.Text2.text() + kTextEnd;
}

// The parts are joined in table order, with no separators, each padded to its own span length.
QString smartBeaconingValue(const Form& form) {
  QString value;
  for (const SmartBeaconingPart& part : kSmartBeaconingParts)
    value += padLeftZeros(part.field(form).text(), part.span.length);
  return value;
}

QString volumeValue(int sliderValue) {
  // Slider ranges lie within 0 to 9, so the character always exists.
  return QString(offsetCharacter(sliderValue, kDigitOffset).value_or(QLatin1Char('?')));
}

QString powerValue(const Form& form) {
  return form.Option1.isSelected(kOneWattOption) ? QStringLiteral("1") : QStringLiteral("0");
}

bool carriesPath(const TextField& path, Medium medium) {
  if (isEmptyPath(path.text())) return false;
  return medium == Medium::File || path.isEnabled();
}

QString pathValue(const TextField& path, const TextField& ssid) {
  if (isEmptyPath(path.text())) return kNoPathValue;
  return padRightBlanks(path.text(), kPathName.length) + ssid.text();
}

// Among the handled kinds, only MicEStatus can give nothing. The final return covers a kind value
// outside the listed enumerators.
std::optional<QString> statusPieceValue(const StatusPiece& piece, const Form& form, Medium medium) {
  const Field& field = piece.field(form);
  switch (piece.kind) {
    case StatusPiece::MicEStatus:
      return codeValue(kMicEStatusCodes, static_cast<const FixedListField&>(field).text());
    case StatusPiece::Check:
      return digitOf(static_cast<const CheckField&>(field));
    case StatusPiece::Squelch:
      return volumeValue(static_cast<const SliderField&>(field).sliderValue());
    case StatusPiece::TwoDigits:
      return padLeftZeros(static_cast<const TextField&>(field).text(), piece.span.length);
    case StatusPiece::Backlight: {
      const QString& time = static_cast<const FixedListField&>(field).text();
      return medium == Medium::Wire ? backlightWireText(time) : time;
    }
  }
  return std::nullopt;
}

// Neither text is padded; the two are joined by a single "-".
QString gprsLoginValue(const Form& form) {
  return form.Text27.text() + QLatin1Char('-') + form.Combo17.text();
}

}  // namespace trakon6
