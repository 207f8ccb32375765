/*
 * Checks that the main window built for a fresh Form shows that form's fields and keeps the
 * design's geometry, fonts and fit. Each test builds its own Form and MainWindow, changes the form
 * or moves the pointer, then reads the widgets back. Widgets are looked up by object name: a
 * field's name, or `name_i` for option button i. `mismatch` and `mismatches` compare every field
 * with its widget. The measuring helpers (`fits`, `textRoom`, `captionEnd`, `roomRightOf`) work
 * out from the style and font metrics whether texts and captions show whole and stay clear of
 * their neighbours.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "form/form.h"
#include "form/hover_hints.h"
#include "transfer/setup_file_operations.h"
#include "ui/binders.h"
#include "ui/interface_font.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"
#include "ui/setup_file_dialog.h"

using namespace trakon6;

namespace {

// The class a field's widget must have, and whether an editable list is wanted.
const char* widgetClassOf(const Field& field) {
  // Option groups map to a radio button class because each button is checked on its own; the text
  // kinds split by name, so only the two display fields need a multi-line editor.
  switch (field.kind()) {
    case FieldKind::Text:
      return field.name() == u"TxtDisp" || field.name() == u"Text24" ? "QPlainTextEdit"
                                                                     : "QLineEdit";
    case FieldKind::EditableList:
    case FieldKind::FixedList:
      return "QComboBox";
    case FieldKind::Check:
      return "QCheckBox";
    case FieldKind::OptionGroup:
      return "QRadioButton";
    case FieldKind::Slider:
      return "QSlider";
    case FieldKind::Label:
      return "QLabel";
    case FieldKind::Button:
      return "QPushButton";
    case FieldKind::Tabs:
      return "QTabWidget";
  }
  // Reached only for a kind outside the switch; an empty class name then fails the `inherits`
  // check in the test.
  return "";
}

// Collects the item texts in index order, so comparing with a field's items also checks their
// order.
QStringList itemsOf(const QComboBox* combo) {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

// The model keeps Windows line breaks, while Qt text widgets hold plain `\n`; for example "a\r\nb"
// becomes "a\nb" before the comparison.
QString withBreaks(QString text) {
  return text.replace("\r\n", "\n");
}

// Compares what a field's widget shows with the field; empty when they agree.
QString mismatch(const Field& field, QWidget* root) {
  // Each message names the field and the property, so one failing line in `mismatches` points
  // straight at the widget.
  const QString& name = field.name();
  const auto differs = [&](const QString& what, const QVariant& shown, const QVariant& model) {
    return QString("%1 %2: widget %3, field %4")
        .arg(name, what, shown.toString(), model.toString());
  };
  // An option group has no widget of its own name; its buttons are named `Option2_0`, `Option2_1`
  // and so on, and each one must agree on caption, check and enabled state.
  if (field.kind() == FieldKind::OptionGroup) {
    const auto& group = static_cast<const OptionGroupField&>(field);
    for (int i = 0; i < group.count(); ++i) {
      auto* button = root->findChild<QRadioButton*>(name + "_" + QString::number(i));
      if (button->text() != group.buttonCaption(i))
        return differs("caption", button->text(), group.buttonCaption(i));
      if (button->isChecked() != group.isSelected(i))
        return differs("checked " + QString::number(i), button->isChecked(), group.isSelected(i));
      // WA_ForceDisabled is set only when the widget itself is disabled, not when a disabled
      // parent grays it, so this reads the button's own state.
      const bool enabled = !button->testAttribute(Qt::WA_ForceDisabled);
      if (enabled != field.isEnabled()) return differs("enabled", enabled, field.isEnabled());
    }
    return {};
  }
  auto* widget = root->findChild<QWidget*>(name);
  // The widget's own state: a page of a tab that cannot be chosen grays all it holds.
  const bool enabled = !widget->testAttribute(Qt::WA_ForceDisabled);
  if (enabled != field.isEnabled()) return differs("enabled", enabled, field.isEnabled());
  switch (field.kind()) {
    case FieldKind::Text: {
      const auto& text = static_cast<const TextField&>(field);
      // A plain text edit is compared after line breaks are normalised; a line edit holds a single
      // line and is compared as it stands.
      if (auto* display = qobject_cast<QPlainTextEdit*>(widget)) {
        if (display->toPlainText() != withBreaks(text.text()))
          return differs("text", display->toPlainText(), text.text());
      } else if (auto* edit = qobject_cast<QLineEdit*>(widget); edit->text() != text.text()) {
        return differs("text", edit->text(), text.text());
      }
      break;
    }
    case FieldKind::EditableList: {
      const auto& list = static_cast<const TextField&>(field);
      auto* combo = qobject_cast<QComboBox*>(widget);
      // An editable list must hold exactly the field's items and also show its free text, which
      // need not be one of them.
      if (itemsOf(combo) != list.items()) return differs("items", itemsOf(combo), list.items());
      if (combo->currentText() != list.text())
        return differs("text", combo->currentText(), list.text());
      break;
    }
    case FieldKind::FixedList: {
      const auto& list = static_cast<const FixedListField&>(field);
      auto* combo = qobject_cast<QComboBox*>(widget);
      if (itemsOf(combo) != list.items()) return differs("items", itemsOf(combo), list.items());
      // The expected index is -1 for empty text, and also for text that is not an item, since
      // `indexOf` returns -1; items {"A","B"} with text "B" expect index 1.
      const int index = list.text().isEmpty() ? -1 : int(list.items().indexOf(list.text()));
      if (combo->currentIndex() != index) return differs("index", combo->currentIndex(), index);
      break;
    }
    case FieldKind::Check: {
      const auto& check = static_cast<const CheckField&>(field);
      const int shown = qobject_cast<QCheckBox*>(widget)->checkState();
      // Three-state mapping: Grayed shows as partially checked, Ticked as checked, any other state
      // as unchecked.
      const int expected = check.state() == CheckField::Grayed   ? Qt::PartiallyChecked
                           : check.state() == CheckField::Ticked ? Qt::Checked
                                                                 : Qt::Unchecked;
      if (shown != expected) return differs("state", shown, expected);
      break;
    }
    case FieldKind::Slider: {
      const auto& slider = static_cast<const SliderField&>(field);
      auto* widgetSlider = qobject_cast<QSlider*>(widget);
      // Both ends of the range must match before the value is compared, because the slider clamps
      // its value to its range.
      if (widgetSlider->minimum() != slider.minimum() ||
          widgetSlider->maximum() != slider.maximum())
        return differs("maximum", widgetSlider->maximum(), slider.maximum());
      if (widgetSlider->value() != slider.sliderValue())
        return differs("value", widgetSlider->value(), slider.sliderValue());
      break;
    }
    case FieldKind::Label: {
      const auto& caption = static_cast<const CaptionField&>(field);
      // Labels may carry line breaks (the status line does), so they are normalised like the
      // displays.
      if (qobject_cast<QLabel*>(widget)->text() != withBreaks(caption.text()))
        return differs("caption", qobject_cast<QLabel*>(widget)->text(), caption.text());
      break;
    }
    case FieldKind::Button: {
      const auto& caption = static_cast<const CaptionField&>(field);
      if (qobject_cast<QPushButton*>(widget)->text() != caption.text())
        return differs("caption", qobject_cast<QPushButton*>(widget)->text(), caption.text());
      break;
    }
    case FieldKind::Tabs: {
      const auto& tabs = static_cast<const TabsField&>(field);
      auto* tabWidget = qobject_cast<QTabWidget*>(widget);
      // The current tab is compared first; then each tab's caption comes from the field's row
      // items and its enabled flag from whether the tab may be chosen.
      if (tabWidget->currentIndex() != tabs.currentIndex())
        return differs("tab", tabWidget->currentIndex(), tabs.currentIndex());
      for (int i = 0; i < tabs.count(); ++i) {
        if (tabWidget->tabText(i) != tabs.row().items.at(i))
          return differs("tab caption", tabWidget->tabText(i), tabs.row().items.at(i));
        if (tabWidget->isTabEnabled(i) != tabs.isTabSelectable(i))
          return differs("tab enabled", tabWidget->isTabEnabled(i), tabs.isTabSelectable(i));
      }
      break;
    }
    // Handled above before the widget lookup; listed so the switch covers every kind.
    case FieldKind::OptionGroup:
      break;
  }
  return {};
}

// Every field whose widget shows something else, one line each; empty when all agree.
QString mismatches(const Form& form, QWidget* root) {
  // Goes through every field, so one run reports all disagreements instead of stopping at the
  // first one.
  QStringList found;
  for (const Field* field : form.fields())
    if (const QString m = mismatch(*field, root); !m.isEmpty()) found << m;
  return found.join("\n");
}

// Positions of the design are in twips, 15 to the pixel.
QRect twips(int left, int top, int width, int height) {
  // Each value is rounded to the nearest pixel: twips(120, 240, 3735, 2055) gives x 8, y 16, width
  // 249, height 137.
  return QRect(qRound(left / 15.0), qRound(top / 15.0), qRound(width / 15.0),
               qRound(height / 15.0));
}

// Room left between a caption and the control beside it, in pixels: less looks as if the text
// touched the box.
constexpr int kCaptionGap = 3;

// The letters and digits of a callsign; `widestText` picks its widest one to size the callsign
// boxes.
const QString kCallsignCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
const QString kDigits = "0123456789";

// What a text box or list must show whole: `limit` of the widest of `characters` (what its key
// filter and its use let through), and whole texts; the items of a list are added to these.
struct Fit {
  QString name;
  QString characters;
  int limit = 0;
  QStringList texts;
};

// Ten aliases of up to six characters; the path lists must show the widest of them whole.
const QStringList kPathAliases = {"NOGATE", "RFONLY", "TRACE7", "WIDE7", "TEMP7",
                                  "RELAY",  "ECHO",   "GATE",   "HOP7",  "BEACON"};

QList<Fit> fits() {
  QString printable;
  // The printable ASCII range from space to tilde, used for a box that accepts any one character.
  for (char c = ' '; c <= '~'; ++c) printable += QChar(c);
  return {
      {"Text1", kCallsignCharacters, 6, {}},
      {"Combo5", {}, 0, {}},
      // The path lists end where the SSID lists of paths 1 and 2 stand, a place the layout
      // fixes; they hold the path aliases trackers use (at most 6 characters).
      {"Combo1", {}, 0, kPathAliases},
      {"Combo9", {}, 0, {}},
      {"Combo10", {}, 0, kPathAliases},
      {"Combo11", {}, 0, {}},
      {"Combo12", {}, 0, kPathAliases},
      {"Combo13", {}, 0, {}},
      {"Text4", printable, 1, {}},
      {"Combo7", {}, 0, {}},
      {"Combo14", {}, 0, {}},
      {"Combo2", {}, 0, {}},
      {"Combo6", {}, 0, {}},
      {"Combo4", {}, 0, {}},
      // Free text: 40 characters of an APRS comment in mixed case, and of capitals and digits.
      {"Text7",
       {},
       0,
       {"Trakon6 APRS tracker on 144.640 MHz, 73!", "BG7ABC-9 MOBILE, QRV ON 145.500 MHZ. 73!"}},
      {"Text6",
       {},
       0,
       {"Trakon6 APRS tracker on 144.640 MHz, 73!", "BG7ABC-9 MOBILE, QRV ON 145.500 MHZ. 73!"}},
      {"Combo8", {}, 0, {}},
      {"Text3", kDigits + ".", 8, {}},
      {"Text5", kDigits, 3, {"----"}},
      {"Combo3", {}, 0, {}},
      {"Text10", kDigits, 4, {}},
      {"Text16", kDigits, 2, {}},
      {"Text17", kDigits, 2, {"--"}},
      // The virtual position: latitude, table, longitude, symbol and the PHG figures.
      {"Text2", {}, 0, {"!0000.00N/00000.00WWPHG0000"}},
      {"Text8", kDigits, 3, {}},
      {"Text9", kDigits, 4, {}},
      {"Text14", kDigits, 3, {}},
      {"Text11", kDigits, 3, {}},
      {"Text12", kDigits, 3, {}},
      {"Text13", kDigits, 3, {}},
      {"Text15", kDigits, 3, {}},
      {"Combo16", {}, 0, {}},
      {"CmbCommPort", {}, 0, {"COM16", "/dev/ttyUSB0", "/dev/ttyACM0"}},
      {"Text27", kCallsignCharacters, 9, {}},
      {"Combo17", {}, 0, {}},
      {"Text25", kDigits, 5, {}},
      {"Combo15", {}, 0, {}},
      {"Text20", kDigits, 5, {}},
  };
}

// `count` times the widest of `characters`.
QString widestText(const QFontMetrics& metrics, const QString& characters, int count) {
  QChar widest = characters.at(0);
  for (QChar c : characters)
    if (metrics.horizontalAdvance(c) > metrics.horizontalAdvance(widest)) widest = c;
  return QString(count, widest);
}

// The width in which a line edit shows its text without scrolling: its contents, less its
// margin of 2 pixels a side and the caret.
int textRoom(const QLineEdit* edit) {
  // The style option is filled as the line edit would fill it for painting, so the style gives the
  // same contents rect the widget draws in.
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.lineWidth = edit->hasFrame()
                         ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                         : 0;
  const QRect contents = edit->style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                             .marginsRemoved(edit->textMargins());
  // Contents 100 px wide leave 100 - 4 - 1 = 95 px for text.
  return contents.width() - 2 * 2 - 1;
}

// A list shows its text in a line edit (editable) or in its edit field less a pixel a side.
int textRoom(const QComboBox* combo) {
  // An editable list draws its text in its own line edit, so it is measured the same way as a text
  // box.
  if (combo->isEditable()) return textRoom(combo->lineEdit());
  QStyleOptionComboBox option;
  option.initFrom(combo);
  return combo->style()
             ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
             .width() -
         2;
}

// Where a caption ends inside its check box or option button: after the indicator and the gap.
int captionEnd(const QAbstractButton* box) {
  // Radio buttons and check boxes use different indicator and spacing metrics, so the kind picks
  // which metrics are read.
  const bool option = qobject_cast<const QRadioButton*>(box);
  const QStyle* style = box->style();
  // The result is measured from the button's left edge: indicator width plus label spacing plus
  // the caption's advance.
  return style->pixelMetric(option ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                            nullptr, box) +
         style->pixelMetric(
             option ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr,
             box) +
         box->fontMetrics().horizontalAdvance(box->text());
}

// The room between the end of a caption (x in the parent's coordinates) and the nearest control
// right of it on the same row; a large number when there is none.
int roomRightOf(const QWidget* widget, int captionEndX) {
  // 1000 means nothing lies to the right, which is far above `kCaptionGap`, so a lone caption
  // always passes the gap check.
  int room = 1000;
  for (const QWidget* other :
       widget->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Hidden siblings are skipped, as they take no room on screen.
    if (other == widget || !other->isVisibleTo(widget->parentWidget())) continue;
    const QRect g = other->geometry();
    // Two widgets share a row when their vertical spans overlap; QRect::bottom() is the last row
    // inside, so spans that only touch do not count.
    const bool sameRow =
        g.top() < widget->geometry().bottom() && g.bottom() > widget->geometry().top();
    // Only controls starting at or right of the caption's end count; the smallest distance found
    // is kept.
    if (sameRow && g.left() >= captionEndX) room = qMin(room, g.left() - captionEndX);
  }
  return room;
}

// Status texts the program shows in the status label, the longest of each kind.
const QString kReadError = "Read Error..Again  try  read..........";

}  // namespace

// Each slot is one Qt Test case; the `_data` slots supply the rows for the slot of the same name
// without the suffix.
class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void everyFieldHasAWidgetOfItsNameAndKind() {
    Form form;
    MainWindow window(form);
    // Every field needs a widget of the right class; for option groups, every button needs one.
    for (const Field* field : form.fields()) {
      if (field->kind() == FieldKind::OptionGroup) {
        const auto* group = static_cast<const OptionGroupField*>(field);
        for (int i = 0; i < group->count(); ++i) {
          const QString name = field->name() + "_" + QString::number(i);
          QVERIFY2(window.findChild<QRadioButton*>(name), qPrintable(name));
        }
        continue;
      }
      auto* widget = window.findChild<QWidget*>(field->name());
      QVERIFY2(widget, qPrintable(field->name()));
      QVERIFY2(widget->inherits(widgetClassOf(*field)), qPrintable(field->name()));
      // A list is editable exactly when its field is an EditableList, since `mismatch` reads free
      // text only from editable lists.
      if (auto* combo = qobject_cast<QComboBox*>(widget))
        QCOMPARE(combo->isEditable(), field->kind() == FieldKind::EditableList);
    }
  }

  void bindingReportsFieldsWithoutWidgets() {
    Form form;
    QWidget empty;
    // With no widgets at all, binding fails for every field, option groups included, so the report
    // has one name per field.
    const QStringList missing = bindAll(form, &empty);
    QCOMPARE(missing.size(), qsizetype(form.fields().size()));
    QVERIFY(missing.contains("Text1"));
    QVERIFY(missing.contains("Option2"));
  }

  void widgetsShowTheStartState() {
    Form form;
    MainWindow window(form);
    // An empty string means every widget agrees with its field; otherwise the message lists each
    // mismatch on its own line.
    QCOMPARE(mismatches(form, &window), QString());

    // Program text is not cut to the typed limit.
    QCOMPARE(window.findChild<QLineEdit*>("Text5")->text(), QString("----"));
    QCOMPARE(window.findChild<QLineEdit*>("Text17")->text(), QString("--"));
    QCOMPARE(window.findChild<QLineEdit*>("Text20")->text(), QString("14580"));
    QVERIFY(!window.findChild<QLineEdit*>("Text5")->isEnabled());
    QVERIFY(!window.findChild<QPushButton*>("Command2")->isEnabled());
    QVERIFY(!window.findChild<QLabel*>("Label21")->isEnabled());
    QCOMPARE(window.findChild<QLabel*>("Label20")->text(), QString(" Trakon6 APRS Tracker"));
    // The digipeater list starts with no item selected, which `mismatch` expects for empty text.
    QCOMPARE(window.findChild<QComboBox*>("Combo8")->currentIndex(), -1);
    QCOMPARE(window.findChild<QComboBox*>("Combo6")->count(), 91);
    QCOMPARE(window.findChild<QTabWidget*>("SSTab1")->currentIndex(), 0);
  }

  void modelChangesShowInTheWidgets() {
    Form form;
    MainWindow window(form);
    // Changes are made to the model only; the widgets must follow through the binding.
    form.Text4.setText("ABCDEF");  // longer than its typed limit of 1
    form.Combo1.setText("WIDE1-1 WIDE2-1");
    form.Combo8.setText("WIDE2");
    // A fixed list refuses text that is not one of its items, so the earlier "WIDE2" selection
    // must remain.
    form.Combo8.setText("NOT AN ITEM");  // refused: the selection stays
    form.Check2.setState(CheckField::Grayed);
    form.Check4.setState(CheckField::Ticked);
    form.Option2.setSelected(2, true);
    form.Option1.setSelected(0, true);
    form.Slider3.setSliderValue(6);
    form.Slider2.setSliderValue(99);  // refused: the slider keeps its value
    form.Label19.setText("Connecting\r\nConnection fails");
    form.Label17.setText("Trakon6 V2.1");
    form.Command1.setText("Stop");
    form.TxtDisp.setText("first\r\n00=V2.1\r\n");
    form.Text24.setText("Start read......");
    form.Text3.setEnabled(true);
    form.Text2.setEnabled(false);
    form.SSTab1.setTabSelectable(1, false);
    // The two display fields are among the changes above, so the loop must run before comparing.
    QCoreApplication::processEvents();  // the displays show their text once the loop runs
    QCOMPARE(mismatches(form, &window), QString());
    QCOMPARE(window.findChild<QComboBox*>("Combo8")->currentText(), QString("WIDE2"));
    QCOMPARE(window.findChild<QLabel*>("Label19")->text(), QString("Connecting\nConnection fails"));

    // Back to none selected, no text, clear.
    form.Option2.setSelected(2, false);
    form.Combo1.setText("");
    form.Check2.setState(CheckField::Clear);
    form.SSTab1.setTabSelectable(1, true);
    form.SSTab1.setCurrentIndex(1);
    QCOMPARE(mismatches(form, &window), QString());
    // Clearing the only selected button must leave the whole group unselected.
    QVERIFY(!window.findChild<QRadioButton*>("Option2_2")->isChecked());
  }

  void windowHasItsDesignedCaptionSizeAndFrames_data() {
    // Each row gives a widget's object name and its designed geometry in pixels, converted from
    // twips.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // Frames of the "RF RADIO" page, relative to the page.
    QTest::newRow("Main") << "frameMain" << twips(120, 240, 3735, 2055);
    QTest::newRow("Decode Output") << "frameDecodeOutput" << twips(3960, 240, 1335, 900);
    QTest::newRow("TX setup") << "frameTxSetup" << twips(5400, 240, 1935, 2040);
    QTest::newRow("CHINA Only") << "frameChinaOnly" << twips(3960, 1155, 1335, 1140);
    QTest::newRow("Text") << "frameText" << twips(120, 2280, 4935, 1000);
    QTest::newRow("Digipeater") << "frameDigipeater" << twips(5160, 2280, 2175, 795);
    QTest::newRow("FREQ") << "frameFreq" << twips(5160, 3120, 2175, 1455);
    QTest::newRow("Trans") << "frameTrans" << twips(120, 3315, 4935, 1215);
    QTest::newRow("Smart beaconing") << "frameSmartBeaconing" << twips(120, 4560, 4095, 1095);
    QTest::newRow("Backlight") << "frameBacklight" << twips(4320, 4560, 1215, 1095);
    QTest::newRow("Volume") << "frameVolume" << twips(5640, 4560, 1695, 1095);
    QTest::newRow("Config") << "frameConfig" << twips(120, 5760, 7215, 1215);
    QTest::newRow("VER in Config") << "frameVer" << twips(4320, 200, 2775, 855);
    QTest::newRow("DISPLAY") << "frameDisplay" << twips(120, 6960, 7215, 855);
    QTest::newRow("title") << "frameTitle" << twips(120, 7920, 6375, 260);
    // The exit button sits on the page beside the title frame, not inside a frame.
    QTest::newRow("Exit") << "Command3" << twips(6600, 7920, 735, 300);
    // On the window itself.
    QTest::newRow("tabs") << "SSTab1" << twips(0, 0, 7455, 8655);
    QTest::newRow("traffic display") << "TxtDisp" << twips(7680, 240, 3015, 8175);
  }
  // The SSID lists of paths 1 and 2 are placed from the page, right of their paths.
  void pathSsidListsStandWhereTheDesignPutsThem() {
    Form form;
    MainWindow window(form);
    // Mapping to the page gives the position through any frames in between; 1800/15 = 120, 885/15
    // = 59 and 1200/15 = 80.
    auto* page = window.findChild<QWidget*>("framePage");
    QCOMPARE(window.findChild<QWidget*>("Combo9")->mapTo(page, QPoint()),
             QPoint(1800 / 15, 885 / 15));
    QCOMPARE(window.findChild<QWidget*>("Combo11")->mapTo(page, QPoint()),
             QPoint(1800 / 15, 1200 / 15));
  }

  void windowHasItsDesignedCaptionSizeAndFrames() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    Form form;
    MainWindow window(form);
    // The title, the size and the status label size do not depend on the row; they are checked
    // again in each row.
    QCOMPARE(window.windowTitle(), QString("Veltrona Trakon6 APRS Tracker"));
    QCOMPARE(window.size(), QSize(496, 577));
    QCOMPARE(window.findChild<QWidget*>(name)->geometry(), geometry);
    // The status label must be 7125/15 = 475 by 555/15 = 37 pixels.
    QCOMPARE(window.findChild<QLabel*>("Label19")->size(), twips(0, 0, 7125, 555).size());
  }

  void controlsNeitherOverlapNorStickOutOfTheirFrames() {
    Form form;
    MainWindow window(form);
    // Geometry is read only after the window is exposed, so it is the geometry actually used on
    // screen.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList containers = {"framePage",           "frameMain",      "frameDecodeOutput",
                                    "frameTxSetup",        "frameChinaOnly", "frameText",
                                    "frameDigipeater",     "frameFreq",      "frameTrans",
                                    "frameSmartBeaconing", "frameBacklight", "frameVolume",
                                    "frameConfig",         "frameVer",       "frameDisplay",
                                    "frameTitle",          "Frame16",        "Frame17"};
    for (const QString& name : containers) {
      auto* container = window.findChild<QWidget*>(name);
      QVERIFY2(container, qPrintable(name));
      // Only direct children are compared, so each frame's contents are checked against that frame
      // and not against outer containers.
      const QWidgetList children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
      for (int i = 0; i < children.size(); ++i) {
        const QWidget* a = children[i];
        QVERIFY2(container->rect().contains(a->geometry()),
                 qPrintable(a->objectName() + " sticks out of " + name));
        for (int j = i + 1; j < children.size(); ++j) {
          const QWidget* b = children[j];
          // Neighbouring frames may share a border line, as they do in the design.
          const QRect overlap = a->geometry().intersected(b->geometry());
          const bool frames =
              qobject_cast<const QGroupBox*>(a) && qobject_cast<const QGroupBox*>(b);
          // An overlap passes only between two group boxes, and only when it is at most one pixel
          // thick, the shared border line.
          QVERIFY2(overlap.isEmpty() || (frames && qMin(overlap.width(), overlap.height()) <= 1),
                   qPrintable(a->objectName() + " overlaps " + b->objectName()));
        }
      }
    }
    // The tab pages hold the page frames whole.
    QVERIFY(window.findChild<QWidget*>("tabRfRadio")
                ->rect()
                .contains(window.findChild<QWidget*>("Command3")
                              ->geometry()
                              .translated(window.findChild<QWidget*>("framePage")->pos())));
  }

  void windowFontIsTheInterfaceFontAtEightPoints() {
    Form form;
    MainWindow window(form);
    // Installed by the setup script; without it the measurements below would be of another font.
    QCOMPARE(QFontInfo(window.font()).family(), kInterfaceFamily);
    QCOMPARE(window.font().pointSizeF(), 8.0);
    const QFontMetricsF metrics(window.font());
    QVERIFY(metrics.height() <= kDesignLineHeight);

    // Where it is missing, another family is made small enough to keep the design's metrics.
    const QFont fallback = fittedFont("DejaVu Sans");
    // A fallback family must come out below 8 points after fitting.
    QVERIFY(fallback.pointSizeF() < 8.0);
    const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // The average advance over the 52 letters must not exceed the design's letter width.
    QVERIFY(QFontMetricsF(fallback).horizontalAdvance(letters) / 52 <= kDesignLetterWidth);
  }

  void everyTextBoxAndListIsMeasured() {
    Form form;
    MainWindow window(form);
    QStringList measured;
    for (const Fit& fit : fits()) measured << fit.name;
    for (auto* edit : window.findChildren<QLineEdit*>()) {
      // Editable lists own a line edit; it is measured through its list, so it is skipped here.
      if (qobject_cast<QComboBox*>(edit->parentWidget())) continue;
      QVERIFY2(measured.contains(edit->objectName()), qPrintable(edit->objectName()));
    }
    // Every list, editable or not, must have an entry in `fits`.
    for (auto* combo : window.findChildren<QComboBox*>())
      QVERIFY2(measured.contains(combo->objectName()), qPrintable(combo->objectName()));
  }

  void everyTextFitsItsBox_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("characters");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("texts");
    // One row per entry of `fits`, named after its widget.
    for (const Fit& fit : fits())
      QTest::newRow(qPrintable(fit.name)) << fit.name << fit.characters << fit.limit << fit.texts;
  }
  void everyTextFitsItsBox() {
    QFETCH(QString, name);
    QFETCH(QString, characters);
    QFETCH(int, limit);
    QFETCH(QStringList, texts);
    Form form;
    MainWindow window(form);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* widget = window.findChild<QWidget*>(name);
    const QFontMetrics metrics = widget->fontMetrics();
    // A positive limit adds the worst typed text: Text5 with digits and limit 3 adds three of the
    // widest digit next to its "----".
    if (limit > 0) texts << widestText(metrics, characters, limit);
    int room = 0;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      room = textRoom(combo);
      // A list's own items are measured too, so the entry in `fits` names only texts beyond them.
      for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    } else {
      room = textRoom(qobject_cast<QLineEdit*>(widget));
    }
    // Every text must fit: a 96 px text in a box with 95 px of room fails and reports both
    // numbers.
    for (const QString& text : texts) {
      const int width = metrics.horizontalAdvance(text);
      QVERIFY2(
          width <= room,
          qPrintable(
              QString("\"%1\" is %2 px wide, the box shows %3 px").arg(text).arg(width).arg(room)));
    }
  }

  void captionsFitAndKeepClearOfTheControlBesideThem() {
    Form form;
    MainWindow window(form);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // These two texts are the longest the program sets on those widgets while it runs, so they are
    // set before measuring.
    form.Label17.setText("A3.0T 20150214");  // a version line from the tracker
    form.Command1.setText("Stop");           // while a read runs
    QStringList faults;
    const auto check = [&](const QWidget* widget, bool fits, int room) {
      if (!fits) faults << widget->objectName() + ": caption cut";
      // A gap smaller than `kCaptionGap` is reported with its width, so a fix knows how many
      // pixels are missing.
      if (room < kCaptionGap)
        faults << QString("%1: %2 px to the control beside it").arg(widget->objectName()).arg(room);
    };
    for (auto* label : window.findChildren<QLabel*>()) {
      if (label->objectName() == "Label19") continue;  // the status label has its own test
      const QRect contents = label->contentsRect();
      // A wrapping label only has to hold its wrapped text; `kCaptionGap` is passed as the room so
      // the gap check passes.
      if (label->wordWrap()) {
        const QRect drawn = label->fontMetrics().boundingRect(
            contents, int(label->alignment()) | Qt::TextWordWrap, label->text());
        check(label, contents.contains(drawn), kCaptionGap);
        continue;
      }
      const int width = label->fontMetrics().horizontalAdvance(label->text());
      // The one-line caption is placed as its alignment puts it; its end in parent coordinates is
      // the label's x plus the drawn rect's last column plus one.
      const QRect drawn = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                              QSize(width, contents.height()), contents);
      check(label, contents.contains(drawn), roomRightOf(label, label->x() + drawn.right() + 1));
    }
    for (auto* box : window.findChildren<QAbstractButton*>()) {
      if (qobject_cast<QPushButton*>(box)) {
        // A push button needs its caption plus 8 pixels of border and padding within its width.
        check(box, box->fontMetrics().horizontalAdvance(box->text()) + 8 <= box->width(),
              kCaptionGap);
      } else if (!box->text().isEmpty()) {
        check(box, captionEnd(box) <= box->width(), roomRightOf(box, box->x() + captionEnd(box)));
      }
    }
    // All faults are gathered before failing, so one run lists every widget that needs room.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
  }

  void statusTextsShowWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("read with five errors")
        << "Connection is successful\r\n" + kReadError.repeated(5);
    // A hover hint followed by read errors, which happens when errors arrive while a hint is
    // shown.
    QTest::newRow("hint, then five errors") << hoverHint("Text3") + kReadError.repeated(5);
    QTest::newRow("no answer") << "Please restart Trakon6......Connection 30/30Times......\r\n"
                                  "Connection fails";
    QTest::newRow("no permission")
        << "Cannot open COM1 (/dev/ttyS0): permission denied. Add your user to the dialout group "
           "(sudo usermod -aG dialout $USER), then log out and in again.";
    QTest::newRow("busy, held by ModemManager")
        << "Cannot open /dev/ttyUSB0: another program is using the port. Close that program and "
           "try again. It is held by ModemManager (process 81234). \"trakon6ctl ports "
           "--diagnose\" prints how to keep ModemManager off it.";
    QTest::newRow("map offset check")
        << "Write Error , Longitude And Latitude Value Must be -45 ---45 Between";
    QTest::newRow("write not verified, eight fields named and more counted")
        << "Write not verified: the tracker shows other values for \"Comment Text\", \"Status "
           "Text\", the SSID of \"Path1\", the SSID of \"Path2\", the SSID of \"Path3\", the "
           "\"Virtual GPS\" position, the power (\"1W\" or \"0.5W\"), \"Delay Time(s)\" and 44 "
           "more";
    // Each field whose hint is measured here gets its own row, named after the field.
    for (const char* name : {"Text8", "Text9", "Text11", "Text12", "Text13", "Text14", "Text15",
                             "Text3", "Text16", "Text17", "Check13", "Check14", "Check15",
                             "Check16", "Check5", "Slider1", "Slider2", "Slider3"})
      QTest::newRow(name) << hoverHint(name);
  }
  void statusTextsShowWhole() {
    QFETCH(QString, text);
    Form form;
    MainWindow window(form);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The text is set on the model; the label must show it word-wrapped within its contents.
    form.Label19.setText(text);
    auto* status = window.findChild<QLabel*>("Label19");
    const QRect contents = status->contentsRect();
    // The rect the wrapped text needs at the label's alignment; both its width and height must
    // fit, or the sizes are printed.
    const QRect drawn = status->fontMetrics().boundingRect(
        contents, int(status->alignment()) | Qt::TextWordWrap, status->text());
    QVERIFY2(contents.contains(drawn), qPrintable(QString("%1 x %2 px in %3 x %4")
                                                      .arg(drawn.width())
                                                      .arg(drawn.height())
                                                      .arg(contents.width())
                                                      .arg(contents.height())));
  }

  void trafficDisplayLiesRightOfTheDesignedClientArea() {
    Form form;
    MainWindow window(form);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* display = window.findChild<QPlainTextEdit*>("TxtDisp");
    // At the designed size the display lies outside the window, so none of it is visible.
    QVERIFY(display->visibleRegion().isEmpty());

    // 7680/15 + 3015/15 = 512 + 201 = 713, so a width of 730 shows the whole display; QTRY waits
    // until the window manager has applied the resize.
    window.resize(730, 577);
    QTRY_COMPARE(window.width(), 730);
    QVERIFY(!display->visibleRegion().isEmpty());
    QVERIFY(window.centralWidget()->rect().contains(display->geometry()));
  }

  void passcodeIsMaskedWhileNotEdited() {
    Form form;
    MainWindow window(form);
    // The passcode is hidden except while it is being edited; the callsign beside it shows in
    // clear.
    QCOMPARE(window.findChild<QLineEdit*>("Text25")->echoMode(), QLineEdit::PasswordEchoOnEdit);
    QCOMPARE(window.findChild<QLineEdit*>("Text27")->echoMode(), QLineEdit::Normal);
  }

  void pointerOverAFieldShowsItsHint_data() {
    QTest::addColumn<QString>("name");
    // One row per kind of widget: text box, label, check box and slider.
    QTest::newRow("text box") << "Text8";
    QTest::newRow("label") << "Label38";
    QTest::newRow("check box") << "Check15";
    QTest::newRow("slider") << "Slider1";
  }
  void pointerOverAFieldShowsItsHint() {
    QFETCH(QString, name);
    Form form;
    MainWindow window(form);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* widget = window.findChild<QWidget*>(name);
    // Moving the pointer onto the widget must put its hint into the status field, and from there
    // into the status label.
    QTest::mouseMove(widget, widget->rect().center());
    QTRY_COMPARE(form.Label19.text(), hoverHint(name));
    QCOMPARE(window.findChild<QLabel*>("Label19")->text(), hoverHint(name));
  }

  void pointerOverADisabledFieldLeavesTheStatus() {
    Form form;
    MainWindow window(form);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    form.Label19.setText("Read successfully");
    auto* timeslot = window.findChild<QWidget*>("Text17");
    // The timeslot box starts disabled, so hovering it must not replace the status.
    QVERIFY(!timeslot->isEnabled());
    QTest::mouseMove(timeslot, timeslot->rect().center());
    // A short wait lets the move event be handled before the status is checked unchanged.
    QTest::qWait(20);
    QCOMPARE(form.Label19.text(), QString("Read successfully"));

    // Once enabled, the same field shows its hint.
    form.Check14.setState(CheckField::Ticked);
    // Moving one pixel sideways sends a fresh move over the now enabled field.
    QTest::mouseMove(timeslot, timeslot->rect().center() + QPoint(1, 0));
    QTRY_COMPARE(form.Label19.text(), hoverHint("Text17"));
  }

  void titleTurnsBlueAndUnderlinedUnderThePointer() {
    Form form;
    MainWindow window(form);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* title = window.findChild<QLabel*>("Label20");
    const QColor normalColour = title->palette().color(QPalette::WindowText);
    // Blue is checked only as the hover colour, so the title must start in another colour.
    QVERIFY(normalColour != QColor(0, 0, 255));
    QVERIFY(!title->font().underline());

    QTest::mouseMove(title, title->rect().center());
    // The model's highlight flag and the label's look change together: pure blue and underlined.
    QTRY_VERIFY(form.Label20.isHighlighted());
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(title->font().underline());

    auto* elsewhere = window.findChild<QWidget*>("Text8");
    // Moving the pointer onto another field clears the highlight and restores the starting colour
    // and font.
    QTest::mouseMove(elsewhere, elsewhere->rect().center());
    QTRY_VERIFY(!form.Label20.isHighlighted());
    QCOMPARE(title->palette().color(QPalette::WindowText), normalColour);
    QVERIFY(!title->font().underline());
  }

  // The load's own "Cannot open ..." tells about a file that does not exist, so the dialog takes
  // its name as typed, without a message box of its own. The save dialog asks before replacing.
  void fileDialogsAreSetUpForTheirOperation() {
    QTemporaryDir dir;
    QFileDialog open;
    // The non-native dialog is a Qt widget, so its file name editor can be found and typed into.
    open.setOption(QFileDialog::DontUseNativeDialog);
    setUpSetupFileDialog(open, loadFileRequest(dir.path()), dir.path());
    QCOMPARE(open.windowTitle(), QString("请选择要打开的文件"));
    QCOMPARE(open.nameFilters(), QStringList{"ini文件(*.ini)"});
    QCOMPARE(open.directory().absolutePath(), QDir(dir.path()).absolutePath());
    open.show();
    auto* name = open.findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name);
    name->setText("missing.ini");
    // Return in the name field accepts a name that does not exist, as `missing.ini` does not exist
    // in the new directory.
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(open.result(), int(QDialog::Accepted));
    // The chosen file comes back as an absolute path inside the starting directory.
    QCOMPARE(open.selectedFiles(), QStringList{QDir(dir.path()).absoluteFilePath("missing.ini")});

    QFileDialog save;
    setUpSetupFileDialog(save, saveFileRequest(dir.path()), dir.path());
    QCOMPARE(save.acceptMode(), QFileDialog::AcceptSave);
    // The save dialog keeps the overwrite question turned on.
    QVERIFY(!save.testOption(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(save.windowTitle(), QString("Save"));
  }
};

// QTEST_MAIN builds the application object and runs every private slot in order; the moc include
// supplies the meta-object for the class defined in this file.
QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
