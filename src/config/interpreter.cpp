#include "config/interpreter.h"

#include "config/configuration_lines.h"
#include "config/line_pieces.h"
#include "form/dependent_rules.h"
#include "form/form.h"

namespace trakon6 {

namespace {

// The lines whose shape no piece describes.

void readVersion(LineReading& r) {  // 00
  r.form.Label17.setText(tailFrom(r.line, kValueStart).toString());
  // The firmware variant decides which of two options it has: "A" first and "T" or "4" fifth.
  constexpr int kVariantLetter = 4;
  constexpr int kVariantMark = 8;
  Form& f = r.form;
  if (r.is(kVariantLetter, u'A') && r.is(kVariantMark, u'T')) {
    f.Check2.setState(CheckField::Grayed);
    f.Check2.setEnabled(false);
    f.Check5.setEnabled(true);
  }
  if (r.is(kVariantLetter, u'A') && r.is(kVariantMark, u'4')) {
    f.Check5.setState(CheckField::Grayed);
    f.Check5.setEnabled(false);
    f.Check2.setEnabled(true);
  }
}

void readVirtualGps(LineReading& r, const ConfigurationLine& line) {  // 15
  auto& enabled = fieldOf<CheckField>(r.form, line.pieces[0]);
  auto& position = fieldOf<TextField>(r.form, line.pieces[1]);
  enabled.setState(r.is(kValueStart, u'1') ? CheckField::Ticked : CheckField::Clear);
  // The text ends at the NUL that a setup file puts after it, so a position shorter than its
  // place reads back as it was written.
  QStringView text = cut(r.line, kVirtualPosition);
  if (const qsizetype nul = text.indexOf(kTextEnd); nul >= 0) text.truncate(nul);
  position.setText(text.toString());
  if (enabled.state() == CheckField::Clear) position.setEnabled(false);
}

void readPower(LineReading& r, const ConfigurationLine& line) {  // 23
  fieldOf<OptionGroupField>(r.form, line.pieces[0])
      .setSelected(r.is(kValueStart, u'0') ? kHalfWattOption : kOneWattOption, true);
}

void readPath(LineReading& r, const ConfigurationLine& line) {  // 25, 26, 27
  auto& path = fieldOf<TextField>(r.form, line.pieces[0]);
  auto& ssid = fieldOf<TextField>(r.form, line.pieces[1]);
  if (r.is(kValueStart, u'0')) {
    path.setText(kNoPath);
    ssid.setEnabled(false);
    return;
  }
  path.setText(cut(r.line, kPathName).toString());
  ssid.setText(r.textAt(kPathSsid));
}

// The callsign runs up to the first "-" from character 4 on, the SSID follows it. Without a
// "-" the whole value is the callsign and the SSID stays as it is.
void readGprsLogin(LineReading& r, const ConfigurationLine& line) {  // 29
  auto& callsign = fieldOf<TextField>(r.form, line.pieces[0]);
  auto& ssid = fieldOf<TextField>(r.form, line.pieces[1]);
  const qsizetype valueStart = kValueStart - 1;
  const qsizetype dash = r.line.indexOf(u'-', std::min(valueStart, r.line.size()));
  if (dash < 0) {
    callsign.setText(tailFrom(r.line, kValueStart).toString());
    return;
  }
  callsign.setText(r.line.sliced(valueStart, dash - valueStart).toString());
  ssid.setText(r.line.sliced(dash + 1).toString());
}

void readLine(LineReading& r, const ConfigurationLine& line) {
  if (line.endsRead && r.mode == InterpretMode::Receive) r.result.readComplete = true;
  switch (line.special) {
    case SpecialLine::Version:
      return readVersion(r);
    case SpecialLine::VirtualGps:
      return readVirtualGps(r, line);
    case SpecialLine::Power:
      return readPower(r, line);
    case SpecialLine::Path:
      return readPath(r, line);
    case SpecialLine::GprsLogin:
      return readGprsLogin(r, line);
    case SpecialLine::None:
      break;
  }
  for (const LinePiece& piece : line.pieces)
    if (!r.step(readPiece(r, piece))) return;
  if (line.afterReading) line.afterReading(r.form);
}

// The parameter number of characters 1 and 2, or -1 when they are not two digits.
int parameterNumber(QStringView line) {
  if (line.size() < 2) return -1;
  const char16_t tens = line[0].unicode();
  const char16_t units = line[1].unicode();
  if (tens < u'0' || tens > u'9' || units < u'0' || units > u'9') return -1;
  return (tens - u'0') * 10 + (units - u'0');
}

LineMedium mediumOf(InterpretMode mode) {
  return mode == InterpretMode::Receive ? Received : Loaded;
}

}  // namespace

Interpretation interpretLine(const QString& line, Form& form, InterpretMode mode,
                             ConfigurationLines lines) {
  LineReading reading(line, form, mode);
  const ConfigurationLine* row = lineNumbered(lines, parameterNumber(line));
  if (row && row->travels(mediumOf(mode))) readLine(reading, *row);
  return reading.result;
}

bool isConfigurationLine(const QString& line, ConfigurationLines lines) {
  const ConfigurationLine* row = lineNumbered(lines, parameterNumber(line));
  return row && row->travels(Loaded);
}

bool peizhi(const QString& line, Form& form) {
  return !interpretLine(line, form, InterpretMode::File).failed;
}

}  // namespace trakon6
