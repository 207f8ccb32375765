#include "config/interpreter.h"

#include <array>

#include "config/catalogue.h"
#include "config/numeric_text.h"
#include "form/form.h"

namespace trakon6 {

namespace {

// One reading of one line. Steps report whether they could form and set their value; a failing
// step ends a file-mode reading and is skipped in receive mode. Receive mode runs on every
// prefix of a line as it arrives, so a reading only slices the line and allocates nothing but
// the texts it hands to the fields.
class Reading {
 public:
  Reading(QStringView line, Form& form, InterpretMode mode) : line(line), f(form), mode(mode) {}

  // Records the outcome of a step that has already applied its value, or has left its field as
  // it was because it failed. False when the reading has to stop here.
  bool step(bool ok) {
    if (ok) return true;
    if (mode == InterpretMode::File) result.failed = true;
    return mode == InterpretMode::Receive;
  }

  std::optional<QChar> at(int position) const { return characterAt(line, position); }
  bool is(int position, char16_t c) const {
    const std::optional<QChar> there = at(position);
    return there && *there == c;
  }
  // The digit at `position` within '0'..`highest`, or nothing.
  std::optional<int> digitAt(int position, char16_t highest) const {
    const std::optional<QChar> there = at(position);
    if (!there || there->unicode() < u'0' || there->unicode() > highest) return std::nullopt;
    return there->unicode() - u'0';
  }
  // The character at `position` as a text, empty when the line is shorter.
  QString textAt(int position) const { return cut(line, {position, 1}).toString(); }

