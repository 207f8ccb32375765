#include "transfer/write_sequence.h"

#include "config/line_pieces.h"
#include "form/dependent_rules.h"
#include "form/field_titles.h"
#include "form/form.h"
#include "transfer/write_checks.h"

namespace trakon6 {

namespace {

using namespace std::chrono_literals;

const QByteArray kCrLf = QByteArrayLiteral("\r\n");
const QByteArray kLf = QByteArrayLiteral("\n");

// The checks have made sure that every character has its byte.
QByteArray bytesOf(const QString& text) {
  return text.toLatin1();
}

QByteArray lineBytes(int number, const QString& value, const QByteArray& end = kCrLf) {
  return bytesOf(configLine(number, value)) + end;
}

// 25, 26, 27: the path's SSID is one character, after the path name.
constexpr int kSsidWidth = 1;

// The checks of a piece's encoding: a value must fit its place and have its bytes.
CheckFailure encodingRefusal(const Form& f, const LinePiece& piece) {
  const Field& field = fieldOf(f, piece);
  const QString title = fieldTitle(field);
  const QString text = field.value().toString();
  switch (piece.encoding) {
    case Encoding::Text:
    case Encoding::BlankPadded:
      if (piece.width > 0)
        if (CheckFailure width = checkWidth(title, text, piece.width)) return width;
      return checkSingleByte(title, text);
    case Encoding::ZeroPadded:
    case Encoding::StatusNumber:
      return checkWidth(title, text, piece.width);
    case Encoding::FreeText:
    case Encoding::Character:
      return checkSingleByte(title, text);
    case Encoding::OffsetNumber:
      return checkNumber(title, text);
    case Encoding::Code:
      if (piece.withoutEntry == WithoutEntry::Refused)
        return checkListEntry(title, text, textsOf(piece.codes));
      return std::nullopt;
    case Encoding::Backlight:
      return checkListEntry(title, text, static_cast<const FixedListField&>(field).items());
    default:
      return std::nullopt;
  }
}

CheckFailure virtualGpsRefusal(const Form& f, const ConfigurationLine& line) {  // 15
  // The position goes out only while the virtual GPS is ticked.
  if (!fieldOf<CheckField>(f, line.pieces[0]).isTicked()) return std::nullopt;
  const auto& position = fieldOf<TextField>(f, line.pieces[1]);
  const QString title = fieldTitle(position);
  if (CheckFailure width = checkWidth(title, position.text(), kVirtualPosition.length))
    return width;
  return checkSingleByte(title, position.text());
}

CheckFailure pathRefusal(const Form& f, ConfigurationLines lines,
                         const ConfigurationLine& line) {  // 25, 26, 27
  const auto& path = fieldOf<TextField>(f, line.pieces[0]);
  const auto& ssid = fieldOf<TextField>(f, line.pieces[1]);
  if (CheckFailure length = checkPath(pathOrdinal(lines, line), path.text())) return length;
  if (!carriesPath(path, Medium::Wire)) return std::nullopt;
  if (CheckFailure bytes = checkSingleByte(fieldTitle(path), path.text())) return bytes;
  if (CheckFailure width = checkWidth(fieldTitle(ssid), ssid.text(), kSsidWidth)) return width;
  return checkSingleByte(fieldTitle(ssid), ssid.text());
}

CheckFailure lineRefusal(const Form& f, ConfigurationLines lines, const ConfigurationLine& line) {
  switch (line.special) {
    case SpecialLine::VirtualGps:
      return virtualGpsRefusal(f, line);
    case SpecialLine::Path:
      return pathRefusal(f, lines, line);
    default:
      break;
  }
  for (const LinePiece& piece : line.pieces) {
    if (piece.check)
      if (CheckFailure own = piece.check(fieldOf(f, piece).value().toString())) return own;
    if (CheckFailure fit = encodingRefusal(f, piece)) return fit;
  }
  if (line.lineCheck) return line.lineCheck(f);
  return std::nullopt;
}

// Every check of the write, in the order of the lines it guards.
CheckFailure refusal(const Form& f, ConfigurationLines lines) {
  for (const ConfigurationLine& line : lines) {
    if (!line.travels(Written)) continue;
    if (CheckFailure failure = lineRefusal(f, lines, line)) return failure;
  }
  return std::nullopt;
}

// The pieces of a line whose shape no piece describes.
WriteRow specialRow(const Form& f, const ConfigurationLine& line) {
  WriteRow row;
  switch (line.special) {
    case SpecialLine::VirtualGps: {
      // A switched-off virtual GPS is "15=0" with LF alone; a grayed box sends nothing.
      const auto& enabled = fieldOf<CheckField>(f, line.pieces[0]);
      if (const std::optional<QString> value = virtualGpsValue(f, line, Medium::Wire))
        row.pieces << lineBytes(line.number, *value, enabled.isTicked() ? kCrLf : kLf);
      break;
    }
    case SpecialLine::Power:
      row.pieces << lineBytes(line.number, powerValue(f, line));
      break;
    case SpecialLine::Path: {
      // A path not in use is "NN=0" with LF alone, and leaves its list text alone in the
      // traffic display.
      const auto& path = fieldOf<TextField>(f, line.pieces[0]);
      if (carriesPath(path, Medium::Wire)) {
        row.pieces << lineBytes(line.number, pathValue(f, line));
      } else {
        row.pieces << lineBytes(line.number, kNoPathValue, kLf);
        row.trafficDisplay = path.text();
      }
      break;
    }
    default:
      break;
  }
  return row;
}

// A line sent piece by piece goes to the port in one write per piece: the line number with the
// first, the line end with the last. A piece without a value sends nothing, not even the line
// number it would have carried.
WriteRow pieceByPieceRow(const Form& f, const ConfigurationLine& line) {
  WriteRow row;
  for (std::size_t i = 0; i < line.pieces.size(); ++i) {
    const std::optional<QString> value = pieceValue(f, line.pieces[i], Medium::Wire);
    if (!value) continue;
    row.pieces << bytesOf(i == 0 ? configLine(line.number, *value) : *value);
  }
  if (row.pieces.isEmpty()) return row;
  row.pieces.back().append(kCrLf);
  return row;
}

// A whole line is sent only when every piece has its value.
WriteRow wholeLineRow(const Form& f, const ConfigurationLine& line) {
  QString value;
  for (const LinePiece& piece : line.pieces) {
    const std::optional<QString> pieceText = pieceValue(f, piece, Medium::Wire);
    if (!pieceText) return {};
    value += *pieceText;
  }
  return {{lineBytes(line.number, value)}, 0ms, std::nullopt};
}

}  // namespace

WriteSequence writeSequence(const Form& f, ConfigurationLines lines) {
  if (const CheckFailure failure = refusal(f, lines)) return {{}, *failure};

  QList<WriteRow> rows;
  rows.append({{kCrLf}, 0ms, std::nullopt});  // the opening empty line
  for (const ConfigurationLine& line : lines) {
    if (!line.travels(Written)) continue;
    WriteRow row = line.special != SpecialLine::None ? specialRow(f, line)
                   : line.sentPieceByPiece           ? pieceByPieceRow(f, line)
                                                     : wholeLineRow(f, line);
    const bool pauses = !line.pausesWhen || line.pausesWhen(f);
    row.pause = pauses ? line.pause : 0ms;
    rows.append(row);
  }
  return {rows, QString()};
}

}  // namespace trakon6
