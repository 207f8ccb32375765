#pragma once
// The pieces of the configuration lines, read and written by their encodings: the one place
// that knows how a field's value becomes characters of a line and back.

#include <QString>
#include <QStringView>
#include <optional>

#include "config/configuration_lines.h"
#include "config/interpreter.h"

namespace trakon6 {

class Field;
class Form;
class TextField;

enum class Medium { Wire, File };

// The field a piece carries. The rows name fields the form has (a test holds them together).
Field& fieldOf(const Form& form, const LinePiece& piece);
template <typename Kind>
Kind& fieldOf(const Form& form, const LinePiece& piece) {
  return static_cast<Kind&>(fieldOf(form, piece));
}

// A written line: the two-digit parameter number, "=", the value.
QString configLine(int number, const QString& value);

// One reading of one line. A piece reports whether it could form and set its value; a failing
// piece ends a file-mode reading and is skipped in receive mode. Receive mode runs on every
// prefix of a line as it arrives, so a reading only slices the line and allocates nothing but
// the texts it hands to the fields.
class LineReading {
 public:
  LineReading(QStringView line, Form& form, InterpretMode mode)
      : line(line), form(form), mode(mode) {}

  // Records the outcome of a piece that has already applied its value, or has left its field as
  // it was because it failed. False when the reading has to stop here.
  bool step(bool ok);

  std::optional<QChar> at(int position) const { return characterAt(line, position); }
  bool is(int position, char16_t c) const;
  // The character at `position` as a text, empty when the line is shorter.
  QString textAt(int position) const { return cut(line, {position, 1}).toString(); }

  const QStringView line;
  Form& form;
  const InterpretMode mode;
  Interpretation result;
};

// Sets the piece's field from the line; false when the piece failed.
bool readPiece(LineReading& reading, const LinePiece& piece);

// The piece's characters in a line for the field's value, or nothing when the value has none
// (a list text outside the code table, no option selected, a grayed box the wire leaves out,
// a number without a character). A special piece has no value of its own.
std::optional<QString> pieceValue(const Form& form, const LinePiece& piece, Medium medium);

// The value a write hands the tracker for the piece, as the tracker keeps it: the wire value
// without the blanks a callsign is padded with and without the NUL that ends a text.
std::optional<QString> keptValue(const Form& form, const LinePiece& piece);

// Whether the piece's field shows what it shows after start-up.
bool isAtStartUp(const Form& form, const LinePiece& piece);

// Sets a field to a value as the rows state them (see LinePiece::resetTo); false when the field
// refused it.
bool setFieldValue(Field& field, const QString& value);

// The values the rows give their fields at one moment, set line by line in the order of `lines`.
enum class RowValues {
  AfterReset,  // what Read Config's reset leaves before the dump arrives
  Factory,     // the factory set, which Load Default shows
};
void setRowValues(Form& form, ConfigurationLines lines, RowValues which);

// The values of the lines of their own shape (ConfigurationLine::special), from the fields their
// pieces name.

// 15: "1" when the virtual GPS is ticked, otherwise "0", then the position text and a NUL. On
// the wire a clear box sends "0" alone and a grayed one nothing.
std::optional<QString> virtualGpsValue(const Form& form, const ConfigurationLine& line,
                                       Medium medium);
// 23: "1" when "1W" is selected, otherwise "0".
QString powerValue(const Form& form, const ConfigurationLine& line);
// 25, 26, 27: the value of a line without a path.
inline constexpr QLatin1StringView kNoPathValue("0");
// 25, 26, 27: whether the line carries a path: the list shows one (neither empty nor "Non"),
// and on the wire the list is also enabled (Path2 and Path3 go dark behind an empty path).
bool carriesPath(const TextField& path, Medium medium);
// 25, 26, 27: "0" for no path (empty or "Non"); otherwise the path right-padded with blanks to
// 6 and the SSID list text.
QString pathValue(const Form& form, const ConfigurationLine& line);
// 29: the GPRS callsign, "-", the GPRS SSID.
QString gprsLoginValue(const Form& form, const ConfigurationLine& line);

}  // namespace trakon6
