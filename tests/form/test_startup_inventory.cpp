// The window's controls after start-up: every control of both tabs with its kind, caption,
// items in order, typed limit, slider range, start value and enabled state. The expectations
// are written out here, control by control, so a slip in the field table shows up as a
// difference instead of being copied into the test.

#include <QSet>
#include <QtTest>

#include <vector>

#include "form/form.h"

using namespace trakon6;

namespace {

// One row of the start-up inventory; the helper functions below fill only the members that apply
// to a kind, and the rest keep these defaults.
struct Expected {
  QString name;
  FieldKind kind;
  Tab tab;
  const char* caption;  // nullptr: an option group, whose buttons carry the captions
  QStringList items;    // list items, option button captions or tab captions
  int typedLimit = 0;   // text fields only
  int minimum = 0;      // sliders only
  int maximum = 0;
  QVariant start;  // text, state, selected index, slider value or shown tab
  bool enabled = true;
};

// Both ends are included, so numbers(1, 14) gives "1" through "14", fourteen items; first greater
// than last gives an empty list.
QStringList numbers(int first, int last) {
  QStringList list;
  for (int n = first; n <= last; ++n) list << QString::number(n);
  return list;
}

// The start text defaults to empty and is wrapped in a QString, so it compares against the text a
// text field reports as its value.
Expected text(const char* name, const char* caption, int limit, const char* start = "",
              bool enabled = true) {
  // Brace initialisation follows the member order of Expected, so reordering those members would
  // silently shift these values.
  return {name, FieldKind::Text, Tab::RfRadio, caption, {}, limit, 0, 0, QString(start), enabled};
}
// Editable lists expect a null QString as their start value, meaning no text rather than a
// selected index.
Expected editable(const char* name, const char* caption, QStringList items) {
  return {name, FieldKind::EditableList, Tab::RfRadio, caption, items, 0, 0, 0, QString(), true};
}
Expected fixed(const char* name, const char* caption, QStringList items, bool enabled = true) {
  return {name, FieldKind::FixedList, Tab::RfRadio, caption, items, 0, 0, 0, QString(), enabled};
}
// A check's start value is the integer state 0, not a string.
Expected check(const char* name, const char* caption, bool enabled = true) {
  return {name, FieldKind::Check, Tab::RfRadio, caption, {}, 0, 0, 0, 0, enabled};
}
Expected options(const char* name, QStringList captions, bool enabled = true) {
  // Caption is nullptr, so the caption comparison is skipped; the start value -1 is an index that
  // matches no button.
  return {name, FieldKind::OptionGroup, Tab::RfRadio, nullptr, captions, 0, 0, 0, -1, enabled};
}
// Sliders start at their lowest position.
Expected slider(const char* name, const char* caption, int min, int max) {
  // The lower bound serves both as the range minimum and as the start value, e.g.
  // slider("Slider2", "Tx", 1, 6) expects value 1 in the range 1 to 6.
  return {name, FieldKind::Slider, Tab::RfRadio, caption, {}, 0, min, max, min, true};
}
Expected label(const char* name, const char* caption, bool enabled = true) {
  // Labels and buttons report their caption as their value, so the start value repeats the
  // caption.
  return {name, FieldKind::Label, Tab::RfRadio, caption, {}, 0, 0, 0, QString(caption), enabled};
}
Expected button(const char* name, const char* caption, bool enabled = true) {
  return {name, FieldKind::Button, Tab::RfRadio, caption, {}, 0, 0, 0, QString(caption), enabled};
}
// Takes the row by value and returns a changed copy, so it can wrap any helper, whose rows all
// default to the RF RADIO tab.
Expected onGprsTab(Expected e) {
  e.tab = Tab::GprsSetup;
  return e;
}
Expected onWindow(Expected e) {
  e.tab = Tab::Window;
  return e;
}

// Built once by an immediately invoked lambda on first use; the row order sets the data-row order,
// and the names serve as row tags and as the expected set of controls.
const std::vector<Expected>& inventory() {
  static const std::vector<Expected> all = [] {
    const QStringList paths1 = {"Non", "WIDE1", "WIDE2", "TEMP1"};
    const QStringList ssids = numbers(1, 14);
    const QStringList pathSsids = numbers(0, 9);
    // Ninety-one items from "-45" to "45", shared by the Lon and Lat lists.
    const QStringList offsets = numbers(-45, 45);
    // SSTab1 is written out in full because no helper builds a Tabs row: its caption "" is
    // compared, its items are the tab captions, and start 0 is the first tab shown.
    return std::vector<Expected>{
        onWindow({"SSTab1",
                  FieldKind::Tabs,
                  Tab::Window,
                  "",
                  {"RF RADIO", "GPRS SETUP"},
                  0,
                  0,
                  0,
                  0,
                  true}),
        onWindow(text("TxtDisp", "", 0)),

        // Frame "Main"
        text("Text1", "Callsign", 6),
        editable("Combo5", "SSID", ssids),
        editable("Combo1", "Path1", paths1),
        editable("Combo9", "-", pathSsids),
        editable("Combo10", "Path2", {"Non", "WIDE2"}),
        editable("Combo11", "-", pathSsids),
        editable("Combo12", "Path3", {"Non", "WIDE3"}),
        editable("Combo13", "-", pathSsids),
        text("Text4", "Overlay", 1),
        fixed("Combo7", "Symbol", {"/", "\\"}),
        check("Check1", "MIC-E"),
        fixed("Combo14", "",
              {"Off Duty", "En Route", "In Service", "Returning", "Committed", "Special",
               "Priority", "Emergency"}),
        fixed("Combo2", "PTT Delay ms",
              {"60ms", "120ms", "180ms", "300ms", "480ms", "600ms", "1000ms"}),

        // Frames "Decode Output" and "TX setup"
        options("Option2", {"KISS Out", "Waypoint", "UI Out"}),
        options("Option1", {"1W", "0.5W"}, false),
        check("Check5", "Auto Power off", false),
        check("Check7", "Hight altitude", false),
        check("Check8", "Busy Wait free", false),
        check("Check9", "Tx serial UI out"),
        check("Check15", "Blue LED "),
        check("Check3", "Beep"),
        check("Check10", "Volt"),
        check("Check11", "Temp"),
        check("Check12", "TF/X", false),

        // Frame "CHINA Only"
        check("Check4", "Map Offset"),
        editable("Combo6", "Lon", offsets),
        editable("Combo4", "Lat", offsets),

        // Frames "Text" and "Digipeater"
        text("Text7", "Comment Text", 40),
        text("Text6", "Status Text", 40),
        check("Check2", "Digi Enable"),
        fixed("Combo8", "ALIAS",
              {"Non", "WIDE1", "WIDE2", "WIDE3", "WIDE1+WIDE2", "WIDE1+WIDE2+WIDE3"}, false),

        // Frame "FREQ Tx/RX CTCSS"
        label("Label2", "Tx/Rx", false),
        text("Text3", "Tx/Rx", 8, "", false),
        label("Label1", "MHz", false),
        label("Label21", "CTCSS", false),
        text("Text5", "CTCSS", 3, "----", false),
        check("Check16", "DCD"),
        label("Label37", "Sque", false),
        slider("Slider3", "Sque", 0, 8),

        // Frame "Trans"
        editable("Combo3", "Trans Mode",
                 {"Manual", "Auto", "Manual+Auto", "Smart", "Smart+Manual"}),
        text("Text10", "Delay Time(s)", 4),
        check("Check13", "Telemetry"),
        label("Label38", "Every"),
        text("Text16", "Every", 2),
        check("Check14", "Enable slot", false),
        label("Label39", "Timeslot/m", false),
        text("Text17", "Timeslot/m", 2, "--", false),
        check("Check6", "Virtual GPS"),
        text("Text2", "", 27),

        // Frame "Smart beaconing"
        text("Text8", "Low speed", 3),
        text("Text9", "Slow rate", 4),
        text("Text14", "Turn angle", 3),
        text("Text11", "Hight speed", 3),
        text("Text12", "Fast rate", 3),
        text("Text13", "Turn slope", 3),
        text("Text15", "Turn time", 3),

        // Frames "Backlight" and "Volume"
        fixed("Combo16", "Sec", {"ON", "05", "10", "20", "30", "60", "90"}),
        slider("Slider2", "Tx", 1, 6),
        label("Label31", "Rx", false),
        slider("Slider1", "Rx", 1, 9),

        // Frame "Config" with "VER"; the port list gets its items from discovery at start-up.
        editable("CmbCommPort", "", {}),
        button("Command1", "Read Config"),
        button("Command2", "Write Config", false),
        button("Command0", "Load Default"),
        button("Command4", "Load file"),
        button("Command5", "Save to file"),
        label("Label29", "Config Ver 20150214"),
        label("Label17", "Trakon6 Ver"),

        // Status label, title label and Exit
        label("Label19", ""),
        label("Label20", " Trakon6 APRS Tracker"),
        button("Command3", "Exit"),

        // Tab "GPRS SETUP"; the server list holds one host each for China, Japan and Europe.
        onGprsTab(text("Text27", "Callsign", 9)),
        onGprsTab(editable("Combo17", "SSID", ssids)),
        onGprsTab(text("Text25", "Pass", 5)),
        onGprsTab(editable("Combo15",
                           "Server:", {"asia.aprs2.net", "japan.aprs2.net", "euro.aprs2.net"})),
        onGprsTab(text("Text20", "PORT", 0, "14580", false)),
        onGprsTab(button("Command8", "Load file")),
        onGprsTab(button("Command6", "Read")),
        onGprsTab(button("Command7", "Save and Write")),
        onGprsTab(text("Text24", "", 0)),
    };
  }();
  // Later calls return the same vector without rebuilding it.
  return all;
}

// The items a field offers, whatever its kind.
QStringList itemsOf(const Field& field) {
  // A text field reports its own item list, which the plain text rows expect to be empty.
  if (auto* list = dynamic_cast<const TextField*>(&field)) return list->items();
  if (auto* list = dynamic_cast<const FixedListField*>(&field)) return list->items();
  // An option group keeps no item list, so its button captions, taken in order, stand in for
  // items.
  if (auto* group = dynamic_cast<const OptionGroupField*>(&field)) {
    QStringList captions;
    for (int i = 0; i < group->count(); ++i) captions << group->buttonCaption(i);
    return captions;
  }
  // For the tab strip, the tab captions come from its row description.
  if (auto* tabs = dynamic_cast<const TabsField*>(&field)) return tabs->row().items;
  // Checks, sliders, labels and buttons offer no items, matching the empty lists in their rows.
  return {};
}

// QSet has no order, so the names are sorted to make failure output stable and comparable with an
// empty QStringList.
QStringList sorted(const QSet<QString>& names) {
  QStringList list(names.begin(), names.end());
  list.sort();
  return list;
}

}  // namespace