  const QStringView line;
  Form& f;
  const InterpretMode mode;
  Interpretation result;
};

using Reader = void (*)(Reading&);

// "0" clears, "1" ticks, anything else (also nothing) leaves the box as it is.
void readStrictCheck(Reading& r, CheckField& box, int position) {
  if (r.is(position, u'0')) box.setState(CheckField::Clear);
  if (r.is(position, u'1')) box.setState(CheckField::Ticked);
}

// "0" clears, anything else (also a missing character) ticks.
void readTickingCheck(Reading& r, CheckField& box, int position) {
  box.setState(r.is(position, u'0') ? CheckField::Clear : CheckField::Ticked);
}

// The list text of the code at `position`; nothing for a code outside the table.
std::optional<QString> codedText(const Reading& r, CodeTable table, int position) {
  const std::optional<QChar> code = r.at(position);
  if (!code) return std::nullopt;
  const std::optional<QLatin1StringView> text = textOfCode(table, *code);
  if (!text) return std::nullopt;
  return QString(*text);
}

// A volume or squelch digit: a digit up to `highest` is the value, any other character gives
// `fallback`; a missing character, or a value outside the slider's range, fails.
bool setDigitSlider(const Reading& r, SliderField& slider, int position, char16_t highest,
                    int fallback) {
  return r.at(position).has_value() &&
         slider.setSliderValue(r.digitAt(position, highest).value_or(fallback));
}

// The number carried as an offset character at `position`; fails when the line is shorter.
bool setOffsetNumber(const Reading& r, TextField& field, int position, int offset) {
  const std::optional<QChar> character = r.at(position);
  if (!character) return false;
  field.setText(QString::number(int(character->unicode()) - offset));
  return true;
}

void readVersion(Reading& r) {  // 00
  r.f.Label17.setText(tailFrom(r.line, kValueStart).toString());
  if (r.mode == InterpretMode::Receive) r.result.readComplete = true;
  // The firmware variant decides which of two options it has: "A" first and "T" or "4" fifth.
  constexpr int kVariantLetter = 4;
  constexpr int kVariantMark = 8;
  if (r.is(kVariantLetter, u'A') && r.is(kVariantMark, u'T')) {
    r.f.Check2.setState(CheckField::Grayed);
    r.f.Check2.setEnabled(false);
    r.f.Check5.setEnabled(true);
  }
  if (r.is(kVariantLetter, u'A') && r.is(kVariantMark, u'4')) {
    r.f.Check5.setState(CheckField::Grayed);
    r.f.Check5.setEnabled(false);
    r.f.Check2.setEnabled(true);
  }
}

void readCallsign(Reading& r) {  // 01
  r.f.Text1.setText(cut(r.line, kCallsign).toString());
  r.step(setOffsetNumber(r, r.f.Combo5, kCallsignSsid, kSsidOffset));
}

void readPttDelay(Reading& r) {  // 02
  if (r.mode == InterpretMode::Receive) r.result.readComplete = true;
  if (const auto text = codedText(r, kPttDelayCodes, kValueStart))
    r.step(r.f.Combo2.setText(*text));
}

void readDecodeOutput(Reading& r) {  // 03
  const std::optional<QChar> code = r.at(kValueStart);
  if (!code) return;
  for (std::size_t i = 0; i < kDecodeOutputCodes.size(); ++i)
    if (*code == QLatin1Char(kDecodeOutputCodes[i].code))
      r.step(r.f.Option2.setSelected(int(i), true));
}

void readMicE(Reading& r) {
  readStrictCheck(r, r.f.Check1, kValueStart);
}  // 04

void readPathCode(Reading& r) {  // 05
  if (const auto text = codedText(r, kPathReadCodes, kValueStart)) r.f.Combo1.setText(*text);
}

void readOverlaySymbol(Reading& r) {  // 06
  r.f.Text4.setText(r.textAt(kOverlay));
  r.step(r.f.Combo7.setText(r.textAt(kSymbolTable)));
}

void readTransMode(Reading& r) {  // 07
  const std::optional<QChar> code = r.at(kValueStart);
  const auto text = codedText(r, kTransModeCodes, kValueStart);
  if (!text) return;
  r.f.Combo3.setText(*text);
  // The smart modes replace the fixed beacon delay.
  r.f.Text10.setEnabled(code->unicode() <= u'3');
}

void readDelay(Reading& r) {  // 08
  const std::optional<QString> delay = numericText(tailFrom(r.line, kValueStart));
  r.step(delay && r.f.Text10.setText(*delay));
}

void readStatusText(Reading& r) {  // 09
  r.f.Text6.setText(tailFrom(r.line, kValueStart).toString());
}

void readCommentText(Reading& r) {  // 10
  r.f.Text7.setText(tailFrom(r.line, kValueStart).toString());
}

void readDigipeater(Reading& r) {  // 12
  readStrictCheck(r, r.f.Check2, kDigiEnable);
  if (const auto text = codedText(r, kAliasCodes, kAlias)) r.step(r.f.Combo8.setText(*text));
}

void readAutoPowerOff(Reading& r) {
  readStrictCheck(r, r.f.Check5, kValueStart);
}  // 13

void readMapOffset(Reading& r) {  // 14
  readStrictCheck(r, r.f.Check4, kMapOffsetEnable);
  if (!r.step(setOffsetNumber(r, r.f.Combo6, kMapOffsetLon, kMapOffsetOffset))) return;
  if (!r.step(setOffsetNumber(r, r.f.Combo4, kMapOffsetLat, kMapOffsetOffset))) return;
  // The character "!" stands for -47, which the lists show as -16.
  for (TextField* list : {&r.f.Combo6, &r.f.Combo4})
    if (numericValue(list->text()) == kMapOffsetRead47) list->setText(kMapOffsetShownFor47);
}

void readVirtualGps(Reading& r) {  // 15
  r.f.Check6.setState(r.is(kVirtualGpsEnable, u'1') ? CheckField::Ticked : CheckField::Clear);
  // The text ends at the NUL that a setup file puts after it, so a position shorter than 27
  // characters reads back as it was written.
  QStringView position = cut(r.line, kVirtualPosition);
  if (const qsizetype nul = position.indexOf(QChar(u'\0')); nul >= 0) position.truncate(nul);
  r.f.Text2.setText(position.toString());
  if (r.f.Check6.state() == CheckField::Clear) r.f.Text2.setEnabled(false);
}

void readFrequency(Reading& r) {  // 16
  r.f.Text3.setText(cut(r.line, kFrequency).toString());
}

void readBeep(Reading& r) {
  readTickingCheck(r, r.f.Check3, kValueStart);
}  // 17

void readSmartBeaconing(Reading& r) {  // 18
  for (const SmartBeaconingPart& part : kSmartBeaconingParts) {
    const std::optional<QString> number = numericText(cut(r.line, part.span));
    if (!r.step(number && part.field(r.f).setText(*number))) return;
  }
}

void readHighAltitude(Reading& r) {
  readTickingCheck(r, r.f.Check7, kValueStart);
}  // 19
void readBusyWait(Reading& r) {
  readTickingCheck(r, r.f.Check8, kValueStart);
}  // 20

void readTxVolume(Reading& r) {  // 21
  constexpr int kFallback = 6;
  r.step(setDigitSlider(r, r.f.Slider2, kValueStart, u'6', kFallback));
}

void readRxVolume(Reading& r) {  // 22
  constexpr int kFallback = 8;
  r.step(setDigitSlider(r, r.f.Slider1, kValueStart, u'9', kFallback));
}

void readPower(Reading& r) {  // 23
  r.f.Option1.setSelected(r.is(kValueStart, u'0') ? kHalfWattOption : kOneWattOption, true);
}

void readSerialUiOut(Reading& r) {
  readTickingCheck(r, r.f.Check9, kValueStart);
}  // 24

void readPath(Reading& r, TextField& path, TextField& ssid) {  // 25, 26, 27
  if (r.is(kValueStart, u'0')) {
    path.setText(kNoPath);
    ssid.setEnabled(false);
    return;
  }
  path.setText(cut(r.line, kPathName).toString());
  ssid.setText(r.textAt(kPathSsid));
}
void readPath1(Reading& r) {
  readPath(r, r.f.Combo1, r.f.Combo9);
}
void readPath2(Reading& r) {
  readPath(r, r.f.Combo10, r.f.Combo11);
}
void readPath3(Reading& r) {
  readPath(r, r.f.Combo12, r.f.Combo13);
}

void readStatusLine(Reading& r) {  // 28
  for (const StatusPiece& piece : kStatusPieces) {
    Field& field = piece.field(r.f);
    const int position = piece.span.first;
    bool ok = true;
    switch (piece.kind) {
      case StatusPiece::MicEStatus:
        if (const auto text = codedText(r, kMicEStatusCodes, position))
          ok = static_cast<FixedListField&>(field).setText(*text);
        break;
      case StatusPiece::Check:
        readTickingCheck(r, static_cast<CheckField&>(field), position);
        break;
      case StatusPiece::Squelch: {
        constexpr int kFallback = 1;
        ok = setDigitSlider(r, static_cast<SliderField&>(field), position, u'9', kFallback);
        break;
      }
      case StatusPiece::TwoDigits:
        static_cast<TextField&>(field).setText(cut(r.line, piece.span).toString());
        break;
      case StatusPiece::Backlight:
        ok =
            static_cast<FixedListField&>(field).setText(backlightListText(cut(r.line, piece.span)));
        break;
    }
    if (!r.step(ok)) return;
  }
}

// The callsign runs up to the first "-" from character 4 on, the SSID follows it. Without a
// "-" the whole value is the callsign and the SSID stays as it is.
void readGprsLogin(Reading& r) {  // 29
  const qsizetype valueStart = kValueStart - 1;
  const qsizetype dash = r.line.indexOf(u'-', std::min(valueStart, r.line.size()));
  if (dash < 0) {
    r.f.Text27.setText(tailFrom(r.line, kValueStart).toString());
    return;
  }
  r.f.Text27.setText(r.line.sliced(valueStart, dash - valueStart).toString());
  r.f.Combo17.setText(r.line.sliced(dash + 1).toString());
}

void readGprsPass(Reading& r) {  // 30
  r.f.Text25.setText(tailFrom(r.line, kValueStart).toString());
}

void readGprsServer(Reading& r) {  // 31
  r.f.Combo15.setText(tailFrom(r.line, kValueStart).toString());
}

// Readers by parameter number. 11 has none; 30 and 31 come only from setup files.
constexpr int kLastReceived = 29;
constexpr std::array<Reader, 32> kReaders{
    readVersion,     readCallsign,     readPttDelay,       readDecodeOutput,  // 00-03
    readMicE,        readPathCode,     readOverlaySymbol,  readTransMode,     // 04-07
    readDelay,       readStatusText,   readCommentText,    nullptr,           // 08-11
    readDigipeater,  readAutoPowerOff, readMapOffset,      readVirtualGps,    // 12-15
    readFrequency,   readBeep,         readSmartBeaconing, readHighAltitude,  // 16-19
    readBusyWait,    readTxVolume,     readRxVolume,       readPower,         // 20-23
    readSerialUiOut, readPath1,        readPath2,          readPath3,         // 24-27
    readStatusLine,  readGprsLogin,    readGprsPass,       readGprsServer,    // 28-31
};

// The parameter number of characters 1 and 2, or -1 when they are not two digits.
int parameterNumber(QStringView line) {
  if (line.size() < 2) return -1;
  const char16_t tens = line[0].unicode();
  const char16_t units = line[1].unicode();
  if (tens < u'0' || tens > u'9' || units < u'0' || units > u'9') return -1;
  return (tens - u'0') * 10 + (units - u'0');
}

}  // namespace

Interpretation interpretLine(const QString& line, Form& form, InterpretMode mode) {
  Reading reading(line, form, mode);
  const int number = parameterNumber(line);
  if (number < 0 || number >= int(kReaders.size())) return reading.result;
  if (mode == InterpretMode::Receive && number > kLastReceived) return reading.result;
  if (const Reader reader = kReaders[std::size_t(number)]) reader(reading);
  return reading.result;
}

bool isConfigurationLine(const QString& line) {
  const int number = parameterNumber(line);
  return number >= 0 && number < int(kReaders.size()) && kReaders[std::size_t(number)];
}

bool peizhi(const QString& line, Form& form) {
  return !interpretLine(line, form, InterpretMode::File).failed;
}

}  // namespace trakon6
