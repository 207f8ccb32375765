#include "transfer/setup_file.h"

#include "config/line_pieces.h"
#include "config/numeric_text.h"
#include "form/dependent_rules.h"
#include "form/field_titles.h"
#include "form/form.h"
#include "transfer/write_checks.h"

namespace trakon6 {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
using Refusal = std::optional<QString>;

// The status texts of a save that cannot write what the window shows. Each names the field as
// the window shows it and says what to choose.
QString cannotBeSavedAs(const Field& field, const QString& text, const QString& advice) {
  return QStringLiteral("Save stopped: %1 cannot be saved as \"%2\". %3")
      .arg(fieldTitle(field), text, advice);
}
QString leftEmpty(const Field& field, const QString& advice) {
  return QStringLiteral("Save stopped: %1 is empty. %2").arg(fieldTitle(field), advice);
}
QString showsNoEntry(const Field& field, const QString& advice) {
  return QStringLiteral("Save stopped: %1 shows no entry. %2").arg(fieldTitle(field), advice);
}
QString atMostDigits(int digits) {
  return QStringLiteral("Type a number of at most %1 digits.").arg(digits);
}
QString atMostCharacters(int characters) {
  if (characters == 1) return QStringLiteral("Type one character.");
  return QStringLiteral("Type at most %1 characters.").arg(characters);
}

bool isLineBreak(QChar c) {
  return c == u'\r' || c == u'\n';
}

// A text must stay on its line and be one byte per character.
Refusal uncarried(const Field& field, const QString& text) {
  for (const QChar c : text) {
    if (isLineBreak(c))
      return QStringLiteral(
                 "Save stopped: %1 holds a line break, which a setup file cannot carry. Remove "
                 "it.")
          .arg(fieldTitle(field));
    if (c.unicode() > 0xff)
      return QStringLiteral(
                 "Save stopped: %1 holds the character \"%2\", which a setup file cannot carry. "
                 "Remove it.")
          .arg(fieldTitle(field), QString(c));
  }
  return std::nullopt;
}

// The text without the zeros that lead a number ("0030" is "30", "00" is "0").
QString withoutLeadingZeros(const QString& text) {
  qsizetype first = 0;
  while (first + 1 < text.size() && text[first] == u'0' && text[first + 1].isDigit()) ++first;
  return text.mid(first);
}

// A number that the line carries left-padded with zeros to `width` and that the reader takes
// as its numeric value: only the leading zeros may be lost.
bool numberReadsBack(const QString& text, int width) {
  const std::optional<QString> read = numericText(padLeftZeros(text, width));
  return read && *read == withoutLeadingZeros(text);
}

// The offset character c+k that carries `text`, when the reader gives `text` back from it and
// it neither ends nor breaks the line.
std::optional<QChar> offsetCharacterReadingBack(const QString& text, int offset) {
  const std::optional<QChar> character = offsetCharacter(text, offset);
  if (!character || isLineBreak(*character)) return std::nullopt;
  QString read = QString::number(int(character->unicode()) - offset);
  if (offset == kMapOffsetOffset && read == QString::number(kMapOffsetRead47))
    read = kMapOffsetShownFor47;
  if (read != text) return std::nullopt;
  return character;
}

// Forms the lines of the file one by one, in the order of their numbers. A line whose fields all
// show their start-up state can be left out where its row says so, since the reader then leaves
// them as a window at start-up shows them; any other value is written so that the reader gives
// it back, or the save is refused.
class FileForm {
 public:
  FileForm(const Form& form, ConfigurationLines lines) : f(form), lines_(lines) {}

  SetupFileLines lines() {
    written_ << kSetupFileHeader << QString();
    for (const ConfigurationLine* line : inNumberOrder(lines_)) {
      if (!line->travels(Saved)) continue;
      if (!add(*line)) return {QStringList(), *refusal_};
    }
    written_ << kSetupFileEnd << QString();
    return {written_, QString()};
  }

 private:
  // Nothing: the line is left out.
  using Value = std::optional<QString>;

  bool add(const ConfigurationLine& line) {
    if (line.leftOutAtStartUp && allAtStartUp(line)) return true;
    Value value;
    if (!valueOf(line, value)) return false;
    if (value) written_ << configLine(line.number, *value);
    return true;
  }

  bool allAtStartUp(const ConfigurationLine& line) const {
    for (const LinePiece& piece : line.pieces)
      if (!isAtStartUp(f, piece)) return false;
    return true;
  }

  // True when there is no refusal; otherwise false, and the refusal stops the file.
  bool passes(Refusal refusal) {
    refusal_ = std::move(refusal);
    return !refusal_;
  }
  bool stop(QString reason) { return passes(std::move(reason)); }
  bool carried(const Field& field, const QString& text) { return passes(uncarried(field, text)); }

  bool valueOf(const ConfigurationLine& line, Value& value) {
    switch (line.special) {
      case SpecialLine::VirtualGps:
        return virtualGps(line, value);
      case SpecialLine::Power:
        // No line while neither "1W" nor "0.5W" is selected.
        if (fieldOf<OptionGroupField>(f, line.pieces[0]).selectedIndex() >= 0)
          value = powerValue(f, line);
        return true;
      case SpecialLine::Path:
        return path(line, value);
      case SpecialLine::GprsLogin:
        return gprsLogin(line, value);
      case SpecialLine::Version:
        return true;
      case SpecialLine::None:
        break;
    }
    QString text;
    for (const LinePiece& piece : line.pieces) {
      Value pieceText;
      if (!pieceValue(piece, pieceText)) return false;
      if (!pieceText) return true;  // the line is left out
      text += *pieceText;
    }
    value = text;
    return true;
  }

