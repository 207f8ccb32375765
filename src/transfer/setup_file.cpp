#include "transfer/setup_file.h"

#include "config/line_values.h"
#include "form/form.h"
#include "transfer/write_checks.h"

namespace trakon6 {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

SetupFileLines stopped(QString failure) {
  return {QStringList(), std::move(failure)};
}

QString unwritable(const QString& what, const QString& text) {
  return QStringLiteral("Save stopped: the %1 \"%2\" cannot be written to a setup file")
      .arg(what, text);
}

QString digitOf(const CheckField& box) {
  return QString(*checkDigit(box.state(), GrayedAs::Ticked));
}

// Line 28 in its file form. The backlight keeps its list text ("ON" stays "ON"). A MIC-E status
// outside the code table (the list before anything chose an entry) is written as "?", which
// the interpreter leaves unchanged, so the line keeps its layout and the other settings.
QString statusLine(const Form& form) {
  QString value;
  for (const StatusPiece& piece : kStatusPieces)
    value += statusPieceValue(piece, form, Medium::File).value_or(QStringLiteral("?"));
  return value;
}

}  // namespace

SetupFileLines setupFileLines(const Form& f) {
  QStringList lines{kSetupFileHeader, QString()};
  auto add = [&lines](int number, const QString& value) { lines << configLine(number, value); };

  const std::optional<QString> callsign = callsignValue(f);
  if (!callsign) return stopped(unwritable(QStringLiteral("SSID"), f.Combo5.text()));
  add(1, *callsign);
  if (const auto delay = pttDelayValue(f)) add(2, *delay);
  if (const auto output = decodeOutputValue(f)) add(3, *output);
  add(4, digitOf(f.Check1));
  add(6, overlaySymbolValue(f));
  if (const auto mode = transModeValue(f)) add(7, *mode);
  add(8, delayValue(f));
  add(9, f.Text6.text());
  add(10, f.Text7.text());
  add(12, digitOf(f.Check2) + aliasCode(f).value_or(QLatin1Char('0')));
  add(13, digitOf(f.Check5));
  const std::optional<QString> mapOffset = mapOffsetValue(f);
  if (!mapOffset) {
    const bool lonFits = offsetCharacter(f.Combo6.text(), kMapOffsetOffset).has_value();
    return stopped(lonFits ? unwritable(QStringLiteral("Lat"), f.Combo4.text())
                           : unwritable(QStringLiteral("Lon"), f.Combo6.text()));
  }
  add(14, *mapOffset);
  // Unlike the wire, the file keeps the position text and its NUL for a switched-off GPS.
  add(15, *virtualGpsValue(f, Medium::File));
  if (const CheckFailure failure = checkFrequency(f.Text3.text())) return stopped(*failure);
  add(16, f.Text3.text());
  add(17, digitOf(f.Check3));
  add(18, smartBeaconingValue(f));
  add(19, digitOf(f.Check7));
  add(20, digitOf(f.Check8));
  add(21, volumeValue(f.Slider2.sliderValue()));
  add(22, volumeValue(f.Slider1.sliderValue()));
  add(23, powerValue(f));
  add(24, digitOf(f.Check9));
  const struct {
    const TextField& path;
    const TextField& ssid;
  } paths[] = {{f.Combo1, f.Combo9}, {f.Combo10, f.Combo11}, {f.Combo12, f.Combo13}};
  for (int i = 0; i < 3; ++i) {
    if (const CheckFailure failure = checkPath(i + 1, paths[i].path.text()))
      return stopped(*failure);
    add(25 + i, pathValue(paths[i].path, paths[i].ssid));
  }
  add(28, statusLine(f));
  add(29, gprsLoginValue(f));
  add(30, f.Text25.text());
  add(31, f.Combo15.text());
  lines << kSetupFileEnd << QString();
  return {lines, QString()};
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
