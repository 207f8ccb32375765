#include "transfer/setup_file.h"

#include "config/line_values.h"
#include "config/numeric_text.h"
#include "form/field_titles.h"
#include "form/form.h"
#include "transfer/write_checks.h"

namespace trakon6 {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
// The status code and the alias code of a list that shows no entry: a character outside the
// code table, which the reader leaves unchanged.
const QString kNoEntryCode = QStringLiteral("?");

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

bool isDigits(const QString& text) {
  for (const QChar c : text)
    if (c < u'0' || c > u'9') return false;
  return !text.isEmpty();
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

bool isAtStartUp(const Field& field) {
  switch (field.kind()) {
    case FieldKind::Check:
      return static_cast<const CheckField&>(field).state() == CheckField::Clear;
    case FieldKind::Slider: {
      const auto& slider = static_cast<const SliderField&>(field);
      return slider.sliderValue() == slider.minimum();
    }
    default:
      return field.value().toString() == field.row().startText;
  }
}

QString digitOf(const CheckField& box) {
  return QString(*checkDigit(box.state(), GrayedAs::Ticked));
}

// Forms the lines of the file one by one. A line whose fields all show their start-up state can
// be left out, since the reader then leaves them as a window at start-up shows them; any other
// value is written so that the reader gives it back, or the save is refused.
class FileForm {
 public:
  explicit FileForm(const Form& form) : f(form) {}

  SetupFileLines lines() {
    lines_ << kSetupFileHeader << QString();
    const bool complete = callsign() && pttDelay() && decodeOutput() && micE() && overlaySymbol() &&
                          transMode() && delay() && texts() && digipeater() && autoPowerOff() &&
                          mapOffset() && virtualGps() && frequency() && beep() &&
                          smartBeaconing() && altitudeAndBusyWait() && volumes() && power() &&
                          serialUiOut() && paths() && statusLine() && gprsLogin();
    if (!complete) return {QStringList(), *refusal_};
    lines_ << kSetupFileEnd << QString();
    return {lines_, QString()};
  }

 private:
  void add(int number, const QString& value) { lines_ << configLine(number, value); }
  // True when there is no refusal; otherwise false, and the refusal stops the file.
  bool passes(Refusal refusal) {
    refusal_ = std::move(refusal);
    return !refusal_;
  }
  bool stop(QString reason) { return passes(std::move(reason)); }
  bool carried(const Field& field, const QString& text) { return passes(uncarried(field, text)); }

  bool callsign() {  // 01
    const QString& callsign = f.Text1.text();
    const QString& ssid = f.Combo5.text();
    if (callsign.isEmpty() && ssid.isEmpty()) return true;
    if (!carried(f.Text1, callsign)) return false;
    if (callsign.size() > kCallsign.length)
      return stop(cannotBeSavedAs(f.Text1, callsign, QStringLiteral("Type at most 6 characters.")));
    const QString advice = QStringLiteral("Pick an SSID from 0 to 15.");
    if (ssid.isEmpty()) return stop(leftEmpty(f.Combo5, advice));
    const std::optional<QChar> code = offsetCharacterReadingBack(ssid, kSsidOffset);
    if (!code) return stop(cannotBeSavedAs(f.Combo5, ssid, advice));
    add(1, padRightBlanks(callsign, kCallsign.length) + *code);
    return true;
  }

  bool pttDelay() {  // 02: a fixed list shows an entry of its table or none
    if (const auto delay = pttDelayValue(f)) add(2, *delay);
    return true;
  }

  bool decodeOutput() {  // 03
    if (const auto output = decodeOutputValue(f)) add(3, *output);
    return true;
  }

  bool micE() {  // 04
    add(4, digitOf(f.Check1));
    return true;
  }

  bool overlaySymbol() {  // 06
    const QString& overlay = f.Text4.text();
    const QString& table = f.Combo7.text();
    if (overlay.isEmpty() && table.isEmpty()) return true;
    if (table.isEmpty())
      return stop(showsNoEntry(f.Combo7, QStringLiteral("Pick \"/\" or \"\\\".")));
    if (overlay.isEmpty()) return stop(leftEmpty(f.Text4, QStringLiteral("Type its character.")));
    if (!carried(f.Text4, overlay)) return false;
    if (overlay.size() > 1)
      return stop(cannotBeSavedAs(f.Text4, overlay, QStringLiteral("Type one character.")));
    add(6, overlaySymbolValue(f));
    return true;
  }

  bool transMode() {  // 07
    const QString& mode = f.Combo3.text();
    if (const auto code = transModeValue(f)) {
      add(7, *code);
    } else if (!mode.isEmpty()) {
      return stop(cannotBeSavedAs(f.Combo3, mode, QStringLiteral("Pick a mode from its list.")));
    }
    return true;
  }

  bool delay() {  // 08
    const QString& delay = f.Text10.text();
    if (delay.isEmpty()) return true;
    if (!numberReadsBack(delay, kDelayWidth))
      return stop(cannotBeSavedAs(f.Text10, delay, atMostDigits(kDelayWidth)));
    add(8, delayValue(f));
    return true;
  }

  bool texts() {  // 09, 10
    if (!carried(f.Text6, f.Text6.text()) || !carried(f.Text7, f.Text7.text())) return false;
    add(9, f.Text6.text());
    add(10, f.Text7.text());
    return true;
  }

  bool digipeater() {  // 12
    add(12, digitOf(f.Check2) + aliasCode(f).value_or(kNoEntryCode.front()));
    return true;
  }

  bool autoPowerOff() {  // 13
    add(13, digitOf(f.Check5));
    return true;
  }

  bool mapOffset() {  // 14
    if (isAtStartUp(f.Check4) && isAtStartUp(f.Combo6) && isAtStartUp(f.Combo4)) return true;
    QString value = digitOf(f.Check4);
    for (const TextField* offset : {&f.Combo6, &f.Combo4}) {
      const QString advice = QStringLiteral("Pick a value from -45 to 45.");
      if (offset->text().isEmpty()) return stop(leftEmpty(*offset, advice));
      const auto code = offsetCharacterReadingBack(offset->text(), kMapOffsetOffset);
      if (!code) return stop(cannotBeSavedAs(*offset, offset->text(), advice));
      value += *code;
    }
    add(14, value);
    return true;
  }

  // Unlike the wire, the file keeps the position text and its NUL for a switched-off GPS; the
  // reader takes the text up to that NUL.
  bool virtualGps() {  // 15
    const QString& position = f.Text2.text();
    if (!carried(f.Text2, position)) return false;
    if (position.size() > kVirtualPosition.length || position.contains(QChar(u'\0')))
      return stop(
          cannotBeSavedAs(f.Text2, position, QStringLiteral("Type at most 27 characters.")));
    const QString enabled = f.Check6.isTicked() ? QStringLiteral("1") : QStringLiteral("0");
    add(15, enabled + position + QChar(u'\0'));
    return true;
  }

  bool frequency() {  // 16
    if (!passes(checkFrequency(f.Text3.text()))) return false;
    add(16, f.Text3.text());
    return true;
  }

  bool beep() {  // 17
    add(17, digitOf(f.Check3));
    return true;
  }

  bool smartBeaconing() {  // 18
    bool allEmpty = true;
    for (const SmartBeaconingPart& part : kSmartBeaconingParts)
      allEmpty = allEmpty && part.field(f).text().isEmpty();
    if (allEmpty) return true;
    for (const SmartBeaconingPart& part : kSmartBeaconingParts) {
      const TextField& number = part.field(f);
      const int width = part.span.length;
      if (number.text().isEmpty()) return stop(leftEmpty(number, atMostDigits(width)));
      if (number.text().size() > width || !numberReadsBack(number.text(), width))
        return stop(cannotBeSavedAs(number, number.text(), atMostDigits(width)));
    }
    add(18, smartBeaconingValue(f));
    return true;
  }

  bool altitudeAndBusyWait() {  // 19, 20
    add(19, digitOf(f.Check7));
    add(20, digitOf(f.Check8));
    return true;
  }

  bool volumes() {  // 21, 22
    add(21, volumeValue(f.Slider2.sliderValue()));
    add(22, volumeValue(f.Slider1.sliderValue()));
    return true;
  }

  bool power() {  // 23: no line while neither "1W" nor "0.5W" is selected
    if (f.Option1.selectedIndex() >= 0) add(23, powerValue(f));
    return true;
  }

  bool serialUiOut() {  // 24
    add(24, digitOf(f.Check9));
    return true;
  }

  // A path not in use (empty or "Non") is "0", which reads back as "Non": both mean no path, and
  // the SSID of a path not in use is no setting. A path in use goes with its SSID.
  bool paths() {  // 25, 26, 27
    const struct {
      const TextField& path;
      const TextField& ssid;
    } paths[] = {{f.Combo1, f.Combo9}, {f.Combo10, f.Combo11}, {f.Combo12, f.Combo13}};
    for (int i = 0; i < 3; ++i) {
      const QString& path = paths[i].path.text();
      const QString& ssid = paths[i].ssid.text();
      if (!passes(checkPath(i + 1, path))) return false;
      if (!carriesPath(paths[i].path, Medium::File)) {
        add(25 + i, kNoPathValue);
        continue;
      }
      if (!carried(paths[i].path, path) || !carried(paths[i].ssid, ssid)) return false;
      if (path.startsWith(u'0'))
        return stop(cannotBeSavedAs(paths[i].path, path,
                                    QStringLiteral("Type a path that does not begin with 0.")));
      if (ssid.size() > 1)
        return stop(
            cannotBeSavedAs(paths[i].ssid, ssid, QStringLiteral("Pick an SSID from 0 to 9.")));
      add(25 + i, pathValue(paths[i].path, paths[i].ssid));
    }
    return true;
  }

  // The backlight has no form the reader leaves unchanged, so a line 28 without it cannot be
  // written. A MIC-E status list that shows no entry is written as "?", which the reader leaves
  // unchanged. "Every" and "Timeslot/m" are padded with zeros when they hold a number, and
  // with blanks otherwise, which the fields trim away again.
  bool statusLine() {  // 28
    bool atStartUp = true;
    for (const StatusPiece& piece : kStatusPieces)
      atStartUp = atStartUp && isAtStartUp(piece.field(f));
    if (atStartUp) return true;
    QString value;
    for (const StatusPiece& piece : kStatusPieces) {
      const Field& field = piece.field(f);
      switch (piece.kind) {
        case StatusPiece::TwoDigits: {
          const QString& text = static_cast<const TextField&>(field).text();
          if (!carried(field, text)) return false;
          if (text.size() > piece.span.length)
            return stop(cannotBeSavedAs(field, text, atMostDigits(piece.span.length)));
          value += isDigits(text) ? padLeftZeros(text, piece.span.length)
                                  : text.rightJustified(piece.span.length, u' ');
          break;
        }
        case StatusPiece::Backlight:
          if (static_cast<const FixedListField&>(field).text().isEmpty())
            return stop(showsNoEntry(field, QStringLiteral("Pick one from its list.")));
          [[fallthrough]];
        default:
          value += statusPieceValue(piece, f, Medium::File).value_or(kNoEntryCode);
      }
    }
    add(28, value);
    return true;
  }

  bool gprsLogin() {  // 29, 30, 31
    const QString& callsign = f.Text27.text();
    if (!carried(f.Text27, callsign) || !carried(f.Combo17, f.Combo17.text()) ||
        !carried(f.Text25, f.Text25.text()) || !carried(f.Combo15, f.Combo15.text()))
      return false;
    // The reader splits the line at its first "-".
    if (callsign.contains(u'-'))
      return stop(cannotBeSavedAs(f.Text27, callsign,
                                  QStringLiteral("Type it without \"-\"; the SSID has a box of "
                                                 "its own.")));
    add(29, gprsLoginValue(f));
    add(30, f.Text25.text());
    add(31, f.Combo15.text());
    return true;
  }

  const Form& f;
  QStringList lines_;
  Refusal refusal_;
};

}  // namespace

SetupFileLines setupFileLines(const Form& form) {
  return FileForm(form).lines();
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