  // The piece's characters, or nothing when its line is left out; false when the save stops.
  bool pieceValue(const LinePiece& piece, Value& value) {
    const Field& field = fieldOf(f, piece);
    const QString text = field.value().toString();
    const QString advice = QString(piece.saveAdvice);
    if (piece.check && piece.checkedOnSave && !passes(piece.check(text))) return false;
    switch (piece.encoding) {
      case Encoding::Text:
      case Encoding::BlankPadded:
      case Encoding::Character:
      case Encoding::StatusNumber:
        if (piece.encoding == Encoding::Character && text.isEmpty())
          return stop(leftEmpty(field, advice));
        if (!carried(field, text)) return false;
        if (piece.width > 0 && text.size() > piece.width) {
          const QString fits = piece.encoding == Encoding::StatusNumber
                                   ? atMostDigits(piece.width)
                                   : atMostCharacters(piece.width);
          return stop(cannotBeSavedAs(field, text, fits));
        }
        break;
      case Encoding::FreeText:
        if (!carried(field, text)) return false;
        break;
      case Encoding::ZeroPadded: {
        const QString fits = atMostDigits(piece.width);
        if (text.isEmpty()) return stop(leftEmpty(field, fits));
        if ((!piece.readToLineEnd && text.size() > piece.width) ||
            !numberReadsBack(text, piece.width))
          return stop(cannotBeSavedAs(field, text, fits));
        break;
      }
      case Encoding::OffsetNumber: {
        if (text.isEmpty()) return stop(leftEmpty(field, advice));
        const std::optional<QChar> code = offsetCharacterReadingBack(text, piece.offset);
        if (!code) return stop(cannotBeSavedAs(field, text, advice));
        value = QString(*code);
        return true;
      }
      case Encoding::SymbolTable:
      case Encoding::Backlight:
        if (text.isEmpty()) return stop(showsNoEntry(field, advice));
        break;
      case Encoding::Code:
        // A list without an entry of its table leaves the line out while it is empty.
        if (piece.withoutEntry == WithoutEntry::NoLine && !text.isEmpty() &&
            !codeOfText(piece.codes, text))
          return stop(cannotBeSavedAs(field, text, advice));
        break;
      default:
        break;
    }
    value = trakon6::pieceValue(f, piece, Medium::File);
    return true;
  }

  // Unlike the wire, the file keeps the position text and its NUL for a switched-off GPS; the
  // reader takes the text up to that NUL.
  bool virtualGps(const ConfigurationLine& line, Value& value) {  // 15
    const auto& position = fieldOf<TextField>(f, line.pieces[1]);
    if (!carried(position, position.text())) return false;
    if (position.text().size() > kVirtualPosition.length || position.text().contains(kTextEnd))
      return stop(
          cannotBeSavedAs(position, position.text(), atMostCharacters(kVirtualPosition.length)));
    value = virtualGpsValue(f, line, Medium::File);
    return true;
  }

  // A path not in use (empty or "Non") is "0", which reads back as "Non": both mean no path, and
  // the SSID of a path not in use is no setting. A path in use goes with its SSID.
  bool path(const ConfigurationLine& line, Value& value) {  // 25, 26, 27
    const auto& path = fieldOf<TextField>(f, line.pieces[0]);
    const auto& ssid = fieldOf<TextField>(f, line.pieces[1]);
    if (!passes(checkPath(pathOrdinal(lines_, line), path.text()))) return false;
    if (!carriesPath(path, Medium::File)) {
      value = QString(kNoPathValue);
      return true;
    }
    if (!carried(path, path.text()) || !carried(ssid, ssid.text())) return false;
    if (path.text().startsWith(u'0'))
      return stop(cannotBeSavedAs(path, path.text(),
                                  QStringLiteral("Type a path that does not begin with 0.")));
    if (ssid.text().size() > 1)
      return stop(cannotBeSavedAs(ssid, ssid.text(), QStringLiteral("Pick an SSID from 0 to 9.")));
    value = pathValue(f, line);
    return true;
  }

  bool gprsLogin(const ConfigurationLine& line, Value& value) {  // 29
    const auto& callsign = fieldOf<TextField>(f, line.pieces[0]);
    const auto& ssid = fieldOf<TextField>(f, line.pieces[1]);
    if (!carried(callsign, callsign.text()) || !carried(ssid, ssid.text())) return false;
    // The reader splits the line at its first "-".
    if (callsign.text().contains(u'-'))
      return stop(cannotBeSavedAs(callsign, callsign.text(),
                                  QStringLiteral("Type it without \"-\"; the SSID has a box of "
                                                 "its own.")));
    value = gprsLoginValue(f, line);
    return true;
  }

  const Form& f;
  const ConfigurationLines lines_;
  QStringList written_;
  Refusal refusal_;
};

}  // namespace

SetupFileLines setupFileLines(const Form& form, ConfigurationLines lines) {
  return FileForm(form, lines).lines();
}

QByteArray setupFileBytes(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) bytes += (line + kLineEnd).toLatin1();
  return bytes;
}

QStringList splitSetupFileLines(const QByteArray& bytes) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype size = bytes.size();
  while (start < size) {
    qsizetype end = bytes.indexOf('\r', start);
    if (end < 0) end = size;
    lines << QString::fromLatin1(bytes.sliced(start, end - start));
    start = end + 1;
    if (start < size && bytes.at(start) == '\n') ++start;
  }
  return lines;
}

}  // namespace trakon6
