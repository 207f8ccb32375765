#include "transfer/write_sequence.h"

#include <array>
#include <initializer_list>

#include "config/line_values.h"
#include "form/form.h"
#include "transfer/write_checks.h"

namespace trakon6 {

namespace {

using namespace std::chrono_literals;

const QByteArray kCrLf = QByteArrayLiteral("\r\n");
const QByteArray kLf = QByteArrayLiteral("\n");

// The pauses after the rows, in milliseconds: long after the free texts and the last line,
// short after the single-character settings at the end.
constexpr auto kLinePause = 200ms;
constexpr auto kLongLinePause = 300ms;  // lines 14 and 18
constexpr auto kTextPause = 500ms;      // lines 09 and 10
constexpr auto kShortPause = 50ms;      // lines 21 to 27
constexpr auto kNoPause = 0ms;
constexpr auto kLastPause = 500ms;  // after line 28, for the tracker's OK

// The checks have made sure that every character has its byte.
QByteArray bytesOf(const QString& text) {
  return text.toLatin1();
}

QByteArray line(int number, const QString& value, const QByteArray& end = kCrLf) {
  return bytesOf(configLine(number, value)) + end;
}

// A line that is sent only when its value exists.
QList<QByteArray> lineIf(int number, const std::optional<QString>& value) {
  if (!value) return {};
  return {line(number, *value)};
}

// "NN=0" or "NN=1"; nothing for a grayed box.
QList<QByteArray> checkLine(int number, const CheckField& box) {
  const std::optional<QChar> digit = checkDigit(box.state(), GrayedAs::Nothing);
  if (!digit) return {};
  return {line(number, QString(*digit))};
}

// "0" for clear, "1" for any other state.
QString notClearDigit(const CheckField& box) {
  return QString(*checkDigit(box.state(), GrayedAs::Ticked));
}

// 25, 26, 27: the path's SSID is character 10, after the path name.
constexpr int kSsidWidth = 1;

struct PathFields {
  const TextField& path;
  const TextField& ssid;
  QString ssidCaption;
};

std::array<PathFields, 3> pathsOf(const Form& f) {
  return {{{f.Combo1, f.Combo9, QStringLiteral("Path1 SSID")},
           {f.Combo10, f.Combo11, QStringLiteral("Path2 SSID")},
           {f.Combo12, f.Combo13, QStringLiteral("Path3 SSID")}}};
}

CheckFailure firstFailure(std::initializer_list<CheckFailure> checks) {
  for (const CheckFailure& check : checks)
    if (check) return check;
  return std::nullopt;
}

// Every check of the write, in the order of the lines it guards.
CheckFailure refusal(const Form& f) {
  const CheckFailure station = firstFailure({
      checkCallsign(f.Text1.text()),  // 01
      checkWidth(f.Text1.caption(), f.Text1.text(), kCallsign.length),
      checkSingleByte(f.Text1.caption(), f.Text1.text()),
      checkSsid(f.Combo5.text()),
      checkOverlay(f.Text4.text()),  // 06
      checkSingleByte(f.Text4.caption(), f.Text4.text()),
      checkDelayTime(f.Text10.text()),  // 08
      checkWidth(f.Text10.caption(), f.Text10.text(), kDelayWidth),
      checkSingleByte(f.Text6.caption(), f.Text6.text()),                     // 09
      checkSingleByte(f.Text7.caption(), f.Text7.text()),                     // 10
      checkListEntry(f.Combo8.caption(), f.Combo8.text(), f.Combo8.items()),  // 12
      checkNumber(f.Combo6.caption(), f.Combo6.text()),                       // 14
      checkNumber(f.Combo4.caption(), f.Combo4.text()),
      checkMapOffsets(f.Combo6.text(), f.Combo4.text()),
  });
  if (station) return station;

  // 15: the position goes out only while the virtual GPS is ticked.
  if (f.Check6.isTicked()) {
    const QString caption = QStringLiteral("Virtual GPS position");
    const CheckFailure position =
        firstFailure({checkWidth(caption, f.Text2.text(), kVirtualPosition.length),
                      checkSingleByte(caption, f.Text2.text())});
    if (position) return position;
  }

  if (const CheckFailure frequency = checkFrequency(f.Text3.text())) return frequency;  // 16

  for (const SmartBeaconingPart& part : kSmartBeaconingParts) {  // 18
    const TextField& field = part.field(f);
    if (const CheckFailure width = checkWidth(field.caption(), field.text(), part.span.length))
      return width;
  }

  int number = 1;
  for (const PathFields& p : pathsOf(f)) {  // 25, 26, 27
    if (const CheckFailure length = checkPath(number++, p.path.text())) return length;
    if (!carriesPath(p.path, Medium::Wire)) continue;
    const CheckFailure path = firstFailure({checkSingleByte(p.path.caption(), p.path.text()),
                                            checkWidth(p.ssidCaption, p.ssid.text(), kSsidWidth),
                                            checkSingleByte(p.ssidCaption, p.ssid.text())});
    if (path) return path;
  }

  // 28
  for (const StatusPiece& piece : kStatusPieces) {
    CheckFailure failure;
    if (piece.kind == StatusPiece::MicEStatus)
      failure = checkListEntry(QStringLiteral("MIC-E status"), f.Combo14.text(), f.Combo14.items());
    if (piece.kind == StatusPiece::Backlight)
      failure = checkListEntry(QStringLiteral("Backlight"), f.Combo16.text(), f.Combo16.items());
    if (piece.kind == StatusPiece::TwoDigits) {
      const auto& field = static_cast<const TextField&>(piece.field(f));
      failure = checkWidth(field.caption(), field.text(), piece.span.length);
    }
    if (failure) return failure;
  }
  return std::nullopt;
}

}  // namespace

WriteSequence writeSequence(const Form& f) {
  if (const CheckFailure failure = refusal(f)) return {{}, *failure};

  QList<WriteRow> rows;
  auto add = [&rows](std::chrono::milliseconds pause, QList<QByteArray> pieces) {
    rows.append({std::move(pieces), pause, std::nullopt});
  };

  add(kNoPause, {kCrLf});  // the opening empty line
  add(kLinePause, {line(1, *callsignValue(f))});
  add(kLinePause, lineIf(2, pttDelayValue(f)));
  add(kLinePause, {line(6, overlaySymbolValue(f))});
  add(kLinePause, checkLine(4, f.Check1));
  add(kLinePause, lineIf(3, decodeOutputValue(f)));
  add(kLinePause, lineIf(7, transModeValue(f)));
  add(kLinePause, {line(8, delayValue(f))});
  add(kTextPause, {line(9, freeTextValue(f.Text6, Medium::Wire))});
  add(kTextPause, {line(10, freeTextValue(f.Text7, Medium::Wire))});

  // 12 in two pieces: the digipeater switch (none while grayed), then the alias and the end.
  QList<QByteArray> digipeater;
  if (const std::optional<QChar> on = checkDigit(f.Check2.state(), GrayedAs::Nothing))
    digipeater << bytesOf(configLine(12, QString(*on)));
  digipeater << bytesOf(QString(*aliasCode(f))) + kCrLf;
  add(kLinePause, digipeater);

  add(kLinePause, checkLine(13, f.Check5));
  add(kLongLinePause, {line(14, *mapOffsetValue(f))});

  // 15: a switched-off virtual GPS is "15=0" with LF alone; a grayed box sends nothing.
  QList<QByteArray> virtualGps;
  if (const std::optional<QString> value = virtualGpsValue(f, Medium::Wire))
    virtualGps << line(15, *value, f.Check6.isTicked() ? kCrLf : kLf);
  add(kLinePause, virtualGps);

  add(kLinePause, {line(16, f.Text3.text())});
  add(kLinePause, checkLine(17, f.Check3));
  add(kLongLinePause, {line(18, smartBeaconingValue(f))});
  add(kLinePause, checkLine(19, f.Check7));
  add(kLinePause, checkLine(20, f.Check8));
  add(kShortPause, {line(21, volumeValue(f.Slider2.sliderValue()))});
  add(kShortPause, {line(22, volumeValue(f.Slider1.sliderValue()))});
  // 23 and 24 pause only after "1W" and after a box that is not clear.
  add(f.Option1.isSelected(kOneWattOption) ? kShortPause : kNoPause, {line(23, powerValue(f))});
  add(f.Check9.state() == CheckField::Clear ? kNoPause : kShortPause,
      {line(24, notClearDigit(f.Check9))});

  // 25, 26, 27: a path not in use is "NN=0" with LF alone, and leaves its list text alone in the
  // traffic display.
  int number = 25;
  for (const PathFields& p : pathsOf(f)) {
    WriteRow row{{}, kShortPause, std::nullopt};
    if (carriesPath(p.path, Medium::Wire)) {
      row.pieces << line(number, pathValue(p.path, p.ssid));
    } else {
      row.pieces << line(number, kNoPathValue, kLf);
      row.trafficDisplay = p.path.text();
    }
    rows.append(row);
    ++number;
  }

  // 28 in twelve pieces, one per setting, without pauses between them.
  QList<QByteArray> status;
  for (const StatusPiece& piece : kStatusPieces)
    status << bytesOf(*statusPieceValue(piece, f, Medium::Wire));
  status.front().prepend(bytesOf(configLine(28, QString())));
  status.back().append(kCrLf);
  add(kLastPause, status);

  return {rows, QString()};
}

}  // namespace trakon6
