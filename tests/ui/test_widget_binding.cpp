/*
 * Builds a new Form and a shown MainWindow for every test. It then drives the widgets with
 * simulated keys, mouse clicks, clipboard pastes and drag-and-drop events, and checks the field
 * with the same object name. It also sets fields directly and checks what the widgets show. Text
 * set by the program must reach its widget without coming back as a second change. The text
 * displays update only once the event loop runs.
 */
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QtTest>
#include <memory>

#include "form/form.h"
#include "ui/main_window.h"

using namespace trakon6;

// The user's edits through the widgets reach the fields as the fields' rules want them, and the
// fields' values, whoever sets them, show in the widgets.
class WidgetBindingTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Form> form_;
  // Declared after form_, so when the test object is destroyed, the window, which is bound to the
  // form, goes first.
  std::unique_ptr<MainWindow> window_;

  // A missing object name ends the whole run with qFatal, instead of handing a null pointer to the
  // test.
  template <typename Widget = QWidget>
  Widget* widget(const QString& name) {
    auto* found = window_->findChild<Widget*>(name);
    if (!found) qFatal("no widget %s", qPrintable(name));
    return found;
  }
  QLineEdit* edit(const QString& name) { return widget<QLineEdit>(name); }
  // The cast is unchecked, so the name must belong to a text field of the form.
  TextField& textField(const QString& name) { return *static_cast<TextField*>(form_->find(name)); }

  // Goes through the system clipboard and Ctrl+V, so the box's own paste path runs. This
  // overwrites whatever the clipboard held.
  static void paste(QLineEdit* edit, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  }

  // Clicks a check box or option button on its indicator, where a click always lands.
  static void clickIndicator(QAbstractButton* button) {
    // x = 6 px at half the height falls on the indicator, whatever the width of the caption.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }

 private slots:
  // Each test gets untouched default fields. Waiting for exposure gives the widgets real geometry
  // before keys and mouse clicks are sent.
  void init() {
    form_ = std::make_unique<Form>();
    window_ = std::make_unique<MainWindow>(*form_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  // Same order as in destruction: window before the form it refers to.
  void cleanup() {
    window_.reset();
    form_.reset();
  }

  // Text1 takes six upper-case characters with trailing blanks removed. Text9 takes four digits.
  // Text4 takes one character. Text7 keeps its blanks. Text27 stops at nine characters. Text25
  // takes five digits.
  void typedKeysAreFilteredLimitedAndTrimmed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");

    QTest::newRow("callsign letters become upper case") << "Text1"
                                                        << "bh4x-1"
                                                        << "BH4X-1";
    QTest::newRow("blank at the end of the callsign is removed") << "Text1"
                                                                 << "ab1 "
                                                                 << "AB1";
    QTest::newRow("callsign stops at six characters") << "Text1"
                                                      << "abcdefgh"
                                                      << "ABCDEF";
    QTest::newRow("slow rate drops letters, blank, minus and point") << "Text9"
                                                                     << "a1 -2.x"
                                                                     << "12";
    QTest::newRow("slow rate stops at four digits") << "Text9"
                                                    << "123456"
                                                    << "1234";
    QTest::newRow("overlay takes one character of any kind") << "Text4"
                                                             << "ab"
                                                             << "a";
    QTest::newRow("comment keeps its blanks") << "Text7"
                                              << " a b "
                                              << " a b ";
    QTest::newRow("GPRS callsign in upper case") << "Text27"
                                                 << "bh4xyz-9ab"
                                                 << "BH4XYZ-9A";
    QTest::newRow("passcode takes five digits only") << "Text25"
                                                     << "1a2b34567"
                                                     << "12345";
  }
  // The field, the box and the caret must all agree. The caret must end after the last kept
  // character.
  void typedKeysAreFilteredLimitedAndTrimmed() {
    QFETCH(QString, name);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QLineEdit* box = edit(name);
    box->setFocus();
    QTest::keyClicks(box, keys);
    QCOMPARE(textField(name).text(), expected);
    QCOMPARE(box->text(), expected);
    QCOMPARE(box->cursorPosition(), expected.size());
  }

  // Trace: "123", then Backspace gives "12". Home and Delete remove the "1", leaving "2". End and
  // "9" give "29". This shows the filter lets editing keys through.
  void backspaceAndCursorKeysPassTheDigitFilter() {
    QLineEdit* box = edit("Text9");
    QTest::keyClicks(box, "123");
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, "9");
    QCOMPARE(form_->Text9.text(), QString("29"));
  }

  // The field is filled to its six-character limit by the program. The refused key leaves both the
  // text and the caret unchanged.
  void typingInTheMiddleOfAFullBoxIsRefused() {
    form_->Text1.setText("ABCDEF");
    QLineEdit* box = edit("Text1");
    box->setCursorPosition(2);
    QTest::keyClicks(box, "x");
    QCOMPARE(form_->Text1.text(), QString("ABCDEF"));
    QCOMPARE(box->text(), QString("ABCDEF"));
    QCOMPARE(box->cursorPosition(), 2);
  }

  // The box starts with program text "----", longer than what typing allows. Typing at the end is
  // refused. Backspace gives "---", which is still full, so "1" is refused. After a second
  // Backspace, of "12" only the "1" fits: "--1". The limit is therefore three.
  void programTextPastTheLimitCanBeShortenedButNotLengthened() {
    form_->Text5.setEnabled(true);
    QLineEdit* box = edit("Text5");
    QCOMPARE(box->text(), QString("----"));
    box->setCursorPosition(4);
    QTest::keyClicks(box, "1");
    QCOMPARE(form_->Text5.text(), QString("----"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(form_->Text5.text(), QString("---"));
    QTest::keyClicks(box, "1");
    QCOMPARE(form_->Text5.text(), QString("---"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, "12");
    QCOMPARE(form_->Text5.text(), QString("--1"));
  }

  // Pastes skip the key filters (letters in Text9, lower case in Text1) but are still cut and
  // trimmed. "xyz" pasted at caret 2 into ABCD, with a six-character limit, keeps only "xy".
  void pastesAreCutToTheLimitButNotKeyFiltered_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");

    QTest::newRow("cut to the limit") << "Text9"
                                      << "" << 0 << "1234567"
                                      << "1234";
    QTest::newRow("cut in the middle") << "Text1"
                                       << "ABCD" << 2 << "xyz"
                                       << "ABxyCD";
    QTest::newRow("letters are not filtered") << "Text9"
                                              << "" << 0 << "ab"
                                              << "ab";
    QTest::newRow("blanks around are trimmed") << "Text8"
                                               << "" << 0 << " 12 "
                                               << "12";
    QTest::newRow("lower case stays lower case") << "Text1"
                                                 << "" << 0 << "bh4"
                                                 << "bh4";
  }
  // The caret is placed before pasting, so the cut applies at that point.
  void pastesAreCutToTheLimitButNotKeyFiltered() {
    QFETCH(QString, name);
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(QString, pasted);
    textField(name).setText(before);
    QLineEdit* box = edit(name);
    box->setFocus();
    box->setCursorPosition(caret);
    paste(box, pasted);
    QTEST(textField(name).text(), "expected");
    QTEST(box->text(), "expected");
  }

  // Six digits dropped into Text10 are cut to four, in both the field and the box.
  void dropsAreCutToTheLimit() {
    QLineEdit* box = edit("Text10");
    QMimeData data;
    data.setText("987654");
    // A drop reaches the widget that took the drag's entry.
    const QPoint at(4, box->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(box, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(box, &drop);
    QCOMPARE(form_->Text10.text(), QString("9876"));
    QCOMPARE(box->text(), QString("9876"));
  }

  void maskedPasscodeStaysInStepWhenItEmptiesItself() {
    form_->Text25.setText("12345");
    QLineEdit* box = edit("Text25");
    box->setFocus();
    // A masked box empties itself on the first key of an edit, without reporting an edit; the
    // field must still hold what the box shows.
    QTest::keyClick(box, Qt::Key_Backspace);
    // An empty field here shows the silent clearing reached the field. Without that, the field
    // would still hold 12345.
    QCOMPARE(box->text(), QString());
    QCOMPARE(form_->Text25.text(), QString());
    QTest::keyClicks(box, "678");
    QCOMPARE(box->text(), QString("678"));
    QCOMPARE(form_->Text25.text(), QString("678"));
  }

  // The padded program text shows trimmed, with exactly one change on each side, so the box update
  // does not feed back into the field as an edit.
  void programTextShowsWithoutLoops() {
    QLineEdit* box = edit("Text1");
    QSignalSpy fieldChanges(&form_->Text1, &Field::changed);
    QSignalSpy boxChanges(box, &QLineEdit::textChanged);
    form_->Text1.setText("  BH4XYZ");  // the interpreter pads callsigns with blanks
    QCOMPARE(box->text(), QString("BH4XYZ"));
    QCOMPARE(fieldChanges.size(), 1);
    QCOMPARE(boxChanges.size(), 1);

    // One real edit afterwards must add exactly one field change.
    box->end(false);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(form_->Text1.text(), QString("BH4XY"));
    QCOMPARE(fieldChanges.size(), 2);
  }

  // Combo1 is an editable list of four items.
  void editableListsTakeTypedAndPickedText() {
    auto* path = widget<QComboBox>("Combo1");
    QCOMPARE(path->count(), 4);
    // The path lists have the upper-case key filter; typed text is no item and stays as typed.
    path->setFocus();
    QTest::keyClicks(path, "non");
    QCOMPARE(form_->Combo1.text(), QString("NON"));
    QCOMPARE(path->currentText(), QString("NON"));
    QVERIFY(form_->Combo9.isEnabled());  // "NON" is not the empty marker

    // Picking an entry sets the text; the rules see it.
    path->lineEdit()->clear();
    QCOMPARE(form_->Combo1.text(), QString());
    // Down from an empty edit picks the first item, "Non". Unlike "NON", this disables Combo9.
    QTest::keyClick(path, Qt::Key_Down);
    QCOMPARE(form_->Combo1.text(), QString("Non"));
    QVERIFY(!form_->Combo9.isEnabled());
    QCOMPARE(path->count(), 4);  // nothing typed was added to the list

    // Blanks typed around a path are trimmed away.
    path->lineEdit()->clear();
    QTest::keyClicks(path->lineEdit(), " wide2 ");
    QCOMPARE(form_->Combo1.text(), QString("WIDE2"));
    QCOMPARE(path->currentText(), QString("WIDE2"));

    // The program's text shows whether it is an item or not.
    form_->Combo1.setText("WIDE1-1 WIDE2-1");
    // Text that is no item shows with no selected index (-1). A matching text selects its item,
    // here the fourth.
    QCOMPARE(path->currentText(), QString("WIDE1-1 WIDE2-1"));
    QCOMPARE(path->currentIndex(), -1);
    form_->Combo1.setText("TEMP1");
    QCOMPARE(path->currentIndex(), 3);
  }

  // The port text is set before any item exists. The items added later do not replace it, and a
  // description becomes the item's tooltip. An item added without one has no description.
  void portsAddedLaterJoinTheListWithTheirDescription() {
    auto* ports = widget<QComboBox>("CmbCommPort");
    form_->CmbCommPort.setText("COM7");
    form_->CmbCommPort.addItem("COM1", "/dev/ttyS0 (built-in)");
    form_->CmbCommPort.addItem("COM3");
    QCOMPARE(ports->count(), 2);
    QCOMPARE(ports->itemText(0), QString("COM1"));
    QCOMPARE(ports->itemData(0, Qt::ToolTipRole).toString(), QString("/dev/ttyS0 (built-in)"));
    QCOMPARE(ports->itemText(1), QString("COM3"));
    QCOMPARE(ports->currentText(), QString("COM7"));
    QCOMPARE(form_->CmbCommPort.text(), QString("COM7"));
  }

  // The alias list is not editable and starts with no item selected.
  void fixedListsShowOnlyTheFieldsItem() {
    form_->Check2.setState(CheckField::Ticked);  // enables the alias list
    auto* alias = widget<QComboBox>("Combo8");
    QVERIFY(alias->isEnabled());
    QCOMPARE(alias->currentIndex(), -1);
    QTest::keyClick(alias, Qt::Key_Down);
    QCOMPARE(form_->Combo8.text(), QString("Non"));
    QTest::keyClick(alias, Qt::Key_Down);
    QCOMPARE(form_->Combo8.text(), QString("WIDE1"));

    // Text that is no item is refused (false), and the list keeps showing its last item.
    QVERIFY(!form_->Combo8.setText("WIDE9"));
    QCOMPARE(alias->currentText(), QString("WIDE1"));
    form_->Combo8.setText("WIDE1+WIDE2+WIDE3");
    QCOMPARE(alias->currentIndex(), 5);
  }

  // Grayed is set only by the program. A click from grayed clears the box rather than ticking it.
  // The five changes are: tick, grayed, clear, tick, clear.
  void checkBoxClicksOnlyTickAndClear() {
    auto* box = widget<QCheckBox>("Check2");
    QSignalSpy changes(&form_->Check2, &Field::changed);
    clickIndicator(box);
    QCOMPARE(form_->Check2.state(), int(CheckField::Ticked));
    QCOMPARE(box->checkState(), Qt::Checked);
    QVERIFY(form_->Combo8.isEnabled());

    form_->Check2.setState(CheckField::Grayed);  // as the firmware version line does
    QCOMPARE(box->checkState(), Qt::PartiallyChecked);
    QVERIFY(!widget("Combo8")->isEnabled());

    clickIndicator(box);
    QCOMPARE(form_->Check2.state(), int(CheckField::Clear));
    QCOMPARE(box->checkState(), Qt::Unchecked);
    clickIndicator(box);
    QCOMPARE(form_->Check2.state(), int(CheckField::Ticked));
    QCOMPARE(box->checkState(), Qt::Checked);
    clickIndicator(box);
    QCOMPARE(form_->Check2.state(), int(CheckField::Clear));
    QCOMPARE(changes.size(), 5);
  }

  // All three options start unselected, which an exclusive Qt button group alone would not allow.
  void optionGroupCanShowNoneSelected() {
    auto* kiss = widget<QRadioButton>("Option2_0");
    auto* waypoint = widget<QRadioButton>("Option2_1");
    auto* ui = widget<QRadioButton>("Option2_2");
    QVERIFY(!kiss->isChecked() && !waypoint->isChecked() && !ui->isChecked());

    clickIndicator(waypoint);
    QCOMPARE(form_->Option2.selectedIndex(), 1);
    clickIndicator(ui);
    QCOMPARE(form_->Option2.selectedIndex(), 2);
    QVERIFY(!waypoint->isChecked() && ui->isChecked());

    // Deselecting the selected option leaves the group with nothing checked.
    form_->Option2.setSelected(2, false);
    QVERIFY(!kiss->isChecked() && !waypoint->isChecked() && !ui->isChecked());
    form_->Option2.setSelected(0, true);
    QVERIFY(kiss->isChecked() && !ui->isChecked());

    // The program's choice also shows on the disabled power options.
    form_->Option1.setSelected(1, true);
    QVERIFY(widget<QRadioButton>("Option1_1")->isChecked());
    QVERIFY(!widget<QRadioButton>("Option1_1")->isEnabled());
  }

  // Slider2 refuses 0 and stays at 1. On Slider3, Left steps from 8 to 7, and End goes back to 8,
  // its maximum.
  void slidersFollowTheFieldAndTheUser() {
    auto* squelch = widget<QSlider>("Slider3");
    auto* transmit = widget<QSlider>("Slider2");
    QCOMPARE(transmit->value(), 1);
    QVERIFY(!form_->Slider2.setSliderValue(0));
    QCOMPARE(transmit->value(), 1);
    form_->Slider3.setSliderValue(8);
    QCOMPARE(squelch->value(), 8);
    QTest::keyClick(squelch, Qt::Key_Left);
    QCOMPARE(form_->Slider3.sliderValue(), 7);
    QTest::keyClick(squelch, Qt::Key_End);
    QCOMPARE(form_->Slider3.sliderValue(), 8);
  }

  // Only the user's click and the later setCurrentIndex count as changes: two in all.
  void tabsFollowTheFieldAndTheUser() {
    auto* tabs = widget<QTabWidget>("SSTab1");
    QSignalSpy changes(&form_->SSTab1, &Field::changed);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    QCOMPARE(form_->SSTab1.currentIndex(), 1);
    QCOMPARE(changes.size(), 1);

    // While a switch runs, the tab that was left cannot be chosen.
    form_->SSTab1.setTabSelectable(0, false);
    QVERIFY(!tabs->isTabEnabled(0));
    // A click on the disabled tab changes neither the field nor the widget.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(0).center());
    QCOMPARE(form_->SSTab1.currentIndex(), 1);
    QCOMPARE(tabs->currentIndex(), 1);
    form_->SSTab1.setTabSelectable(0, true);
    form_->SSTab1.setCurrentIndex(0);
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(changes.size(), 2);
  }

  // Command2 starts disabled, so a click on it must not reach its field.
  void buttonsShowTheirCaptionAndPressTheirField() {
    auto* read = widget<QPushButton>("Command1");
    QSignalSpy clicks(&form_->Command1, &CaptionField::clicked);
    QTest::mouseClick(read, Qt::LeftButton);
    QCOMPARE(clicks.size(), 1);
    form_->Command1.setText("Stop");
    QCOMPARE(read->text(), QString("Stop"));

    QSignalSpy writes(&form_->Command2, &CaptionField::clicked);
    QTest::mouseClick(widget<QPushButton>("Command2"), Qt::LeftButton);  // disabled
    QCOMPARE(writes.size(), 0);
  }

  // Sixty setText calls before the event loop runs leave the display empty. After processEvents it
  // shows the final text, with each CR LF as one line break.
  void displaysKeepTheNewestTextInView() {
    auto* display = widget<QPlainTextEdit>("Text24");
    QVERIFY(display->isReadOnly());
    QString text;
    for (int i = 0; i < 60; ++i) {
      text += QString("+CIPSCONT: line %1\r\n").arg(i);
      form_->Text24.setText(text);
    }
    // A display shows what its field gained or became once the event loop runs, in one step.
    QCOMPARE(display->toPlainText(), QString());
    QCoreApplication::processEvents();
    QCOMPARE(display->toPlainText(), QString(text).replace("\r\n", "\n"));
    // A document counts one character more than its text, so characterCount() - 1 is the very end.
    // The view must also be scrolled to the bottom.
    QCOMPARE(display->textCursor().position(), display->document()->characterCount() - 1);
    QVERIFY(display->verticalScrollBar()->maximum() > 0);
    QCOMPARE(display->verticalScrollBar()->value(), display->verticalScrollBar()->maximum());

    // Text appended to a display is added at its end; nothing shown is replaced. A CR LF that
    // comes as two pieces, as the GPRS echo gives it byte by byte, is one line break.
    auto* traffic = widget<QPlainTextEdit>("TxtDisp");
    form_->TxtDisp.setText("setup.ini\r\n\r\n");
    QCoreApplication::processEvents();
    QSignalSpy edits(traffic->document(), &QTextDocument::contentsChange);
    form_->TxtDisp.append("[Pelvar]\r\n");
    form_->TxtDisp.append("01=NOCALL9\r\n");
    QCoreApplication::processEvents();
    QCOMPARE(traffic->toPlainText(), QString("setup.ini\n\n[Pelvar]\n01=NOCALL9\n"));
    QVERIFY(!edits.isEmpty());
    // Argument 1 of contentsChange is the number of characters removed; zero in every edit means
    // appends only add.
    for (const QList<QVariant>& edit : edits) QCOMPARE(edit.at(1).toInt(), 0);  // none removed
    form_->Text24.setText(QString());
    QCoreApplication::processEvents();
    // Feeds CR and LF as separate appends, each shown before the next, yet each pair must become a
    // single line break.
    for (const QChar c : QString("AT\r\nOK\r\n")) {
      form_->Text24.append(c);
      QCoreApplication::processEvents();
    }
    QCOMPARE(display->toPlainText(), QString("AT\nOK\n"));

    // A text that is not a continuation replaces the whole display.
    form_->TxtDisp.setText("first");
    form_->TxtDisp.setText("first\r\n01=X");
    form_->TxtDisp.setText("second");
    QCoreApplication::processEvents();
    QCOMPARE(widget<QPlainTextEdit>("TxtDisp")->toPlainText(), QString("second"));
  }
};

// Creates the full QApplication that the shown windows, the clipboard and mouse clicks need.
QTEST_MAIN(WidgetBindingTest)
#include "test_widget_binding.moc"
