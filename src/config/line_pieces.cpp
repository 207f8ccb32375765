/*
 * Converts between a field's value and its characters in a configuration line, choosing the
 * conversion by the piece's encoding. A LineReading holds one incoming line, the form and the
 * mode. readPiece takes the piece's characters from that line, sets the field and then runs the
 * piece's whenRead hook, and step uses the outcome to decide whether the reading goes on.
 * pieceValue works the other way: it forms a piece's characters from its field for the wire or for
 * a file, and keptValue builds on it. isAtStartUp and setRowValues use the same field lookup, and
 * the value functions at the end read several pieces of one line by index.
 */
#include "config/line_pieces.h"

#include "config/numeric_text.h"
#include "form/dependent_rules.h"
#include "form/form.h"

namespace trakon6 {

namespace {

// Captions accept any text and leave ok as it was, while list and text setters report a refusal
// through ok. Every caller must therefore start ok at true.
void setText(Field& field, const QString& text, bool& ok) {
  switch (field.kind()) {
    case FieldKind::FixedList:
      ok = static_cast<FixedListField&>(field).setText(text);
      return;
    case FieldKind::Label:
    case FieldKind::Button:
      static_cast<CaptionField&>(field).setText(text);
      return;
    default:
      ok = static_cast<TextField&>(field).setText(text);
  }
}

QString textOf(const Field& field) {
  return field.value().toString();
}

// The characters a piece reads: its place, or everything from its first character on.
QStringView placeOf(const LineReading& r, const LinePiece& piece) {
  // A width of 0, or a piece marked to read to the line end, takes the rest of the line from the
  // piece's position; otherwise the piece's fixed window is taken.
  if (piece.width == 0 || piece.readToLineEnd) return tailFrom(r.line, piece.position);
  return cut(r.line, {piece.position, piece.width});
}

// Returns nothing when the text has no code in the table; otherwise it returns the one-character
// code as a string.
std::optional<QString> codeValue(CodeTable table, QStringView text) {
  const std::optional<char> code = codeOfText(table, text);
  if (!code) return std::nullopt;
  return QString(QLatin1Char(*code));
}

// The code a save writes for a list that shows no entry: a character outside every code
// table, which the reader leaves unchanged.
const QString kNoEntryCode = QStringLiteral("?");

// "0" for a clear box, "1" for any other state.
QString notClearDigit(int checkState) {
  // Grayed is mapped as ticked, so a grayed box writes "1" just like a ticked one, and every state
  // has a digit to dereference.
  return QString(*checkDigit(checkState, GrayedAs::Ticked));
}

// True only for a non-empty run of ASCII digits. An empty text is false, so in a file an empty
// status number is written as blanks.
bool isDigits(const QString& text) {
  for (const QChar c : text)
    if (c < u'0' || c > u'9') return false;
  return !text.isEmpty();
}

}  // namespace

// A non-negative fieldIndex picks the field by its position in the form's list; otherwise the
// field is found by its name.
Field& fieldOf(const Form& form, const LinePiece& piece) {
  if (piece.fieldIndex >= 0) return *form.fields()[std::size_t(piece.fieldIndex)];
  return *form.find(piece.field);
}

// The number is written two wide with a leading zero, so 7 and "X" give "07=X"; a number above 99
// keeps all its digits.
QString configLine(int number, const QString& value) {
  return QStringLiteral("%1=").arg(number, 2, 10, QLatin1Char('0')) + value;
}

// A passing piece always lets the reading continue. A failing piece sets result.failed and stops
// the reading only in file mode; in receive mode failed stays false and the next piece is read.
bool LineReading::step(bool ok) {
  if (ok) return true;
  if (mode == InterpretMode::File) result.failed = true;
  return mode == InterpretMode::Receive;
}

// False when the position lies beyond the line, so a short received prefix matches no character.
bool LineReading::is(int position, char16_t c) const {
  const std::optional<QChar> there = at(position);
  return there && *there == c;
}

// Most encodings hand the field a text and return the setter's verdict, and the final whenRead
// runs only on success. A missing character fails ZeroPadded, OffsetNumber and SliderDigit before
// any field is touched. Code and OptionCode instead return true and leave the field alone, so a
// prefix that has not reached them counts as success.
bool readPiece(LineReading& r, const LinePiece& piece) {
  Field& field = fieldOf(r.form, piece);
  const int position = piece.position;
  bool ok = true;
  switch (piece.encoding) {
    case Encoding::Text:
    case Encoding::BlankPadded:
    case Encoding::StatusNumber:
    case Encoding::FreeText:
      setText(field, placeOf(r, piece).toString(), ok);
      break;
    case Encoding::ZeroPadded: {
      // The place is reread as a number and written out plainly: "0042" sets "42", and an empty
      // place sets "0".
      const std::optional<QString> number = numericText(placeOf(r, piece));
      if (!number) return false;
      setText(field, *number, ok);
      break;
    }
    case Encoding::Character:
    case Encoding::SymbolTable:
      // Beyond the line end textAt gives an empty text, and the field receives it like any other
      // text.
      setText(field, r.textAt(position), ok);
      break;
    case Encoding::OffsetNumber: {
      const std::optional<QChar> c = r.at(position);
      if (!c) return false;
      // The character's code minus the piece's offset: with an offset of 48, '7' (code 55) sets
      // "7".
      setText(field, QString::number(int(c->unicode()) - piece.offset), ok);
      break;
    }
    case Encoding::Code: {
      const std::optional<QChar> code = r.at(position);
      if (!code) return true;
      const std::optional<QLatin1StringView> text = textOfCode(piece.codes, *code);
      if (!text) return true;
      setText(field, QString(*text), ok);
      // Runs before returning, whether or not the field took the text; the shared hook at the end
      // is never reached from this case.
      if (piece.whenRead) piece.whenRead(r.form);
      return ok;
    }
    case Encoding::OptionCode: {
      const std::optional<QChar> code = r.at(position);
      if (!code) return true;
      // Each code entry equal to the character selects the option at that entry's index. With no
      // match, ok stays true and the group is unchanged.
      for (std::size_t i = 0; i < piece.codes.size(); ++i)
        if (*code == QLatin1Char(piece.codes[i].code))
          ok = static_cast<OptionGroupField&>(field).setSelected(int(i), true);
      break;
    }
    case Encoding::Check: {
      auto& box = static_cast<CheckField&>(field);
      // Ticking treats anything except '0', including a missing character, as ticked. The other
      // reading changes the box only on '0' or '1'.
      if (piece.reading == CheckReading::Ticking) {
        box.setState(r.is(position, u'0') ? CheckField::Clear : CheckField::Ticked);
      } else {
        if (r.is(position, u'0')) box.setState(CheckField::Clear);
        if (r.is(position, u'1')) box.setState(CheckField::Ticked);
      }
      break;
    }
    case Encoding::SliderDigit: {
      // A digit up to the highest is the value, any other character the fallback; a missing
      // character, or a value outside the slider's range, fails.
      const std::optional<QChar> c = r.at(position);
      if (!c) return false;
      // With highestDigit '5', the character '3' sets 3, while '7' or a letter sets the fallback.
      const bool digit = c->unicode() >= u'0' && c->unicode() <= piece.highestDigit;
      ok = static_cast<SliderField&>(field).setSliderValue(digit ? c->unicode() - u'0'
                                                                 : piece.fallback);
      break;
    }
    case Encoding::Backlight:
      // Always uses the fixed window and never placeOf's read-to-end rule.
      setText(field, backlightListText(cut(r.line, {position, piece.width})), ok);
      break;
    case Encoding::Special:
      // Sets nothing; because ok stays true, the piece's whenRead hook still runs below.
      break;
  }
  if (ok && piece.whenRead) piece.whenRead(r.form);
  return ok;
}

// Only StatusNumber, FreeText, Code, Check and Backlight depend on the medium; every other
// encoding writes the same characters to the wire and to a file.
std::optional<QString> pieceValue(const Form& form, const LinePiece& piece, Medium medium) {
  const Field& field = fieldOf(form, piece);
  switch (piece.encoding) {
    case Encoding::Text:
    case Encoding::Character:
      return textOf(field);
    case Encoding::BlankPadded:
      return padRightBlanks(textOf(field), piece.width);
    case Encoding::ZeroPadded:
      return padLeftZeros(textOf(field), piece.width);
    case Encoding::StatusNumber: {
      // A save pads a text that is no number with blanks, which the field trims away again.
      const QString text = textOf(field);
      // In a file, "ab" with width 4 becomes "  ab", while a digit text such as "7" is
      // zero-padded.
      if (medium == Medium::File && !isDigits(text))
        return text.rightJustified(piece.width, QLatin1Char(' '));
      return padLeftZeros(text, piece.width);
    }
    case Encoding::FreeText:
      // The trailing NUL is added only on the wire.
      if (medium == Medium::Wire) return textOf(field) + kTextEnd;
      return textOf(field);
    case Encoding::SymbolTable:
      // Any text other than "/", including an empty list text, writes a backslash.
      return textOf(field) == u"/" ? QStringLiteral("/") : QStringLiteral("\\");
    case Encoding::OffsetNumber: {
      // The inverse of reading: nothing when the number has no character at this offset.
      const std::optional<QChar> c = offsetCharacter(textOf(field), piece.offset);
      if (!c) return std::nullopt;
      return QString(*c);
    }
    case Encoding::Code: {
      const std::optional<QString> code = codeValue(piece.codes, textOf(field));
      // In a file, a refusing piece whose list text has no code still yields "?". On the wire, or
      // for other pieces, such a text yields nothing.
      if (!code && medium == Medium::File && piece.withoutEntry == WithoutEntry::Refused)
        return kNoEntryCode;
      return code;
    }
    case Encoding::OptionCode: {
      const int selected = static_cast<const OptionGroupField&>(field).selectedIndex();
      // No selection (-1), or an index beyond the code table, gives nothing.
      if (selected < 0 || selected >= int(piece.codes.size())) return std::nullopt;
      return QString(QLatin1Char(piece.codes[std::size_t(selected)].code));
    }
    case Encoding::Check: {
      const int state = static_cast<const CheckField&>(field).state();
      // In a file, and on the wire for pieces whose grayed state goes as "1", every state has a
      // digit. Otherwise GrayedAs::Nothing leaves a grayed box without one, and nothing is
      // returned.
      if (medium == Medium::File || piece.grayed == GrayedOnWire::One) return notClearDigit(state);
      const std::optional<QChar> digit = checkDigit(state, GrayedAs::Nothing);
      if (!digit) return std::nullopt;
      return QString(*digit);
    }
    case Encoding::SliderDigit: {
      // Slider ranges lie within 0 to 9, so the character always exists.
      const int value = static_cast<const SliderField&>(field).sliderValue();
      return QString(offsetCharacter(value, kDigitOffset).value_or(QLatin1Char('?')));
    }
    case Encoding::Backlight:
      if (medium == Medium::Wire) return backlightWireText(textOf(field));
      return textOf(field);
    case Encoding::Special:
      return std::nullopt;
  }
  return std::nullopt;
}

// For "AB" in a blank-padded piece, the wire value is padded with blanks while the kept value
// stays "AB".
std::optional<QString> keptValue(const Form& form, const LinePiece& piece) {
  switch (piece.encoding) {
    case Encoding::BlankPadded:
    case Encoding::FreeText:
      return textOf(fieldOf(form, piece));
    default:
      return pieceValue(form, piece, Medium::Wire);
  }
}

// A check box is compared with clear, a slider with its minimum, and every other field's text with
// its row's startText.
bool isAtStartUp(const Form& form, const LinePiece& piece) {
  const Field& field = fieldOf(form, piece);
  switch (field.kind()) {
    case FieldKind::Check:
      return static_cast<const CheckField&>(field).state() == CheckField::Clear;
    case FieldKind::Slider: {
      const auto& slider = static_cast<const SliderField&>(field);
      return slider.sliderValue() == slider.minimum();
    }
    default:
      return textOf(field) == field.row().startText;
  }
}

bool setFieldValue(Field& field, const QString& value) {
  bool ok = true;
  switch (field.kind()) {
    case FieldKind::Check:
      return static_cast<CheckField&>(field).setState(value.toInt());
    case FieldKind::Slider:
      return static_cast<SliderField&>(field).setSliderValue(value.toInt());
    case FieldKind::OptionGroup: {
      auto& group = static_cast<OptionGroupField&>(field);
      // An empty value clears the current selection and is true when nothing was selected. "-3"
      // deselects option 3 and "3" selects it. toInt gives 0 for a non-number, so "x" selects
      // option 0.
      if (value.isEmpty())
        return group.selectedIndex() < 0 || group.setSelected(group.selectedIndex(), false);
      if (value.startsWith(u'-')) return group.setSelected(value.sliced(1).toInt(), false);
      return group.setSelected(value.toInt(), true);
    }
    default:
      setText(field, value, ok);
      return ok;
  }
}

// Lines and pieces are visited in order, so a later piece naming the same field wins. Each piece
// sets its value before its enabled state, and an absent value or flag leaves that part untouched.
void setRowValues(Form& form, ConfigurationLines lines, RowValues which) {
  const bool reset = which == RowValues::AfterReset;
  for (const ConfigurationLine& line : lines) {
    for (const LinePiece& piece : line.pieces) {
      Field& field = fieldOf(form, piece);
      if (const auto value = reset ? piece.resetTo : piece.factory)
        setFieldValue(field, QString(*value));
      if (const auto enabled = reset ? piece.enabledAfterReset : piece.enabledAfterFactory)
        field.setEnabled(*enabled);
    }
  }
}

// Piece 0 is the box and piece 1 the position text. A ticked box with "ABC" gives "1ABC" plus a
// NUL, and in a file a grayed box writes "0" followed by the text.
std::optional<QString> virtualGpsValue(const Form& form, const ConfigurationLine& line,
                                       Medium medium) {
  const int state = fieldOf<CheckField>(form, line.pieces[0]).state();
  if (medium == Medium::Wire) {
    if (state == CheckField::Clear) return QStringLiteral("0");
    if (state == CheckField::Grayed) return std::nullopt;
  }
  const QChar enable = state == CheckField::Ticked ? QLatin1Char('1') : QLatin1Char('0');
  return enable + fieldOf<TextField>(form, line.pieces[1]).text() + kTextEnd;
}

// Reads the option group of piece 0; any selection other than the one-watt option gives "0".
QString powerValue(const Form& form, const ConfigurationLine& line) {
  const auto& power = fieldOf<OptionGroupField>(form, line.pieces[0]);
  return power.isSelected(kOneWattOption) ? QStringLiteral("1") : QStringLiteral("0");
}

bool carriesPath(const TextField& path, Medium medium) {
  if (isEmptyPath(path.text())) return false;
  return medium == Medium::File || path.isEnabled();
}

// With a path length of 6, path "WIDE" and SSID "2" give "WIDE  2".
QString pathValue(const Form& form, const ConfigurationLine& line) {
  const auto& path = fieldOf<TextField>(form, line.pieces[0]);
  if (isEmptyPath(path.text())) return kNoPathValue;
  return padRightBlanks(path.text(), kPathName.length) +
         fieldOf<TextField>(form, line.pieces[1]).text();
}

// Neither text is padded, so "AB" and "9" give "AB-9".
QString gprsLoginValue(const Form& form, const ConfigurationLine& line) {
  return fieldOf<TextField>(form, line.pieces[0]).text() + QLatin1Char('-') +
         fieldOf<TextField>(form, line.pieces[1]).text();
}

}  // namespace trakon6
