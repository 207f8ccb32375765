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
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "form/form.h"
#include "form/hover_hints.h"
#include "transfer/setup_file_operations.h"
#include "ui/binders.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"

using namespace trakon6;

namespace {

// The class a field's widget must have, and whether an editable list is wanted.
const char* widgetClassOf(const Field& field) {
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
  return "";
}

QStringList itemsOf(const QComboBox* combo) {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

QString withBreaks(QString text) {
  return text.replace("\r\n", "\n");
}

// Compares what a field's widget shows with the field; empty when they agree.
QString mismatch(const Field& field, QWidget* root) {
  const QString& name = field.name();
  const auto differs = [&](const QString& what, const QVariant& shown, const QVariant& model) {
    return QString("%1 %2: widget %3, field %4")
        .arg(name, what, shown.toString(), model.toString());
  };
  if (field.kind() == FieldKind::OptionGroup) {
    const auto& group = static_cast<const OptionGroupField&>(field);
    for (int i = 0; i < group.count(); ++i) {
      auto* button = root->findChild<QRadioButton*>(name + "_" + QString::number(i));
      if (button->text() != group.buttonCaption(i))
        return differs("caption", button->text(), group.buttonCaption(i));
      if (button->isChecked() != group.isSelected(i))
        return differs("checked " + QString::number(i), button->isChecked(), group.isSelected(i));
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
      if (itemsOf(combo) != list.items()) return differs("items", itemsOf(combo), list.items());
      if (combo->currentText() != list.text())
        return differs("text", combo->currentText(), list.text());
      break;
    }
    case FieldKind::FixedList: {
      const auto& list = static_cast<const FixedListField&>(field);
      auto* combo = qobject_cast<QComboBox*>(widget);
      if (itemsOf(combo) != list.items()) return differs("items", itemsOf(combo), list.items());
      const int index = list.text().isEmpty() ? -1 : int(list.items().indexOf(list.text()));
      if (combo->currentIndex() != index) return differs("index", combo->currentIndex(), index);
      break;
    }
    case FieldKind::Check: {
      const auto& check = static_cast<const CheckField&>(field);
      const int shown = qobject_cast<QCheckBox*>(widget)->checkState();
      const int expected = check.state() == CheckField::Grayed   ? Qt::PartiallyChecked
                           : check.state() == CheckField::Ticked ? Qt::Checked
                                                                 : Qt::Unchecked;
      if (shown != expected) return differs("state", shown, expected);
      break;
    }
    case FieldKind::Slider: {
      const auto& slider = static_cast<const SliderField&>(field);
      auto* widgetSlider = qobject_cast<QSlider*>(widget);
      if (widgetSlider->minimum() != slider.minimum() ||
          widgetSlider->maximum() != slider.maximum())
        return differs("maximum", widgetSlider->maximum(), slider.maximum());
      if (widgetSlider->value() != slider.sliderValue())
        return differs("value", widgetSlider->value(), slider.sliderValue());
      break;
    }
    case FieldKind::Label: {
      const auto& caption = static_cast<const CaptionField&>(field);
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
    case FieldKind::OptionGroup:
      break;
  }
  return {};
}

// Every field whose widget shows something else, one line each; empty when all agree.
QString mismatches(const Form& form, QWidget* root) {
  QStringList found;
  for (const Field* field : form.fields())
    if (const QString m = mismatch(*field, root); !m.isEmpty()) found << m;
  return found.join("\n");
}

// Positions of the design are in twips, 15 to the pixel.
QRect twips(int left, int top, int width, int height) {
  return QRect(qRound(left / 15.0), qRound(top / 15.0), qRound(width / 15.0),
               qRound(height / 15.0));
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void everyFieldHasAWidgetOfItsNameAndKind() {
    Form form;
    MainWindow window(form);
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
      if (auto* combo = qobject_cast<QComboBox*>(widget))
        QCOMPARE(combo->isEditable(), field->kind() == FieldKind::EditableList);
    }
  }

  void bindingReportsFieldsWithoutWidgets() {
    Form form;
    QWidget empty;
    const QStringList missing = bindAll(form, &empty);
    QCOMPARE(missing.size(), qsizetype(form.fields().size()));
    QVERIFY(missing.contains("Text1"));
    QVERIFY(missing.contains("Option2"));
  }

  void widgetsShowTheStartState() {
    Form form;
    MainWindow window(form);
    QCOMPARE(mismatches(form, &window), QString());

    // Program text is not cut to the typed limit.
    QCOMPARE(window.findChild<QLineEdit*>("Text5")->text(), QString("----"));
    QCOMPARE(window.findChild<QLineEdit*>("Text17")->text(), QString("--"));
    QCOMPARE(window.findChild<QLineEdit*>("Text20")->text(), QString("14580"));
    QVERIFY(!window.findChild<QLineEdit*>("Text5")->isEnabled());
    QVERIFY(!window.findChild<QPushButton*>("Command2")->isEnabled());
    QVERIFY(!window.findChild<QLabel*>("Label21")->isEnabled());
    QCOMPARE(window.findChild<QLabel*>("Label20")->text(), QString(" Trakon6 APRS Tracker"));
    QCOMPARE(window.findChild<QComboBox*>("Combo8")->currentIndex(), -1);
    QCOMPARE(window.findChild<QComboBox*>("Combo6")->count(), 91);
    QCOMPARE(window.findChild<QTabWidget*>("SSTab1")->currentIndex(), 0);
  }

  void modelChangesShowInTheWidgets() {
    Form form;
    MainWindow window(form);
    form.Text4.setText("ABCDEF");  // longer than its typed limit of 1
    form.Combo1.setText("WIDE1-1 WIDE2-1");
    form.Combo8.setText("WIDE2");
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
    QVERIFY(!window.findChild<QRadioButton*>("Option2_2")->isChecked());
  }

  void windowHasItsDesignedCaptionSizeAndFrames_data() {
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
    QTest::newRow("Exit") << "Command3" << twips(6600, 7920, 735, 300);
    // On the window itself.
    QTest::newRow("tabs") << "SSTab1" << twips(0, 0, 7455, 8655);
    QTest::newRow("traffic display") << "TxtDisp" << twips(7680, 240, 3015, 8175);
  }
  void windowHasItsDesignedCaptionSizeAndFrames() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    Form form;
    MainWindow window(form);
    QCOMPARE(window.windowTitle(), QString("Veltrona Trakon6 APRS Tracker"));
    QCOMPARE(window.size(), QSize(496, 577));
    QCOMPARE(window.findChild<QWidget*>(name)->geometry(), geometry);
    QCOMPARE(window.findChild<QLabel*>("Label19")->size(), twips(0, 0, 7125, 555).size());
  }

  void controlsNeitherOverlapNorStickOutOfTheirFrames() {
    Form form;
    MainWindow window(form);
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

  void captionsFitTheirWidgets() {
    Form form;
    MainWindow window(form);
    const auto textWidth = [](const QWidget* widget, const QString& text) {
      return widget->fontMetrics().horizontalAdvance(text);
    };
    for (auto* label : window.findChildren<QLabel*>())
      if (!label->wordWrap())
        QVERIFY2(textWidth(label, label->text()) <= label->contentsRect().width(),
                 qPrintable(label->objectName()));
    for (auto* button : window.findChildren<QPushButton*>())
      QVERIFY2(textWidth(button, button->text()) + 8 <= button->width(),
               qPrintable(button->objectName()));
    // Check boxes and option buttons: the indicator, the gap and the caption.
    for (auto* box : window.findChildren<QAbstractButton*>()) {
      if (qobject_cast<QPushButton*>(box) || box->text().isEmpty()) continue;
      const bool option = qobject_cast<QRadioButton*>(box);
      const QStyle* style = box->style();
      const int drawn = style->pixelMetric(
                            option ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                            nullptr, box) +
                        style->pixelMetric(option ? QStyle::PM_RadioButtonLabelSpacing
                                                  : QStyle::PM_CheckBoxLabelSpacing,
                                           nullptr, box) +
                        textWidth(box, box->text());
      QVERIFY2(drawn <= box->width(), qPrintable(box->objectName()));
    }
    for (auto* combo : window.findChildren<QComboBox*>()) {
      if (combo->objectName() == "CmbCommPort") continue;  // its items come from the machine
      QStyleOptionComboBox option;
      option.initFrom(combo);
      option.editable = combo->isEditable();
      // A line edit keeps a margin of 2 pixels on either side of its text.
      const int room = combo->isEditable()
                           ? combo->lineEdit()->width() - 4
                           : combo->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option,
                                                  QStyle::SC_ComboBoxEditField, combo)
                                 .width();
      for (int i = 0; i < combo->count(); ++i)
        QVERIFY2(textWidth(combo, combo->itemText(i)) <= room,
                 qPrintable(combo->objectName() + " " + combo->itemText(i)));
    }
  }

  void trafficDisplayLiesRightOfTheDesignedClientArea() {
    Form form;
    MainWindow window(form);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* display = window.findChild<QPlainTextEdit*>("TxtDisp");
    QVERIFY(display->visibleRegion().isEmpty());

    window.resize(730, 577);
    QTRY_COMPARE(window.width(), 730);
    QVERIFY(!display->visibleRegion().isEmpty());
    QVERIFY(window.centralWidget()->rect().contains(display->geometry()));
  }

  void passcodeIsMaskedWhileNotEdited() {
    Form form;
    MainWindow window(form);
    QCOMPARE(window.findChild<QLineEdit*>("Text25")->echoMode(), QLineEdit::PasswordEchoOnEdit);
    QCOMPARE(window.findChild<QLineEdit*>("Text27")->echoMode(), QLineEdit::Normal);
  }

  void pointerOverAFieldShowsItsHint_data() {
    QTest::addColumn<QString>("name");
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
    QVERIFY(!timeslot->isEnabled());
    QTest::mouseMove(timeslot, timeslot->rect().center());
    QTest::qWait(20);
    QCOMPARE(form.Label19.text(), QString("Read successfully"));

    // Once enabled, the same field shows its hint.
    form.Check14.setState(CheckField::Ticked);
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
    QVERIFY(normalColour != QColor(0, 0, 255));
    QVERIFY(!title->font().underline());

    QTest::mouseMove(title, title->rect().center());
    QTRY_VERIFY(form.Label20.isHighlighted());
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(title->font().underline());

    auto* elsewhere = window.findChild<QWidget*>("Text8");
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
    open.setOption(QFileDialog::DontUseNativeDialog);
    FileDialogPicker::prepare(open, loadFileRequest(dir.path()));
    QCOMPARE(open.windowTitle(), QString("请选择要打开的文件"));
    QCOMPARE(open.nameFilters(), QStringList{"ini文件(*.ini)"});
    QCOMPARE(open.directory().absolutePath(), QDir(dir.path()).absolutePath());
    open.show();
    auto* name = open.findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name);
    name->setText("missing.ini");
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(open.result(), int(QDialog::Accepted));
    QCOMPARE(open.selectedFiles(), QStringList{QDir(dir.path()).absoluteFilePath("missing.ini")});

    QFileDialog save;
    FileDialogPicker::prepare(save, saveFileRequest(dir.path()));
    QCOMPARE(save.acceptMode(), QFileDialog::AcceptSave);
    QVERIFY(!save.testOption(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(save.windowTitle(), QString("Save"));
  }
};

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
