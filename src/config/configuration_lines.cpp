/*
 * Builds the tracker's table of configuration lines and the lookups that walk it. Each row is a
 * ConfigurationLine whose pieces come from the `pieces` factories, which fix encoding, position
 * and width, and are then refined by chained LinePiece builders. `productLines` builds the table
 * once, passes it through `withFieldsFound` so each piece knows its index in the field table, and
 * keeps it in a function-local static that `configurationLines` exposes as a span. The rows are in
 * Write Config's sending order, not number order. `inNumberOrder`, `pathOrdinal` and
 * `lastWrittenLine` each depend on that order in their own way.
 */
#include "config/configuration_lines.h"

#include <algorithm>

#include "config/numeric_text.h"
#include "form/dependent_rules.h"
#include "form/field_table.h"
#include "form/form.h"
#include "transfer/write_checks.h"

namespace trakon6 {

// Every builder copies `*this`, changes one member and returns the copy, so a chain like
// check(...).afterReset("0").fromFactory("1") yields a new value at each step and leaves the
// receiver untouched; calling the same builder twice keeps the last value.
LinePiece LinePiece::readingToLineEnd() const {
  LinePiece p = *this;
  p.readToLineEnd = true;
  return p;
}
// QLatin1StringView does not own its characters, so `advice` must outlive the row; the string
// literals the table passes last for the whole program.
LinePiece LinePiece::advising(const char* advice) const {
  LinePiece p = *this;
  p.saveAdvice = QLatin1StringView(advice);
  return p;
}
// Replaces any earlier check; with the default `onSave` false, only Write Config runs it and a
// save does not.
LinePiece LinePiece::checkedBy(std::optional<QString> (*textCheck)(QStringView),
                               bool onSave) const {
  LinePiece p = *this;
  p.check = textCheck;
  p.checkedOnSave = onSave;
  return p;
}
LinePiece LinePiece::followedBy(void (*reaction)(Form&)) const {
  LinePiece p = *this;
  p.whenRead = reaction;
  return p;
}
LinePiece LinePiece::afterReset(const char* value) const {
  LinePiece p = *this;
  p.resetTo = QLatin1StringView(value);
  return p;
}
LinePiece LinePiece::enabledAfterResetIs(bool enabled) const {
  LinePiece p = *this;
  p.enabledAfterReset = enabled;
  return p;
}
LinePiece LinePiece::fromFactory(const char* value) const {
  LinePiece p = *this;
  p.factory = QLatin1StringView(value);
  return p;
}
LinePiece LinePiece::enabledAfterFactoryIs(bool enabled) const {
  LinePiece p = *this;
  p.enabledAfterFactory = enabled;
  return p;
}

namespace pieces {

namespace {
// Shared constructor for the factories below: every other member keeps its LinePiece default,
// including `fieldIndex` at -1 until `withFieldsFound` runs. A width of 0 means the piece runs to
// the line end.
LinePiece piece(const char* field, Encoding encoding, int position, int width = 0) {
  LinePiece p;
  p.field = QLatin1StringView(field);
  p.encoding = encoding;
  p.position = position;
  p.width = width;
  return p;
}
}  // namespace

LinePiece text(const char* field, int position, int width) {
  return piece(field, Encoding::Text, position, width);
}
LinePiece blankPadded(const char* field, int position, int width) {
  return piece(field, Encoding::BlankPadded, position, width);
}
LinePiece zeroPadded(const char* field, int position, int width) {
  return piece(field, Encoding::ZeroPadded, position, width);
}
// Fixed width 2; character, symbol-table, offset, code, check and slider pieces use width 1, and
// backlight also uses width 2.
LinePiece statusNumber(const char* field, int position) {
  return piece(field, Encoding::StatusNumber, position, 2);
}
// Free texts and special pieces always start at kValueStart with width 0; a special piece's real
// layout comes from the line's SpecialLine.
LinePiece freeText(const char* field) {
  return piece(field, Encoding::FreeText, kValueStart);
}
LinePiece character(const char* field, int position) {
  return piece(field, Encoding::Character, position, 1);
}
LinePiece symbolTable(const char* field, int position) {
  return piece(field, Encoding::SymbolTable, position, 1);
}
// The wire character's code is the field's number plus `offset`; only OffsetNumber pieces read
// `offset`.
LinePiece offsetNumber(const char* field, int position, int offset) {
  LinePiece p = piece(field, Encoding::OffsetNumber, position, 1);
  p.offset = offset;
  return p;
}
// `without` decides what happens when the list shows no entry of `codes`; rows 12 and 28 use
// Refused, and every other code piece keeps NoLine.
LinePiece code(const char* field, int position, CodeTable codes, WithoutEntry without) {
  LinePiece p = piece(field, Encoding::Code, position, 1);
  p.codes = codes;
  p.withoutEntry = without;
  return p;
}
// Always at kValueStart with width 1: the selected button's index chooses the entry of `codes`
// that travels.
LinePiece optionCode(const char* field, CodeTable codes) {
  LinePiece p = piece(field, Encoding::OptionCode, kValueStart, 1);
  p.codes = codes;
  return p;
}
// Rows that pass only field and position get Strict reading and send nothing for a grayed box.
LinePiece check(const char* field, int position, CheckReading reading, GrayedOnWire grayed) {
  LinePiece p = piece(field, Encoding::Check, position, 1);
  p.reading = reading;
  p.grayed = grayed;
  return p;
}
// A character above `highestDigit` reads as `fallback`. For row 21 (u'6', 6), a '7' or '9' on the
// wire sets the slider to 6.
LinePiece sliderDigit(const char* field, int position, char16_t highestDigit, int fallback) {
  LinePiece p = piece(field, Encoding::SliderDigit, position, 1);
  p.highestDigit = highestDigit;
  p.fallback = fallback;
  return p;
}
LinePiece backlight(const char* field, int position) {
  return piece(field, Encoding::Backlight, position, 2);
}
LinePiece special(const char* field) {
  return piece(field, Encoding::Special, kValueStart);
}

}  // namespace pieces

namespace {

using namespace std::chrono_literals;
using namespace pieces;

// The pauses after the lines, in milliseconds: long after the free texts and the last line,
// short after the single-character settings at the end.
constexpr auto kLinePause = 200ms;
constexpr auto kLongLinePause = 300ms;  // lines 14 and 18
constexpr auto kTextPause = 500ms;      // lines 09 and 10
constexpr auto kShortPause = 50ms;      // lines 21 to 27
constexpr auto kLastPause = 500ms;      // after line 28, for the tracker's OK

std::optional<QString> checkMapOffsetLine(const Form& f) {
  return checkMapOffsets(f.Combo6.text(), f.Combo4.text());
}

// The character "!" stands for -47, which the lists show as -16.
void showMapOffset47As16(Form& f) {
  for (TextField* list : {&f.Combo6, &f.Combo4})
    if (numericValue(list->text()) == kMapOffsetRead47) list->setText(kMapOffsetShownFor47);
}

// The smart modes replace the fixed beacon delay.
void enableDelayOutsideSmartModes(Form& f) {
  f.Text10.setEnabled(!isSmartMode(f.Combo3.text()));
}

bool oneWattSelected(const Form& f) {
  return f.Option1.isSelected(kOneWattOption);
}
bool serialUiOutNotClear(const Form& f) {
  return f.Check9.state() != CheckField::Clear;
}

constexpr unsigned kReadOnly = Received | Loaded;
constexpr unsigned kFileOnly = Saved | Loaded;
const char* const kPickOffset = "Pick a value from -45 to 45.";
const char* const kStart = "";

// A row names only what differs from the defaults of ConfigurationLine.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
const std::vector<ConfigurationLine>& productLines() {
  // Built on the first call only: the function-local static is initialised once, and
  // `fieldTable()` must already answer by then. Row order is the sending order, for example 1, 2,
  // 6, 4, 3, 7, so a moved row changes when it is written. The unsent rows at the end must not
  // carry Written, or `lastWrittenLine` would name them.
  static const std::vector<ConfigurationLine> lines = withFieldsFound({
      {.number = 1,
       .pieces = {blankPadded("Text1", kCallsign.first, kCallsign.length)
                      .checkedBy(checkCallsign)
                      .afterReset(kStart)
                      .fromFactory("NOCALL"),
                  offsetNumber("Combo5", kCallsignSsid, kSsidOffset)
                      .checkedBy(checkSsid)
                      .advising("Pick an SSID from 0 to 15.")
                      .afterReset(kStart)
                      .fromFactory("9")},
       .pause = kLinePause,
       .leftOutAtStartUp = true,
       .factoryValue = QLatin1StringView("NOCALL9")},
      {.number = 2,
       .pieces = {code("Combo2", 4, kPttDelayCodes).fromFactory("300ms")},
       .pause = kLinePause,
       .endsRead = true,
       .factoryValue = QLatin1StringView("4")},
      {.number = 6,
       .pieces = {character("Text4", 4)
                      .checkedBy(checkOverlay)
                      .advising("Type its character.")
                      .afterReset(kStart)
                      .fromFactory(">"),
                  symbolTable("Combo7", 5).advising("Pick \"/\" or \"\\\".").fromFactory("/")},
       .pause = kLinePause,
       .leftOutAtStartUp = true,
       .factoryValue = QLatin1StringView(">/")},
      {.number = 4,
       .pieces = {check("Check1", 4).afterReset("0").fromFactory("1")},
       .pause = kLinePause,
       .factoryValue = QLatin1StringView("1")},
      {.number = 3,
       .pieces = {optionCode("Option2", kDecodeOutputCodes).afterReset("").fromFactory("0")},
       .pause = kLinePause,
       .factoryValue = QLatin1StringView("1")},
      {.number = 7,
       .pieces = {code("Combo3", 4, kTransModeCodes)
                      .followedBy(enableDelayOutsideSmartModes)
                      .advising("Pick a mode from its list.")
                      .afterReset(kStart)
                      .fromFactory("Manual+Auto")},
       .pause = kLinePause,
       .factoryValue = QLatin1StringView("3")},
      {.number = 8,
       .pieces = {zeroPadded("Text10", 4, 4)
                      .readingToLineEnd()
                      .checkedBy(checkDelayTime)
                      .afterReset(kStart)
                      .fromFactory("0030")},
       .pause = kLinePause,
       .leftOutAtStartUp = true,
       .factoryValue = QLatin1StringView("0030")},
      {.number = 9,
       .pieces = {freeText("Text6").afterReset(kStart).fromFactory("Trakon6")},
       .pause = kTextPause,
       .factoryValue = QLatin1StringView("Trakon6")},
      {.number = 10,
       .pieces = {freeText("Text7").afterReset(kStart).fromFactory("144.640MHz")},
       .pause = kTextPause,
       .factoryValue = QLatin1StringView("144.640MHz")},
      {.number = 12,
       .pieces = {check("Check2", 4).afterReset("0").fromFactory("0"),
                  code("Combo8", 5, kAliasCodes, WithoutEntry::Refused)
                      .enabledAfterResetIs(false)
                      .fromFactory("WIDE1")
                      .enabledAfterFactoryIs(false)},
       .pause = kLinePause,
       .sentPieceByPiece = true,
       .factoryValue = QLatin1StringView("01")},
      {.number = 13,
       .pieces = {check("Check5", 4).afterReset("0").fromFactory("0")},
       .pause = kLinePause,
       .factoryValue = QLatin1StringView("0")},
      {.number = 14,
       .pieces = {check("Check4", 4, CheckReading::Strict, GrayedOnWire::One)
                      .afterReset("0")
                      .fromFactory("0"),
                  offsetNumber("Combo6", 5, kMapOffsetOffset)
                      .advising(kPickOffset)
                      .afterReset(kStart)
                      .fromFactory("0"),
                  offsetNumber("Combo4", 6, kMapOffsetOffset)
                      .advising(kPickOffset)
                      .afterReset(kStart)
                      .fromFactory("0")},
       .pause = kLongLinePause,
       .lineCheck = checkMapOffsetLine,
       .afterReading = showMapOffset47As16,
       .leftOutAtStartUp = true,
       .factoryValue = QLatin1StringView("0PP")},
      {.number = 15,
       .pieces = {special("Check6").afterReset("0").fromFactory("0"),
                  special("Text2")
                      .afterReset(kDefaultVirtualPosition.data())
                      .enabledAfterResetIs(false)
                      .fromFactory(kDefaultVirtualPosition.data())
                      .enabledAfterFactoryIs(false)},
       .special = SpecialLine::VirtualGps,
       .pause = kLinePause,
       .factoryValue = QLatin1StringView("0!3035.00N/11417.00ErPHG1010")},
      {.number = 16,
       .pieces = {text("Text3", kFrequency.first, kFrequency.length)
                      .checkedBy(checkFrequency, true)
                      .afterReset(kStart)
                      .fromFactory("144.6400")},
       .pause = kLinePause,
       .factoryValue = QLatin1StringView("144.6400")},
      {.number = 17,
       .pieces = {check("Check3", 4, CheckReading::Ticking).afterReset("0").fromFactory("1")},
       .pause = kLinePause,
       .factoryValue = QLatin1StringView("1")},
      {.number = 18,
       .pieces = {zeroPadded("Text8", 4, 3).afterReset(kStart).fromFactory("10"),    // km/h
                  zeroPadded("Text9", 7, 4).afterReset(kStart).fromFactory("300"),   // s
                  zeroPadded("Text11", 11, 3).afterReset(kStart).fromFactory("60"),  // km/h
                  zeroPadded("Text12", 14, 3).afterReset(kStart).fromFactory("10"),  // s
                  zeroPadded("Text13", 17, 3).afterReset(kStart).fromFactory("240"),
                  zeroPadded("Text14", 20, 3).afterReset(kStart).fromFactory("28"),  // degrees
                  zeroPadded("Text15", 23, 3).afterReset(kStart).fromFactory("5")},  // s
       .pause = kLongLinePause,
       .leftOutAtStartUp = true,
       .factoryValue = QLatin1StringView("0100300060010240028005")},
      {.number = 19,
       .pieces = {check("Check7", 4, CheckReading::Ticking).afterReset("0").fromFactory("0")},
       .pause = kLinePause,
       .factoryValue = QLatin1StringView("0")},
      {.number = 20,
       .pieces = {check("Check8", 4, CheckReading::Ticking).afterReset("0").fromFactory("0")},
       .pause = kLinePause,
       .factoryValue = QLatin1StringView("0")},
      // 0 lies below the volume sliders' range: the reset's 0 is refused and they keep their value.
      {.number = 21,
       .pieces = {sliderDigit("Slider2", 4, u'6', 6).afterReset("0").fromFactory("6")},
       .pause = kShortPause,
       .factoryValue = QLatin1StringView("6")},
      {.number = 22,
       .pieces = {sliderDigit("Slider1", 4, u'9', 8).afterReset("0").fromFactory("8")},
       .pause = kShortPause,
       .factoryValue = QLatin1StringView("8")},
      {.number = 23,
       .pieces = {special("Option1").afterReset("-0").fromFactory("0")},
       .special = SpecialLine::Power,
       .pause = kShortPause,
       .pausesWhen = oneWattSelected,
       .factoryValue = QLatin1StringView("1")},
      {.number = 24,
       .pieces = {check("Check9", 4, CheckReading::Ticking, GrayedOnWire::One)
                      .afterReset("0")
                      .fromFactory("0")},
       .pause = kShortPause,
       .pausesWhen = serialUiOutNotClear,
       .factoryValue = QLatin1StringView("0")},
      {.number = 25,
       .pieces = {special("Combo1").afterReset(kStart).fromFactory("WIDE1"),
                  special("Combo9").afterReset(kStart).fromFactory("1")},
       .special = SpecialLine::Path,
       .pause = kShortPause,
       .factoryValue = QLatin1StringView("WIDE1 1")},
      {.number = 26,
       .pieces = {special("Combo10").afterReset(kStart).fromFactory("WIDE2"),
                  special("Combo11").afterReset(kStart).fromFactory("1")},
       .special = SpecialLine::Path,
       .pause = kShortPause,
       .factoryValue = QLatin1StringView("WIDE2 1")},
      {.number = 27,
       .pieces = {special("Combo12").afterReset(kStart).fromFactory("WIDE3"),
                  special("Combo13").afterReset(kStart).fromFactory("1")},
       .special = SpecialLine::Path,
       .pause = kShortPause,
       .factoryValue = QLatin1StringView("WIDE3 1")},
      {.number = 28,
       .pieces =
           {code("Combo14", 4, kMicEStatusCodes, WithoutEntry::Refused).fromFactory("Off Duty"),
            check("Check10", 5, CheckReading::Ticking, GrayedOnWire::One)  // Volt
                .afterReset("0")
                .fromFactory("1"),
            check("Check11", 6, CheckReading::Ticking, GrayedOnWire::One)  // Temp
                .afterReset("0")
                .fromFactory("1"),
            check("Check12", 7, CheckReading::Ticking, GrayedOnWire::One)  // TF/X
                .afterReset("0")
                .fromFactory("1"),
            sliderDigit("Slider3", 8, u'9', 1).afterReset("1").fromFactory("1"),  // squelch
            check("Check15", 9, CheckReading::Ticking, GrayedOnWire::One)         // blue LED
                .afterReset("0")
                .fromFactory("1"),
            check("Check13", 10, CheckReading::Ticking, GrayedOnWire::One)  // telemetry
                .afterReset("0")
                .fromFactory("0"),
            statusNumber("Text16", 11)  // telemetry every ... transmissions
                .afterReset(kStart)
                .enabledAfterResetIs(false)
                .fromFactory("10")
                .enabledAfterFactoryIs(false),
            check("Check14", 13, CheckReading::Ticking, GrayedOnWire::One)  // time slots
                .enabledAfterResetIs(false)
                .enabledAfterFactoryIs(false),
            statusNumber("Text17", 14)  // time slot, s
                .afterReset(kStart)
                .fromFactory("01"),
            check("Check16", 16, CheckReading::Ticking, GrayedOnWire::One)  // DCD
                .afterReset("0")
                .fromFactory("0"),
            backlight("Combo16", 17).advising("Pick one from its list.").fromFactory("ON")},
       .pause = kLastPause,
       .sentPieceByPiece = true,
       .leftOutAtStartUp = true,
       .factoryValue = QLatin1StringView("711111010001000")},

      // Lines Write Config does not send.
      {.number = 0,
       .pieces = {special("Label17")},
       .media = kReadOnly,
       .special = SpecialLine::Version,
       .endsRead = true},
      {.number = 5, .pieces = {code("Combo1", 4, kPathReadCodes)}, .media = kReadOnly},
      {.number = 29,
       .pieces = {special("Text27"), special("Combo17")},
       .media = Received | kFileOnly,
       .special = SpecialLine::GprsLogin},
      {.number = 30, .pieces = {text("Text25", 4)}, .media = kFileOnly},
      {.number = 31, .pieces = {text("Combo15", 4)}, .media = kFileOnly},
  });
  // A reference to the static, so spans made from it stay valid for the rest of the program.
  return lines;
}
#pragma GCC diagnostic pop

}  // namespace

ConfigurationLines configurationLines() {
  // Converts the static vector to a span without copying the rows.
  return productLines();
}

// Takes the rows by value and returns them with indexes set. For each piece it scans the whole
// table without stopping: a name listed twice ends on its last index, and a name not listed keeps
// -1. The cost is pieces times table rows, paid once.
std::vector<ConfigurationLine> withFieldsFound(std::vector<ConfigurationLine> lines) {
  const std::vector<FieldRow>& table = fieldTable();
  for (ConfigurationLine& line : lines) {
    for (LinePiece& piece : line.pieces) {
      for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].name == piece.field) piece.fieldIndex = int(i);
    }
  }
  return lines;
}

