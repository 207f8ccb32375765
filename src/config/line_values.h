#pragma once
// The values of the configuration lines as the system writes them, formed from the fields.
// Write Config and Save to file share these; where the wire and a setup file differ the
// function takes the medium.

#include <QString>
#include <optional>

#include "config/catalogue.h"

namespace trakon6 {

class Form;
class TextField;

enum class Medium { Wire, File };

// A written line: the two-digit parameter number, "=", the value.
QString configLine(int number, const QString& value);

// 01: the callsign right-padded with blanks to 6, then the SSID as offset character c+48.
// Nothing when the SSID's number has no character.
std::optional<QString> callsignValue(const Form& form);
// 02: the PTT delay code; nothing (no line) for a text outside the code table.
std::optional<QString> pttDelayValue(const Form& form);
// 03: the code of the selected decode output; nothing when no button is selected.
std::optional<QString> decodeOutputValue(const Form& form);
// 06: the overlay character, then "/" when the symbol list shows "/" and "\" otherwise.
QString overlaySymbolValue(const Form& form);
// 07: the transmit mode code; nothing (no line) for a text outside the code table.
std::optional<QString> transModeValue(const Form& form);
// 08: the beacon delay left-padded with zeros to 4.
QString delayValue(const Form& form);
// 12, character 5: the alias code; nothing for a text outside the code table.
std::optional<QChar> aliasCode(const Form& form);
// 14: map offset digit ("1" for any state but clear), Lon and Lat as offset characters c+80.
// Nothing when an offset's number has no character.
std::optional<QString> mapOffsetValue(const Form& form);
// The NUL after the texts of lines 09, 10 and 15 on the wire, and of line 15 in setup files.
inline constexpr QChar kTextEnd(u'\0');
// 09, 10: the text; on the wire a NUL follows it, which ends the text there.
QString freeTextValue(const TextField& text, Medium medium);
// 15: "1" when the virtual GPS is ticked, otherwise "0", then the position text and a NUL. On
// the wire a clear box sends "0" alone and a grayed one nothing.
std::optional<QString> virtualGpsValue(const Form& form, Medium medium);
// 18: the seven smart beaconing numbers, each left-padded with zeros to its width.
QString smartBeaconingValue(const Form& form);
// 21, 22, and the squelch of 28: a slider value as offset character c+48.
QString volumeValue(int sliderValue);
// 23: "1" when "1W" is selected, otherwise "0".
QString powerValue(const Form& form);
// 25, 26, 27: the value of a line without a path.
inline constexpr QLatin1StringView kNoPathValue("0");
// 25, 26, 27: whether the line carries a path: the list shows one (neither empty nor "Non"),
// and on the wire the list is also enabled (Path2 and Path3 go dark behind an empty path).
bool carriesPath(const TextField& path, Medium medium);
// 25, 26, 27: "0" for no path (empty or "Non"); otherwise the path right-padded with blanks to
// 6 and the SSID list text.
QString pathValue(const TextField& path, const TextField& ssid);
// One piece of line 28; nothing for a MIC-E status outside the code table (the status list
// before anything chose an entry).
std::optional<QString> statusPieceValue(const StatusPiece& piece, const Form& form, Medium medium);
// 29: the GPRS callsign, "-", the GPRS SSID.
QString gprsLoginValue(const Form& form);

}  // namespace trakon6
