#pragma once
// The configuration lines, one row each: which fields a line carries and how, when and where it
// travels, the pause after it, and the values Read Config's reset and the factory set give its
// fields. The interpreter, the write sequence, the setup file, the carried values, the reset,
// Load Default and the simulator all walk these rows; adding a tracker parameter is a row here
// and a widget in the window.

#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <chrono>
#include <optional>
#include <span>
#include <vector>

#include "config/catalogue.h"

namespace trakon6 {

class Form;

// How one piece of a line carries its field. Each encoding is read and written in
// config/line_pieces.cpp; the checks a write and a save make on it live with the writers.
enum class Encoding {
  Text,          // the text as it is; read from its place (or to the line end when width is 0)
  BlankPadded,   // the text right-padded with blanks to its width; the field trims them again
  ZeroPadded,    // a number left-padded with zeros to its width; read as its numeric value
  StatusNumber,  // two digits of line 28: zero-padded on the wire; read back as they stand
  FreeText,      // text to the line end; on the wire a NUL follows it and ends it there
  Character,     // one character as it is
  SymbolTable,   // "/" for the list text "/", "\" for any other
  OffsetNumber,  // a number as the character whose code is the number plus `offset`
  Code,          // a list text as its code character in `codes`
  OptionCode,    // the selected option button as the code of entry i in `codes`
  Check,         // a check box as "0" or "1" (see CheckReading and GrayedOnWire)
  SliderDigit,   // a slider value as a digit
  Backlight,     // the backlight list text; "ON" travels as "00" on the wire
  Special,       // the line's own encoding (ConfigurationLine::special) carries this field
};

// How a check box reads its character.
enum class CheckReading {
  Strict,   // "0" clears, "1" ticks, anything else leaves the box as it is
  Ticking,  // "0" clears, anything else (also a missing character) ticks
};

// What a grayed check box sends on the wire. Setup files always write "1" for it.
enum class GrayedOnWire {
  Nothing,  // no piece (and no line, for a box that is the whole line)
  One,      // "1", as for any state but clear
};

// What a code piece writes while its list shows no entry of its table.
enum class WithoutEntry {
  NoLine,   // the line is not sent and not saved (a non-empty text stops the save)
  Refused,  // Write Config refuses; the save writes "?", which the reader leaves unchanged
};

struct LinePiece {
  QLatin1StringView field;  // the control name
  // The field's place in the field table, which every form shares; -1 until the table of lines
  // is complete (see withFieldsFound).
  int fieldIndex = -1;
  Encoding encoding = Encoding::Text;
  int position = kValueStart;  // first character, counted from 1
  int width = 0;               // characters; 0: to the line end
  bool readToLineEnd = false;  // read from `position` to the line end even though it has a width
  CodeTable codes = {};        // Code, OptionCode
  WithoutEntry withoutEntry = WithoutEntry::NoLine;
  int offset = 0;                               // OffsetNumber
  CheckReading reading = CheckReading::Strict;  // Check
  GrayedOnWire grayed = GrayedOnWire::Nothing;  // Check
  char16_t highestDigit = u'9';                 // SliderDigit: a higher character reads as...
  int fallback = 0;                             // ...this value
  // Write Config's own check of the field's text, made before the checks of its encoding; with
  // `checkedOnSave` a save makes it too. It returns the refusal text or nothing.
  std::optional<QString> (*check)(QStringView text) = nullptr;
  bool checkedOnSave = false;
  // Runs after the interpreter has set the field from the line.
  void (*whenRead)(Form&) = nullptr;
  QLatin1StringView saveAdvice;  // the last sentence of a refused save
  // The value Read Config's reset gives the field; nothing leaves it as it is. Texts are set as
  // they stand, check boxes take "0", "1" or "2", sliders a number, option groups the index of
  // the button to select, "" for none, or "-N" to let go of button N only.
  std::optional<QLatin1StringView> resetTo;
  std::optional<bool> enabledAfterReset;     // nothing leaves the enabled state as it is
  std::optional<QLatin1StringView> factory;  // the factory set's value (Load Default), as above
  std::optional<bool> enabledAfterFactory;

