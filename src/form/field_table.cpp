/*
 * Builds, once, the table that describes every control of the main window: its kind, tab, frame,
 * caption, list items, limits, start state, key filter, change reaction and hover hint. Each row
 * starts from a base row made by field() or a per-kind wrapper and is refined by chaining FieldRow
 * builders. Each builder returns a changed copy of the row. The items of the coded lists come from
 * the code tables, so a list's entry at index i is that table's entry i. fieldTable() hands out
 * the finished table, which lives until the program ends.
 */
#include "form/field_table.h"

#include "form/coded_lists.h"
#include "form/text_rules.h"

namespace trakon6 {

namespace {

// The base row every builder starts from. Only name, kind, tab, frame and caption are set;
// everything else keeps the FieldRow defaults (no typing limit, no items, enabled, no key filter,
// no change reaction). The name is read as Latin-1.
FieldRow field(FieldKind kind, const char* name, Tab tab, const QString& frame,
               const QString& caption) {
  FieldRow s;
  s.name = QString::fromLatin1(name);
  s.kind = kind;
  s.tab = tab;
  s.frame = frame;
  s.caption = caption;
  return s;
}

// Builders for the rows of the "RF RADIO" tab, where most controls live.
FieldRow textBox(const char* name, const QString& frame, const QString& caption) {
  // Each wrapper fixes the kind and the RF RADIO tab. A row for the GPRS SETUP tab is moved there
  // afterwards by onGprsTab.
  return field(FieldKind::Text, name, Tab::RfRadio, frame, caption);
}
FieldRow editableList(const char* name, const QString& frame, const QString& caption) {
  return field(FieldKind::EditableList, name, Tab::RfRadio, frame, caption);
}
FieldRow fixedList(const char* name, const QString& frame, const QString& caption) {
  return field(FieldKind::FixedList, name, Tab::RfRadio, frame, caption);
}
FieldRow checkBox(const char* name, const QString& frame, const QString& caption) {
  return field(FieldKind::Check, name, Tab::RfRadio, frame, caption);
}
FieldRow optionGroup(const char* name, const QString& frame, QStringList captions) {
  // An option group has no caption of its own, so the frame's caption stands in for it. The button
  // captions become the row's items, and their order gives each button its index: entry 0 of
  // kDecodeOutputCodes is button 0.
  return field(FieldKind::OptionGroup, name, Tab::RfRadio, frame, frame)
      .withItems(std::move(captions));
}
FieldRow slider(const char* name, const QString& frame, const QString& caption) {
  return field(FieldKind::Slider, name, Tab::RfRadio, frame, caption);
}
FieldRow label(const char* name, const QString& frame, const QString& caption) {
  // A label starts by showing its caption. CaptionField takes startText as its text, so without
  // startingAs the label would start empty.
  return field(FieldKind::Label, name, Tab::RfRadio, frame, caption).startingAs(caption);
}
FieldRow button(const char* name, const QString& frame, const QString& caption) {
  // The same holds for a button: its caption is also its starting text.
  return field(FieldKind::Button, name, Tab::RfRadio, frame, caption).startingAs(caption);
}
FieldRow onGprsTab(FieldRow row) {
  // Takes the finished row by value and changes only its tab, so every property set by the chain
  // stays as built.
  row.tab = Tab::GprsSetup;
  return row;
}

// The decimal numbers from `first` to `last`, without leading zeros.
QStringList numbers(int first, int last) {
  // Both ends are included: numbers(1, 14) gives the 14 items "1" to "14", and numbers(-45, 45)
  // gives the 91 items "-45" to "45". The list is empty when first exceeds last.
  QStringList list;
  for (int n = first; n <= last; ++n) list << QString::number(n);
  return list;
}

// Runs only once, from fieldTable(). The strings built here are copied into the rows, so they need
// not outlive this function.
std::vector<FieldRow> buildTable() {
  // Frame captions, as the window shows them.
  const QString kMain = QStringLiteral("Main");
  const QString kDecodeOutput = QStringLiteral("Decode Output");
  const QString kTxSetup = QStringLiteral("TX setup");
  const QString kChinaOnly = QStringLiteral("CHINA Only");
  const QString kTextFrame = QStringLiteral("Text");
  const QString kDigipeater = QStringLiteral("Digipeater");
  const QString kFreq = QStringLiteral("FREQ Tx/RX CTCSS");
  const QString kTrans = QStringLiteral("Trans");
  const QString kSmartBeaconing = QStringLiteral("Smart beaconing");
  const QString kBacklight = QStringLiteral("Backlight");
  const QString kVolume = QStringLiteral("Volume");
  const QString kConfig = QStringLiteral("Config");
  const QString kVer = QStringLiteral("VER");
  const QString kDisplay = QStringLiteral("DISPLAY");
  // Both are empty, as FieldRow asks for a control outside a captioned frame; the two names only
  // keep the title frame and the bare page apart within this table.
  const QString kTitle = QString();  // the frame of the title label has no caption
  const QString kPage = QString();   // directly on the tab page
  const QString kGprsConfig = QStringLiteral("GPRS CONFIG");
  const QString kGprsDisplay = QStringLiteral("Display");

  // Hover hints shown exactly as written: double blanks and trailing blanks belong to the texts.
  const QString kEveryHint = QStringLiteral(
      "(01-99) Once every time Tx. For example 10  :if tx 10 time  then transmit telemetry ");
  const QString kTimeslotHint = QStringLiteral(
      "00-60    For example, if you set timeslot 12, it will transmit at 12 seconds transmit of "
      "every minute");

  // The items of the coded lists, in their code tables' order. The configuration lines take their
  // codes from the same tables, so a text and its code change together. For the MIC-E list, the
  // first item "Off Duty" goes with code '7'.
  const QStringList pttDelays = textsOf(kPttDelayCodes);
  const QStringList transModes = textsOf(kTransModeCodes);
  const QStringList aliases = textsOf(kAliasCodes);
  const QStringList micEStatuses = textsOf(kMicEStatusCodes);
  // The backlight table holds bare texts rather than CodedText entries, so textsOf does not apply.
  // "ON" comes first, then "05" to "90".
  QStringList backlightTimes;
  for (const QLatin1StringView time : kBacklightTimes) backlightTimes << QString(time);

  // The tab control comes first; its two items are the page captions, in the order kRfRadioPage
  // (0) and kGprsSetupPage (1) expect. A typing limit never cuts a start text: Text5 allows 3
  // typed characters but starts as the 4 characters "----". After each cut, TxtDisp keeps about
  // 49152 of its 65536 characters. Rows marked disabled set the start state only; later changes
  // come from the program's own rules.
  return {
      field(FieldKind::Tabs, "SSTab1", Tab::Window, QString(), QString())
          .withItems({"RF RADIO", "GPRS SETUP"}),
      // The traffic display lies right of the designed client area. It keeps the newest 64 Ki
      // characters, so a port left open for hours cannot grow it without limit.
      field(FieldKind::Text, "TxtDisp", Tab::Window, QString(), QString())
          .keepingNewest(65536)
          .displayOnly(),

      // Frame "Main"
      textBox("Text1", kMain, "Callsign").limit(6).keys(upperCaseLetters).trimmed(),
      editableList("Combo5", kMain, "SSID").withItems(numbers(1, 14)),
      editableList("Combo1", kMain, "Path1")
          .withItems({"Non", "WIDE1", "WIDE2", "TEMP1"})
          .keys(upperCaseLetters)
          .trimmed(),
      editableList("Combo9", kMain, "-").withItems(numbers(0, 9)).titled("the SSID of \"Path1\""),
      editableList("Combo10", kMain, "Path2")
          .withItems({"Non", "WIDE2"})
          .keys(upperCaseLetters)
          .trimmed(),
      editableList("Combo11", kMain, "-").withItems(numbers(0, 9)).titled("the SSID of \"Path2\""),
      editableList("Combo12", kMain, "Path3")
          .withItems({"Non", "WIDE3"})
          .keys(upperCaseLetters)
          .trimmed(),
      editableList("Combo13", kMain, "-").withItems(numbers(0, 9)).titled("the SSID of \"Path3\""),
      textBox("Text4", kMain, "Overlay").limit(1),
      fixedList("Combo7", kMain, "Symbol").withItems({"/", "\\"}),
      checkBox("Check1", kMain, "MIC-E"),
      fixedList("Combo14", kMain, QString()).withItems(micEStatuses).titled("the MIC-E status"),
      fixedList("Combo2", kMain, "PTT Delay ms").withItems(pttDelays),

      // Frame "Decode Output"
      optionGroup("Option2", kDecodeOutput, textsOf(kDecodeOutputCodes)),

      // Frame "TX setup"
      optionGroup("Option1", kTxSetup, {"1W", "0.5W"}).disabled(),
      checkBox("Check5", kTxSetup, "Auto Power off")
          .disabled()
          .hinted("manual  mode  Auto save power--Pelvar will power off  when last  trans over 90 "
                  "minute"),
      checkBox("Check7", kTxSetup, "Hight altitude").disabled(),
      checkBox("Check8", kTxSetup, "Busy Wait free").disabled(),
      checkBox("Check9", kTxSetup, "Tx serial UI out"),
      checkBox("Check15", kTxSetup, "Blue LED ")
          .hinted("Blue LED 0:if GPS positioning then blue LED off, 1:if GPS positioning then blue "
                  "LED on"),
      checkBox("Check3", kTxSetup, "Beep"),
      checkBox("Check10", kTxSetup, "Volt"),
      checkBox("Check11", kTxSetup, "Temp"),
      checkBox("Check12", kTxSetup, "TF/X").disabled(),

      // Frame "CHINA Only"
      checkBox("Check4", kChinaOnly, "Map Offset"),
      editableList("Combo6", kChinaOnly, "Lon").withItems(numbers(-45, 45)),
      editableList("Combo4", kChinaOnly, "Lat").withItems(numbers(-45, 45)),

      // Frame "Text"
      textBox("Text7", kTextFrame, "Comment Text").limit(40),
      textBox("Text6", kTextFrame, "Status Text").limit(40),

      // Frame "Digipeater"
      checkBox("Check2", kDigipeater, "Digi Enable"),
      fixedList("Combo8", kDigipeater, "ALIAS").withItems(aliases).disabled(),

      // Frame "FREQ Tx/RX CTCSS"
      label("Label2", kFreq, "Tx/Rx").disabled(),
      textBox("Text3", kFreq, "Tx/Rx")
          .limit(8)
          .trimmed()
          .disabled()
          .hinted("TX/RX Freq  :XXX.XXXX  Example :144.6400(136.0000-174.0000MHz)  step:6.25KHz or "
                  "5KHz"),
      label("Label1", kFreq, "MHz").disabled(),
      label("Label21", kFreq, "CTCSS").disabled(),
      textBox("Text5", kFreq, "CTCSS").limit(3).startingAs("----").disabled(),
      checkBox("Check16", kFreq, "DCD")
          .hinted(
              "Software DCD: 0:  Blue led  display squelch  1: Blue led  display  Software DCD "),
      label("Label37", kFreq, "Sque").disabled(),
      slider("Slider3", kFreq, "Sque").range(0, 8).hinted("Squelch 0-8 (0 = Disabled, default 1)"),

      // Frame "Trans"
      editableList("Combo3", kTrans, "Trans Mode").withItems(transModes),
      textBox("Text10", kTrans, "Delay Time(s)").limit(4).keys(digitsOnly).trimmed(),
      checkBox("Check13", kTrans, "Telemetry").hinted("Telemetry  0:Disable  1:Enble"),
      label("Label38", kTrans, "Every").hinted(kEveryHint),
      textBox("Text16", kTrans, "Every").limit(2).keys(digitsOnly).trimmed().hinted(kEveryHint),
      checkBox("Check14", kTrans, "Enable slot")
          .disabled()
          .hinted("Timeslotting  0:Disable  1:Enble"),
      label("Label39", kTrans, "Timeslot/m").disabled().hinted(kTimeslotHint),
      textBox("Text17", kTrans, "Timeslot/m")
          .limit(2)
          .keys(digitsOnly)
          .trimmed()
          .startingAs("--")
          .disabled()
          .hinted(kTimeslotHint),
      checkBox("Check6", kTrans, "Virtual GPS"),
      textBox("Text2", kTrans, QString()).limit(27).titled("the \"Virtual GPS\" position"),

      // Frame "Smart beaconing"
      textBox("Text8", kSmartBeaconing, "Low speed")
          .limit(3)
          .keys(digitsOnly)
          .trimmed()
          .hinted("Low speed : 1-999 km/h  default 10"),
      textBox("Text9", kSmartBeaconing, "Slow rate")
          .limit(4)
          .keys(digitsOnly)
          .trimmed()
          .hinted("Slow rate: 1-9999 s  default 300"),
      textBox("Text14", kSmartBeaconing, "Turn angle")
          .limit(3)
          .keys(digitsOnly)
          .trimmed()
          .hinted("Turn angle : 1-999   default 28"),
      textBox("Text11", kSmartBeaconing, "Hight speed")
          .limit(3)
          .keys(digitsOnly)
          .trimmed()
          .hinted("Hight speed : 1-999 km/h  default 60"),
      textBox("Text12", kSmartBeaconing, "Fast rate")
          .limit(3)
          .keys(digitsOnly)
          .trimmed()
          .hinted("Fast rate : 1-999 s  default 60"),
      textBox("Text13", kSmartBeaconing, "Turn slope")
          .limit(3)
          .keys(digitsOnly)
          .trimmed()
          .hinted("Turn slope : 1-999   default 240"),
      textBox("Text15", kSmartBeaconing, "Turn time")
          .limit(3)
          .keys(digitsOnly)
          .trimmed()
          .hinted("Turn time : 1-999 s  default 5"),

      // Frame "Backlight"
      fixedList("Combo16", kBacklight, "Sec").withItems(backlightTimes).titled("\"Backlight\""),

      // Frame "Volume"
      slider("Slider2", kVolume, "Tx").range(1, 6).hinted("Tx Volume 1-6   (Default 6)"),
      label("Label31", kVolume, "Rx").disabled(),
      slider("Slider1", kVolume, "Rx").range(1, 9).hinted("Rx Volume 1-9   (Default 8)"),

      // Frame "Config", with the frame "VER" inside it
      editableList("CmbCommPort", kConfig, QString()),
      button("Command1", kConfig, "Read Config"),
      button("Command2", kConfig, "Write Config").disabled(),
      button("Command0", kConfig, "Load Default"),
      button("Command4", kConfig, "Load file"),
      button("Command5", kConfig, "Save to file"),
      label("Label29", kVer, "Config Ver 20150214"),
      label("Label17", kVer, "Trakon6 Ver"),

      // Frame "DISPLAY": the status label, empty at start
      label("Label19", kDisplay, QString()),

      // The title label and the Exit button at the foot of the page
      label("Label20", kTitle, " Trakon6 APRS Tracker"),
      button("Command3", kPage, "Exit"),

      // Tab "GPRS SETUP", frame "GPRS CONFIG"
      onGprsTab(
          textBox("Text27", kGprsConfig, "Callsign").limit(9).keys(upperCaseLetters).trimmed()),
      onGprsTab(editableList("Combo17", kGprsConfig, "SSID").withItems(numbers(1, 14))),
      onGprsTab(
          textBox("Text25", kGprsConfig, "Pass").limit(5).keys(digitsOnly).trimmed().masked()),
      // Regional APRS-IS rotate addresses, in the order China, Japan, Europe.
      onGprsTab(editableList("Combo15", kGprsConfig, "Server:")
                    .withItems({"asia.aprs2.net", "japan.aprs2.net", "euro.aprs2.net"})),
      onGprsTab(textBox("Text20", kGprsConfig, "PORT").trimmed().startingAs("14580").disabled()),
      onGprsTab(button("Command8", kGprsConfig, "Load file")),
      onGprsTab(button("Command6", kGprsConfig, "Read")),
      onGprsTab(button("Command7", kGprsConfig, "Save and Write")),
      // The GPRS display keeps no tail: past 2000 characters it starts again from empty.
      onGprsTab(
          textBox("Text24", kGprsDisplay, QString()).emptiedWhenLongerThan(2000).displayOnly()),
  };
}

}  // namespace

// Every call returns the same table.
const std::vector<FieldRow>& fieldTable() {
  // A function-local static: it is built during the first call and then kept unchanged until exit.
  // The references to rows that fields hold therefore stay valid.
  static const std::vector<FieldRow> table = buildTable();
  return table;
}

}  // namespace trakon6
