// Value semantics of each field kind: what a setter accepts or refuses, what the field then
// holds, and that `changed` and `enabledChanged` come only when something really changes.

#include <QSignalSpy>
#include <QtTest>

#include "form/form.h"

using namespace trakon6;

namespace {

template <typename Kind>
Kind* fieldNamed(Form& form, const QString& name) {
  // dynamic_cast yields null when the name is missing or the field is of another kind, which the
  // tests then fail with QVERIFY.
  return dynamic_cast<Kind*>(form.find(name));
}

QString withNul(const QString& before, const QString& after) {
  // QChar(0) becomes an ordinary character of the QString, so the text keeps its embedded NUL.
  return before + QChar(0) + after;
}

}  // namespace

class FieldKindsTest : public QObject {
  Q_OBJECT
 private slots:
  // Text fields take any text the program sets and are not cut to the typed limit; Text1 takes ten
  // letters. Trimming removes only spaces at either end; tabs, CR, LF and NUL count as text, so "
  // AB\r\n" loses just its leading space. Text7 does not trim. The editable lists Combo5, Combo17
  // and Combo6 take any text. changes is the expected count of changed signals.
  void textFieldKeepsProgramTextAndTrimsOnlyBlanks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("changes");

    QTest::newRow("typed limit does not cut program text") << "Text1"
                                                           << ""
                                                           << "ABCDEFGHIJ"
                                                           << "ABCDEFGHIJ" << 1;
    QTest::newRow("CTCSS placeholder replaced by a longer text") << "Text5"
                                                                 << "----"
                                                                 << "88.5 Hz"
                                                                 << "88.5 Hz" << 1;
    QTest::newRow("leading and trailing blanks removed") << "Text1"
                                                         << ""
                                                         << "  AB1  "
                                                         << "AB1" << 1;
    QTest::newRow("inner blanks stay") << "Text1"
                                       << ""
                                       << " A B "
                                       << "A B" << 1;
    // A text other than the shown one is a change, so the reactions run (one of them trims
    // the text back); only the very same text changes nothing.
    QTest::newRow("blank added to the same text is a change that trimming undoes") << "Text1"
                                                                                   << "AB"
                                                                                   << "AB "
                                                                                   << "AB" << 1;
    QTest::newRow("blanks only become empty") << "Text1"
                                              << "AB"
                                              << "   "
                                              << "" << 1;
    QTest::newRow("tabs stay") << "Text1"
                               << ""
                               << "\tAB\t"
                               << "\tAB\t" << 1;
    QTest::newRow("line ends stay") << "Text1"
                                    << ""
                                    << " AB\r\n"
                                    << "AB\r\n"
                                    << 1;
    QTest::newRow("NUL stays") << "Text1"
                               << "" << withNul(" AB", " ") << withNul("AB", "") << 1;
    QTest::newRow("field without trimming keeps blanks") << "Text7"
                                                         << ""
                                                         << " Hi there "
                                                         << " Hi there " << 1;
    QTest::newRow("same text changes nothing") << "Text7"
                                               << "X"
                                               << "X"
                                               << "X" << 0;
    QTest::newRow("editable list takes a text that is no item") << "Combo5"
                                                                << ""
                                                                << "15"
                                                                << "15" << 1;
    QTest::newRow("editable list takes 0") << "Combo17"
                                           << ""
                                           << "0"
                                           << "0" << 1;
    QTest::newRow("editable list back to empty") << "Combo6"
                                                 << "-45"
                                                 << ""
                                                 << "" << 1;
  }
  void textFieldKeepsProgramTextAndTrimsOnlyBlanks() {
    QFETCH(QString, name);
    QFETCH(QString, before);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(int, changes);

    Form form;
    auto* field = fieldNamed<TextField>(form, name);
    QVERIFY(field);
    // The spy is created after the starting text is set, so only the change under test is counted.
    field->setText(before);
    QCOMPARE(field->text(), before);
    QSignalSpy spy(field, &Field::changed);

    // setText returns true in every row, even when trimming leaves an empty text, and value()
    // always mirrors text().
    QVERIFY(field->setText(text));
    QCOMPARE(field->text(), expected);
    QCOMPARE(field->value().toString(), expected);
    QCOMPARE(spy.count(), changes);
  }

  // The typed limit is separate from the starting text: Text5 limits typing to 3 characters yet
  // starts with the four-character "----".
  void textFieldReportsItsTypedLimit() {
    Form form;
    QCOMPARE(form.Text5.typedLimit(), 3);
    QCOMPARE(form.Text5.text(), QString("----"));
    QCOMPARE(form.Text17.typedLimit(), 2);
    QCOMPARE(form.Text17.text(), QString("--"));
  }

  // A fixed list accepts only an exact item; case, a trailing blank and leading zeros all matter.
  // On Combo16, "05" is accepted while "5" and "00" are refused. A refused text returns false,
  // keeps the old selection and emits nothing. An empty text never clears the selection, and
  // re-selecting the current item is accepted without a change.
  void fixedListRefusesTextsThatAreNoItem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("changes");

    QTest::newRow("no item, nothing selected") << "Combo7"
                                               << ""
                                               << "x" << false << "" << 0;
    QTest::newRow("empty, nothing selected") << "Combo7"
                                             << ""
                                             << "" << false << "" << 0;
    QTest::newRow("item selected") << "Combo7"
                                   << ""
                                   << "/" << true << "/" << 1;
    QTest::newRow("other item") << "Combo7"
                                << "/"
                                << "\\" << true << "\\" << 1;
    QTest::newRow("empty keeps the selection") << "Combo7"
                                               << "/"
                                               << "" << false << "/" << 0;
    QTest::newRow("no item keeps the selection") << "Combo7"
                                                 << "/"
                                                 << "|" << false << "/" << 0;
    QTest::newRow("same item again") << "Combo7"
                                     << "/"
                                     << "/" << true << "/" << 0;
    QTest::newRow("PTT delay without unit") << "Combo2"
                                            << "120ms"
                                            << "60" << false << "120ms" << 0;
    QTest::newRow("PTT delay") << "Combo2"
                               << "120ms"
                               << "1000ms" << true << "1000ms" << 1;
    QTest::newRow("alias Non") << "Combo8"
                               << ""
                               << "Non" << true << "Non" << 1;
    QTest::newRow("alias case differs") << "Combo8"
                                        << "Non"
                                        << "NON" << false << "Non" << 0;
    QTest::newRow("alias with a blank") << "Combo8"
                                        << "Non"
                                        << "WIDE1 " << false << "Non" << 0;
    QTest::newRow("MIC-E status") << "Combo14"
                                  << ""
                                  << "Emergency" << true << "Emergency" << 1;
    QTest::newRow("MIC-E status case differs") << "Combo14"
                                               << "Special"
                                               << "special" << false << "Special" << 0;
    QTest::newRow("backlight 05") << "Combo16"
                                  << "ON"
                                  << "05" << true << "05" << 1;
    QTest::newRow("backlight 5") << "Combo16"
                                 << "ON"
                                 << "5" << false << "ON" << 0;
    QTest::newRow("backlight 00") << "Combo16"
                                  << "90"
                                  << "00" << false << "90" << 0;
  }
  void fixedListRefusesTextsThatAreNoItem() {
    QFETCH(QString, name);
    QFETCH(QString, before);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, expected);
    QFETCH(int, changes);

    Form form;
    auto* field = fieldNamed<FixedListField>(form, name);
    QVERIFY(field);
    // The starting text is applied only when it is non-empty, since a fixed list refuses an empty
    // text.
    if (!before.isEmpty()) QVERIFY(field->setText(before));
    QSignalSpy spy(field, &Field::changed);

    QCOMPARE(field->setText(text), accepted);
    QCOMPARE(field->text(), expected);
    QCOMPARE(spy.count(), changes);
  }

  // 0 is cleared, 1 ticked and 2 grayed. Grayed does not count as ticked, and any other state is
  // refused, leaving the old one in place.
  void checkBoxTakesZeroOneOrTwo_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<int>("changes");

    QTest::newRow("clear to clear") << 0 << 0 << true << 0 << false << 0;
    QTest::newRow("clear to ticked") << 0 << 1 << true << 1 << true << 1;
    QTest::newRow("clear to grayed, not ticked") << 0 << 2 << true << 2 << false << 1;
    QTest::newRow("grayed to ticked") << 2 << 1 << true << 1 << true << 1;
    QTest::newRow("ticked to clear") << 1 << 0 << true << 0 << false << 1;
    QTest::newRow("-1 refused") << 1 << -1 << false << 1 << true << 0;
    QTest::newRow("3 refused") << 2 << 3 << false << 2 << false << 0;
  }
  void checkBoxTakesZeroOneOrTwo() {
    QFETCH(int, before);
    QFETCH(int, state);
    QFETCH(bool, accepted);
    QFETCH(int, expected);
    QFETCH(bool, ticked);
    QFETCH(int, changes);

    Form form;
    QVERIFY(form.Check3.setState(before));
    QSignalSpy spy(&form.Check3, &Field::changed);

    QCOMPARE(form.Check3.setState(state), accepted);
    QCOMPARE(form.Check3.state(), expected);
    // value() is the state as an int, the same number state() returns.
    QCOMPARE(form.Check3.value().toInt(), expected);
    QCOMPARE(form.Check3.isTicked(), ticked);
    QCOMPARE(spy.count(), changes);
  }

  // before is -1 for no selection. Clearing an option that is not selected is accepted but changes
  // nothing. Indexes 0 to 2 are accepted and 3 is past the end, so out-of-range indexes are
  // refused whether they select or clear.
  void optionGroupHoldsAtMostOneSelection_data() {
    QTest::addColumn<int>("before");  // selected index, -1 for none
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("select");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("changes");

    QTest::newRow("select from none") << -1 << 1 << true << true << 1 << 1;
    QTest::newRow("select clears the other") << 0 << 2 << true << true << 2 << 1;
    QTest::newRow("select the selected one") << 2 << 2 << true << true << 2 << 0;
    QTest::newRow("clear the selected leaves none") << 2 << 2 << false << true << -1 << 1;
    QTest::newRow("clear an unselected one") << 2 << 0 << false << true << 2 << 0;
    QTest::newRow("clear with none selected") << -1 << 0 << false << true << -1 << 0;
    QTest::newRow("index past the end refused") << 1 << 3 << true << false << 1 << 0;
    QTest::newRow("negative index refused") << 1 << -1 << true << false << 1 << 0;
    QTest::newRow("clearing past the end refused") << 1 << 3 << false << false << 1 << 0;
  }
  void optionGroupHoldsAtMostOneSelection() {
    QFETCH(int, before);
    QFETCH(int, index);
    QFETCH(bool, select);
    QFETCH(bool, accepted);
    QFETCH(int, expected);
    QFETCH(int, changes);

    Form form;
    OptionGroupField& group = form.Option2;
    // Option2 starts with nothing selected, so rows with -1 need no setup.
    QCOMPARE(group.selectedIndex(), -1);
    if (before >= 0) QVERIFY(group.setSelected(before, true));
    QSignalSpy spy(&group, &Field::changed);

    QCOMPARE(group.setSelected(index, select), accepted);
    QCOMPARE(group.selectedIndex(), expected);
    QCOMPARE(group.value().toInt(), expected);
    // Every option's isSelected must match selectedIndex, so at most one option is ever selected.
    for (int i = 0; i < group.count(); ++i) QCOMPARE(group.isSelected(i), i == expected);
    QCOMPARE(spy.count(), changes);
  }

  // Slider2 accepts 1 to 6 and Slider3 accepts 0 to 8. Slider1 refuses 0 and 10 and accepts 9. A
  // refusal returns false and keeps the value; setting the current value is accepted without a
  // change.
  void sliderRefusesValuesOutsideItsRange_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("changes");

    QTest::newRow("Tx volume 0") << "Slider2" << 4 << 0 << false << 4 << 0;
    QTest::newRow("Tx volume 7") << "Slider2" << 4 << 7 << false << 4 << 0;
    QTest::newRow("Tx volume 6") << "Slider2" << 4 << 6 << true << 6 << 1;
    QTest::newRow("Tx volume 1") << "Slider2" << 4 << 1 << true << 1 << 1;
    QTest::newRow("Rx volume 0") << "Slider1" << 8 << 0 << false << 8 << 0;
    QTest::newRow("Rx volume 10") << "Slider1" << 8 << 10 << false << 8 << 0;
    QTest::newRow("Rx volume 9") << "Slider1" << 8 << 9 << true << 9 << 1;
    QTest::newRow("squelch 9") << "Slider3" << 1 << 9 << false << 1 << 0;
    QTest::newRow("squelch -1") << "Slider3" << 1 << -1 << false << 1 << 0;
    QTest::newRow("squelch 0") << "Slider3" << 1 << 0 << true << 0 << 1;
    QTest::newRow("squelch 8") << "Slider3" << 1 << 8 << true << 8 << 1;
    QTest::newRow("same value") << "Slider3" << 5 << 5 << true << 5 << 0;
  }
  void sliderRefusesValuesOutsideItsRange() {
    QFETCH(QString, name);
    QFETCH(int, before);
    QFETCH(int, value);
    QFETCH(bool, accepted);
    QFETCH(int, expected);
    QFETCH(int, changes);

    Form form;
    auto* slider = fieldNamed<SliderField>(form, name);
    QVERIFY(slider);
    QVERIFY(slider->setSliderValue(before));
    QSignalSpy spy(slider, &Field::changed);

    QCOMPARE(slider->setSliderValue(value), accepted);
    QCOMPARE(slider->sliderValue(), expected);
    QCOMPARE(slider->value().toInt(), expected);
    QCOMPARE(spy.count(), changes);
  }

  // A click emits clicked only while the button is enabled. After Command1 is disabled its click
  // is ignored, so the read count stays at 1.
  void buttonReportsClicksOnlyWhileEnabled() {
    Form form;
    QSignalSpy read(&form.Command1, &CaptionField::clicked);
    QSignalSpy write(&form.Command2, &CaptionField::clicked);

    form.Command1.click();
    form.Command2.click();  // "Write Config" starts disabled
    QCOMPARE(read.count(), 1);
    QCOMPARE(write.count(), 0);

    form.Command2.setEnabled(true);
    form.Command2.click();
    form.Command1.setEnabled(false);
    form.Command1.click();
    QCOMPARE(write.count(), 1);
    QCOMPARE(read.count(), 1);
  }

  // Setting the same text twice emits changed only once.
  void captionChangesOnlyOnANewText() {
    Form form;
    QSignalSpy changes(&form.Command1, &Field::changed);
    form.Command1.setText("Stop");
    form.Command1.setText("Stop");
    QCOMPARE(form.Command1.text(), QString("Stop"));
    QCOMPARE(changes.count(), 1);
    // The caption beside the field stays the design's.
    QCOMPARE(form.Command1.caption(), QString("Read Config"));
  }

  // highlightedChanged carries the new state. The repeated true emits nothing, so exactly two
  // signals arrive, true and then false.
  void labelHighlightSignalsOnlyRealChanges() {
    Form form;
    QSignalSpy spy(&form.Label20, &CaptionField::highlightedChanged);
    QVERIFY(!form.Label20.isHighlighted());
    form.Label20.setHighlighted(true);
    form.Label20.setHighlighted(true);
    QVERIFY(form.Label20.isHighlighted());
    form.Label20.setHighlighted(false);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
  }

  // SSTab1 has two tabs and starts on tab 0. setCurrentIndex refuses -1 and 2, and returns true
  // for the tab already current without emitting changed. setTabSelectable emits
  // selectableChanged, with the index and the new flag, only on a real change, and emits nothing
  // for index 2; isTabSelectable reports false for that index.
  void tabsSwitchAndLockWithinTheirCount() {
    Form form;
    TabsField& tabs = form.SSTab1;
    QSignalSpy changes(&tabs, &Field::changed);
    QSignalSpy locks(&tabs, &TabsField::selectableChanged);

    QCOMPARE(tabs.count(), 2);
    QCOMPARE(tabs.currentIndex(), 0);
    QVERIFY(tabs.isTabSelectable(0));
    QVERIFY(tabs.isTabSelectable(1));

    QVERIFY(!tabs.setCurrentIndex(2));
    QVERIFY(!tabs.setCurrentIndex(-1));
    QVERIFY(tabs.setCurrentIndex(1));
    QVERIFY(tabs.setCurrentIndex(1));
    QCOMPARE(tabs.currentIndex(), 1);
    QCOMPARE(changes.count(), 1);

    tabs.setTabSelectable(0, false);
    tabs.setTabSelectable(0, false);
    tabs.setTabSelectable(2, false);
    QVERIFY(!tabs.isTabSelectable(0));
    QVERIFY(tabs.isTabSelectable(1));
    QVERIFY(!tabs.isTabSelectable(2));
    QCOMPARE(locks.count(), 1);
    QCOMPARE(locks.at(0).at(0).toInt(), 0);
    QCOMPARE(locks.at(0).at(1).toBool(), false);
  }

  // One row for each field kind the form has.
  void enabledChangedOnlyOnARealChange_data() {
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"Text1", "Combo5", "Combo8", "Check3", "Option2", "Slider1", "Label19", "SSTab1"})
      QTest::newRow(name) << name;
  }
  // The starting flag is read rather than assumed, since fields of different kinds start enabled
  // or disabled. Setting the current flag emits nothing, and each of the two real flips emits one
  // signal carrying the new flag.
  void enabledChangedOnlyOnARealChange() {
    QFETCH(QString, name);
    Form form;
    Field* field = form.find(name);
    QVERIFY(field);
    const bool start = field->isEnabled();
    QSignalSpy spy(field, &Field::enabledChanged);

    field->setEnabled(start);
    QCOMPARE(spy.count(), 0);
    field->setEnabled(!start);
    field->setEnabled(!start);
    QCOMPARE(field->isEnabled(), !start);
    field->setEnabled(start);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toBool(), !start);
    QCOMPARE(spy.at(1).at(0).toBool(), start);
  }

  // Being disabled only keeps the user out: Combo8, Check7 and Text3 start disabled, yet each one
  // still accepts and holds a value set by the program.
  void disabledFieldStillTakesProgramValues() {
    Form form;
    QVERIFY(!form.Combo8.isEnabled());
    QVERIFY(form.Combo8.setText("WIDE2"));
    QVERIFY(!form.Check7.isEnabled());
    QVERIFY(form.Check7.setState(1));
    QVERIFY(!form.Text3.isEnabled());
    QVERIFY(form.Text3.setText("144.6400"));
    QCOMPARE(form.Combo8.text(), QString("WIDE2"));
    QCOMPARE(form.Check7.state(), 1);
    QCOMPARE(form.Text3.text(), QString("144.6400"));
  }
};

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(FieldKindsTest)
#include "test_field_kinds.moc"