  // The row's builders read as sentences: check("Check1", 4).afterReset("0").fromFactory("1").
  LinePiece readingToLineEnd() const;
  LinePiece advising(const char* advice) const;
  LinePiece checkedBy(std::optional<QString> (*textCheck)(QStringView), bool onSave = false) const;
  LinePiece followedBy(void (*reaction)(Form&)) const;
  LinePiece afterReset(const char* value) const;
  LinePiece enabledAfterResetIs(bool enabled) const;
  LinePiece fromFactory(const char* value) const;
  LinePiece enabledAfterFactoryIs(bool enabled) const;
};

// The pieces of a row, one builder per encoding; chain the rest (LinePiece's builders).
namespace pieces {
LinePiece text(const char* field, int position, int width = 0);
LinePiece blankPadded(const char* field, int position, int width);
LinePiece zeroPadded(const char* field, int position, int width);
LinePiece statusNumber(const char* field, int position);
LinePiece freeText(const char* field);
LinePiece character(const char* field, int position);
LinePiece symbolTable(const char* field, int position);
LinePiece offsetNumber(const char* field, int position, int offset);
LinePiece code(const char* field, int position, CodeTable codes,
               WithoutEntry without = WithoutEntry::NoLine);
LinePiece optionCode(const char* field, CodeTable codes);
LinePiece check(const char* field, int position, CheckReading reading = CheckReading::Strict,
                GrayedOnWire grayed = GrayedOnWire::Nothing);
LinePiece sliderDigit(const char* field, int position, char16_t highestDigit, int fallback);
LinePiece backlight(const char* field, int position);
// A field carried by the line's own encoding (ConfigurationLine::special).
LinePiece special(const char* field);
}  // namespace pieces

// The lines whose shape no piece describes; each is read and written in config/special_lines.cpp.
enum class SpecialLine {
  None,
  Version,     // 00: the firmware version, which also decides two options
  VirtualGps,  // 15: the switch, then the position text and a NUL
  Power,       // 23: "1" for 1 W, otherwise "0"
  Path,        // 25, 26, 27: "0" for no path, otherwise the path padded to 6 and its SSID
  GprsLogin,   // 29: the GPRS callsign, "-", the GPRS SSID
};

// Where a line travels.
enum LineMedium : unsigned {
  Received = 1,  // in the tracker's dump, read in receive mode
  Written = 2,   // sent by Write Config
  Saved = 4,     // written to setup files
  Loaded = 8,    // read from setup files
};

struct ConfigurationLine {
  int number = 0;
  std::vector<LinePiece> pieces;  // in the order the line carries them
  unsigned media = Received | Written | Saved | Loaded;
  SpecialLine special = SpecialLine::None;

  // Write Config: the pause after the line, kept only while `pausesWhen` (if any) holds; and
  // whether the pieces go to the port one by one (the line number with the first).
  std::chrono::milliseconds pause{0};
  bool (*pausesWhen)(const Form&) = nullptr;
  bool sentPieceByPiece = false;
  // A check of its own, made with the write's other checks after the pieces' own checks; it
  // returns the refusal text or nothing.
  std::optional<QString> (*lineCheck)(const Form&) = nullptr;
  // Runs after the interpreter has read every piece of the line (not after a failed file step).
  void (*afterReading)(Form&) = nullptr;

  // A setup file leaves the line out while every field of it shows its start-up state.
  bool leftOutAtStartUp = false;
  // Receive mode: the line raises the read-complete flag.
  bool endsRead = false;
  // The value a tracker holds from the factory, as its dump shows it; nothing for lines it
  // does not dump.
  std::optional<QLatin1StringView> factoryValue;

  bool travels(LineMedium medium) const { return (media & medium) != 0; }
};

using ConfigurationLines = std::span<const ConfigurationLine>;

// The tracker's configuration lines in the order Write Config sends them, then the lines it
// does not send.
ConfigurationLines configurationLines();

// The lines with each piece's field looked up once in the field table, so that reading a line
// after every received byte finds its fields at once.
std::vector<ConfigurationLine> withFieldsFound(std::vector<ConfigurationLine> lines);

// The row of parameter `number`, or nullptr.
const ConfigurationLine* lineNumbered(ConfigurationLines lines, int number);

// The rows in the order of their numbers: the order of a setup file.
std::vector<const ConfigurationLine*> inNumberOrder(ConfigurationLines lines);

// Which of the paths a path line (SpecialLine::Path) carries, counted from 1 in line order.
int pathOrdinal(ConfigurationLines lines, const ConfigurationLine& path);

// The number of the last line Write Config sends: the tracker acknowledges after it.
int lastWrittenLine(ConfigurationLines lines);

}  // namespace trakon6