class StartupInventoryTest : public QObject {
  Q_OBJECT
 private slots:
  // Rows are passed by index, because the Expected struct is not a type that a test data column
  // can hold.
  void everyControlStartsAsDesigned_data() {
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(inventory().size()); ++row)
      QTest::newRow(qPrintable(inventory()[row].name)) << row;
  }
  void everyControlStartsAsDesigned() {
    QFETCH(int, row);
    const Expected& e = inventory()[row];
    // A new Form for each row, so no earlier row can change the start state being checked.
    Form form;
    Field* field = form.find(e.name);
    // Stops the row here if the name is unknown, since every later check dereferences the field.
    QVERIFY2(field, "missing control");

    QCOMPARE(field->name(), e.name);
    // The enums are compared as ints, so QCOMPARE can print both sides on failure.
    QCOMPARE(int(field->kind()), int(e.kind));
    QCOMPARE(int(field->row().tab), int(e.tab));
    if (e.caption) QCOMPARE(field->caption(), QString(e.caption));
    QCOMPARE(itemsOf(*field), e.items);
    // Compared as QVariants, so the type each helper picks for the start value (QString, int or
    // index) matters as much as the content.
    QCOMPARE(field->value(), e.start);
    QCOMPARE(field->isEnabled(), e.enabled);

    // The typed limit is checked only for text fields; 0 is expected for the port, the display and
    // the GPRS log fields.
    if (auto* text = dynamic_cast<TextField*>(field)) QCOMPARE(text->typedLimit(), e.typedLimit);
    if (auto* slider = dynamic_cast<SliderField*>(field)) {
      QCOMPARE(slider->minimum(), e.minimum);
      QCOMPARE(slider->maximum(), e.maximum);
    }
    if (auto* tabs = dynamic_cast<TabsField*>(field)) {
      QCOMPARE(tabs->count(), int(e.items.size()));
      // Every tab must be selectable right after start-up.
      for (int i = 0; i < tabs->count(); ++i) QVERIFY(tabs->isTabSelectable(i));
    }
  }

  void formHoldsNoOtherControls() {
    Form form;
    QSet<QString> expected;
    for (const Expected& e : inventory()) expected.insert(e.name);
    QSet<QString> actual;
    for (const Field* field : form.fields()) {
      // Each name must occur only once in the form; a repeat fails with that name.
      QVERIFY2(!actual.contains(field->name()), qPrintable("twice: " + field->name()));
      actual.insert(field->name());
    }
    // The set difference is taken both ways, so one run reports extra controls and missing ones
    // separately.
    QCOMPARE(sorted(actual - expected), QStringList());  // unexpected controls
    QCOMPARE(sorted(expected - actual), QStringList());  // missing controls
    // An unknown name must give a null pointer rather than some default field.
    QCOMPARE(form.find("Text99"), nullptr);
  }
};

QTEST_GUILESS_MAIN(StartupInventoryTest)
#include "test_startup_inventory.moc"