// Linear search in table order, so the first row with a matching number wins. A number no row has,
// such as the -1 the interpreter passes for a line without two leading digits, gives nullptr.
const ConfigurationLine* lineNumbered(ConfigurationLines lines, int number) {
  for (const ConfigurationLine& line : lines)
    if (line.number == number) return &line;
  return nullptr;
}

// Pointers into `lines`, valid as long as its storage is. The stable sort keeps rows with equal
// numbers in table order; the sending order 1, 2, 6, 4, 3 becomes 1, 2, 3, 4, 6, with 0 first.
std::vector<const ConfigurationLine*> inNumberOrder(ConfigurationLines lines) {
  std::vector<const ConfigurationLine*> ordered;
  for (const ConfigurationLine& line : lines) ordered.push_back(&line);
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto* a, const auto* b) { return a->number < b->number; });
  return ordered;
}

int pathOrdinal(ConfigurationLines lines, const ConfigurationLine& path) {
  int ordinal = 0;
  for (const ConfigurationLine* line : inNumberOrder(lines)) {
    if (line->special == SpecialLine::Path) ++ordinal;
    if (line == &path) break;
  }
  return ordinal;
}

// Takes the last Written row in table order, not the highest number; with this table that is 28,
// since 29 to 31 are not Written. With no Written row, it returns -1.
int lastWrittenLine(ConfigurationLines lines) {
  int last = -1;
  for (const ConfigurationLine& line : lines)
    if (line.travels(Written)) last = line.number;
  return last;
}

}  // namespace trakon6
