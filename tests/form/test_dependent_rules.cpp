// The rules by which check boxes and lists enable the fields that depend on them. Before the
// change under test each dependent field is put into the opposite of the expected state, so a
// rule that does not run, or leaves a field out, shows; and every test checks that the rules
// change no value but the controlling field's own.

#include <QSignalSpy>
#include <QtTest>

#include "config/interpreter.h"
#include "form/form.h"

using namespace trakon6;

namespace {

// The value of every field but `except`, in the form's order.
QVariantList valuesExcept(const Form& form, const Field* except) {
  // Before-and-after lists are compared whole, so a rule that alters any other field's value makes
  // them differ.
  QVariantList values;
  for (const Field* field : form.fields())
    if (field != except) values << field->value();
  return values;
}

// The same as above for enabled flags. It is used where a rule must leave every other field's
// enabled state alone.
QList<bool> enabledStatesExcept(const Form& form, const Field* except) {
  QList<bool> states;
  for (const Field* field : form.fields())
    if (field != except) states << field->isEnabled();
  return states;
}

// Puts each of `names` into the opposite of the state it is expected to end in.
void invert(Form& form, const QStringList& names, const QStringList& expectedEnabled) {
  // A name listed in expectedEnabled is disabled and any other name is enabled, so the later check
  // passes only if the rule set each field itself. Every name must be a field of the form, because
  // find's result is used unchecked.
  for (const QString& name : names) form.find(name)->setEnabled(!expectedEnabled.contains(name));
}

// Keeps the order of `names`, so an expected list must be written in that same order.
QStringList enabledAmong(const Form& form, const QStringList& names) {
  QStringList enabled;
  for (const QString& name : names)
    if (form.find(name)->isEnabled()) enabled << name;
  return enabled;
}

// Enters `keys` one by one as the user types them: through the field's key filter, then as a
// change of the whole text.
void type(TextField& field, const QString& keys) {
  // A key filter may turn a key into a null QChar, which adds nothing. Each accepted key calls
  // setText with the whole new text, so trimming and rules run after every key, not once at the
  // end.
  for (QChar key : keys) {
    const QChar entered = field.keyFilter() ? field.keyFilter()(key) : key;
    if (!entered.isNull()) field.setText(field.text() + entered);
  }
}

// The eight fields whose enabled state the Check6 rule sets.
const QStringList kVirtualGpsFields = {"Text2",  "Text4",  "Text6",  "Text10",
                                       "Combo3", "Check1", "Check5", "Combo7"};
// The fields a Smart transmit mode enables; Text10 always takes the opposite state.
const QStringList kSmartFields = {"Text8",  "Text9",  "Text11", "Text12",
                                  "Text13", "Text14", "Text15"};
// Everything the Path1 rule can enable: Path1's SSID Combo9, Path2 Combo10 and its SSID Combo11,
// and Path3 Combo12 and its SSID Combo13.
const QStringList kPathFields = {"Combo9", "Combo10", "Combo11", "Combo12", "Combo13"};

}  // namespace

class DependentRulesTest : public QObject {
  Q_OBJECT
 private slots:
  // Each row gives a check box, its dependents, a start state and an end state. Only state 1
  // (ticked) enables the dependents; grayed (2) disables them just as cleared (0) does. For
  // example, Check2 going from 1 to 2 disables Combo8.
  void checkBoxEnablesItsDependentsOnlyWhenTicked_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("dependents");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("enabled");

    const QStringList micE = {"Combo14"};
    const QStringList alias = {"Combo8"};
    const QStringList every = {"Label38", "Text16"};
    const QStringList slot = {"Label39", "Text17"};
    QTest::newRow("MIC-E ticked") << "Check1" << micE << 0 << 1 << true;
    QTest::newRow("MIC-E cleared") << "Check1" << micE << 1 << 0 << false;
    QTest::newRow("MIC-E grayed") << "Check1" << micE << 1 << 2 << false;
    QTest::newRow("Digi ticked") << "Check2" << alias << 0 << 1 << true;
    QTest::newRow("Digi grayed disables ALIAS") << "Check2" << alias << 1 << 2 << false;
    QTest::newRow("Digi ticked from grayed") << "Check2" << alias << 2 << 1 << true;
    QTest::newRow("Telemetry ticked") << "Check13" << every << 0 << 1 << true;
    QTest::newRow("Telemetry cleared") << "Check13" << every << 1 << 0 << false;
    QTest::newRow("Telemetry grayed") << "Check13" << every << 1 << 2 << false;
    QTest::newRow("slot ticked") << "Check14" << slot << 0 << 1 << true;
    QTest::newRow("slot cleared") << "Check14" << slot << 1 << 0 << false;
    QTest::newRow("slot grayed") << "Check14" << slot << 1 << 2 << false;
  }
  void checkBoxEnablesItsDependentsOnlyWhenTicked() {
    QFETCH(QString, box);
    QFETCH(QStringList, dependents);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, enabled);

    Form form;
    auto* check = dynamic_cast<CheckField*>(form.find(box));
    QVERIFY(check);
    // setState returns false for a state it refuses, so QVERIFY also proves the row's start state
    // is valid.
    QVERIFY(check->setState(from));
    // Dependents get non-default values here, so a rule that resets them shows up in the value
    // comparison. QVERIFY checks that "Special" and "WIDE2" are items their lists accept.
    form.Text16.setText("10");
    form.Text17.setText("12");
    QVERIFY(form.Combo14.setText("Special"));
    QVERIFY(form.Combo8.setText("WIDE2"));
    // When the rule should enable the dependents, they start disabled; otherwise they start
    // enabled.
    invert(form, dependents, enabled ? dependents : QStringList());
    // The check box itself is left out of the snapshot, since its own value is the one that
    // changes.
    const QVariantList values = valuesExcept(form, check);

    QVERIFY(check->setState(to));
    QCOMPARE(enabledAmong(form, dependents), enabled ? dependents : QStringList());
    QCOMPARE(valuesExcept(form, check), values);
  }

  // Runs Check16 through the transitions 0→1→2→0→2→1→0, including grayed to and from cleared.
  // After each step every other field must keep the value and enabled state the Form was built
  // with.
  void dcdChangesNoOtherField() {
    Form form;
    const QVariantList values = valuesExcept(form, &form.Check16);
    const QList<bool> states = enabledStatesExcept(form, &form.Check16);
    for (int state : {1, 2, 0, 2, 1, 0}) {
      QVERIFY(form.Check16.setState(state));
      QCOMPARE(valuesExcept(form, &form.Check16), values);
      QCOMPARE(enabledStatesExcept(form, &form.Check16), states);
    }
  }

  // Ticking Check6 enables only Text2 and Text10, whatever the mode. Clearing or graying it
  // enables the other six, plus Text10 only when the mode is not "Smart" or "Smart+Manual". Text2
  // stays disabled. Combo14 keeps whatever enabled state it had.
  void virtualGpsExcludesTheSettingsItReplaces_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("micEStatusEnabled");  // must stay as it is
    QTest::addColumn<QStringList>("enabled");     // among the eight fields of the rule

    const QStringList ticked = {"Text2", "Text10"};
    const QStringList clearedSmart = {"Text4", "Text6", "Combo3", "Check1", "Check5", "Combo7"};
    const QStringList cleared = {"Text4",  "Text6",  "Text10", "Combo3",
                                 "Check1", "Check5", "Combo7"};
    QTest::newRow("ticked, Smart") << "Smart" << 1 << true << ticked;
    QTest::newRow("ticked, Manual") << "Manual" << 1 << false << ticked;
    QTest::newRow("cleared, Smart") << "Smart" << 0 << true << clearedSmart;
    QTest::newRow("cleared, Smart+Manual") << "Smart+Manual" << 0 << false << clearedSmart;
    QTest::newRow("cleared, Manual") << "Manual" << 0 << true << cleared;
    QTest::newRow("cleared, Manual+Auto") << "Manual+Auto" << 0 << false << cleared;
    QTest::newRow("cleared, no mode") << "" << 0 << true << cleared;
    QTest::newRow("grayed, Smart") << "Smart" << 2 << false << clearedSmart;
    QTest::newRow("grayed, Auto") << "Auto" << 2 << true << cleared;
  }
  void virtualGpsExcludesTheSettingsItReplaces() {
    QFETCH(QString, mode);
    QFETCH(int, state);
    QFETCH(bool, micEStatusEnabled);
    QFETCH(QStringList, enabled);

    Form form;
    form.Combo3.setText(mode);
    // With Check1 ticked, its own rule would enable Combo14. Setting Combo14's flag afterwards,
    // and expecting it unchanged, shows that the Check6 rule neither touches Combo14 nor re-runs
    // Check1's rule when it enables or disables Check1.
    QVERIFY(form.Check1.setState(1));
    QVERIFY(form.Check5.setState(1));
    QVERIFY(form.Combo14.setText("Priority"));
    // Start from 0 when the row ticks and from 1 otherwise, so setState(state) is always a change.
    QVERIFY(form.Check6.setState(state == 1 ? 0 : 1));
    form.Combo14.setEnabled(micEStatusEnabled);
    invert(form, kVirtualGpsFields, enabled);
    const QVariantList values = valuesExcept(form, &form.Check6);

    QVERIFY(form.Check6.setState(state));
    QCOMPARE(enabledAmong(form, kVirtualGpsFields), enabled);
    QCOMPARE(form.Combo14.isEnabled(), micEStatusEnabled);
    QCOMPARE(valuesExcept(form, &form.Check6), values);
  }

  // The rule runs on every change of the mode's text: picked, typed or set by the program.
  void transmitModeSwitchesBetweenDelayAndSmartBeaconing_data() {
    // A mode is smart only for the exact texts "Smart" and "Smart+Manual": case matters, and so
    // does a trailing blank, which this list keeps. Each row starts from a different mode, so the
    // new text is always a change.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("smart");

    QTest::newRow("Smart") << ""
                           << "Smart" << true;
    QTest::newRow("Smart+Manual") << "Manual"
                                  << "Smart+Manual" << true;
    QTest::newRow("Smart to Smart+Manual") << "Smart"
                                           << "Smart+Manual" << true;
    QTest::newRow("Manual") << "Smart"
                            << "Manual" << false;
    QTest::newRow("Auto") << "Smart"
                          << "Auto" << false;
    QTest::newRow("Manual+Auto") << "Smart+Manual"
                                 << "Manual+Auto" << false;
    QTest::newRow("empty") << "Smart"
                           << "" << false;
    QTest::newRow("upper case is no smart mode") << "Manual"
                                                 << "SMART" << false;
    QTest::newRow("trailing blank is no smart mode") << "Manual"
                                                     << "Smart " << false;
  }
  void transmitModeSwitchesBetweenDelayAndSmartBeaconing() {
    QFETCH(QString, from);
    QFETCH(QString, mode);
    QFETCH(bool, smart);

    Form form;
    form.Combo3.setText(from);
    // Text10 and the Smart fields start opposite to what the row expects. Text9 gets a value, so a
    // rule that resets it would show.
    form.Text10.setEnabled(smart);
    for (const QString& name : kSmartFields) form.find(name)->setEnabled(!smart);
    form.Text9.setText("300");
    const QVariantList values = valuesExcept(form, &form.Combo3);

    form.Combo3.setText(mode);
    // Combo3 keeps the text exactly as given, untrimmed, even when it is no item such as "SMART".
    QCOMPARE(form.Combo3.text(), mode);
    QCOMPARE(form.Text10.isEnabled(), !smart);
    QCOMPARE(enabledAmong(form, kSmartFields), smart ? kSmartFields : QStringList());
    QCOMPARE(valuesExcept(form, &form.Combo3), values);
  }

  // The Path1 rule looks at Combo1's trimmed text. The exact marker "Non", or an empty text,
  // disables all five fields whatever Path2 and Path3 hold. Any other text enables Combo9 and
  // Combo10, then Path2's text decides Combo11 and Combo12, and Path3's text decides Combo13. For
  // example, in "Path3 Non" Path2 is set, which enables four fields, and Path3 is the marker, so
  // Combo13 stays off.
  void path1RuleEnablesTheChainBehindIt_data() {
    QTest::addColumn<QString>("path2");
    QTest::addColumn<QString>("path3");
    QTest::addColumn<QString>("path1");
    QTest::addColumn<QString>("shown");  // Path1's text after the rule
    QTest::addColumn<QStringList>("enabled");

    const QStringList none;
    QTest::newRow("Non disables the rest whatever it holds") << "WIDE2"
                                                             << "WIDE3"
                                                             << "Non"
                                                             << "Non" << none;
    QTest::newRow("empty disables the rest") << "WIDE2"
                                             << "WIDE3"
                                             << ""
                                             << "" << none;
    QTest::newRow("Non between blanks") << "WIDE2"
                                        << "WIDE3"
                                        << " Non "
                                        << "Non" << none;
    QTest::newRow("blanks only") << "WIDE2"
                                 << "WIDE3"
                                 << "   "
                                 << "" << none;
    QTest::newRow("NON counts as set") << ""
                                       << ""
                                       << "NON"
                                       << "NON" << QStringList{"Combo9", "Combo10"};
    QTest::newRow("Path2 Non") << "Non"
                               << "WIDE3"
                               << "WIDE1"
                               << "WIDE1" << QStringList{"Combo9", "Combo10"};
    QTest::newRow("Path2 empty") << ""
                                 << "WIDE3"
                                 << "WIDE1"
                                 << "WIDE1" << QStringList{"Combo9", "Combo10"};
    QTest::newRow("Path3 Non") << "WIDE2"
                               << "Non"
                               << "WIDE1"
                               << "WIDE1" << QStringList{"Combo9", "Combo10", "Combo11", "Combo12"};
    QTest::newRow("all three set") << "WIDE2"
                                   << "WIDE3"
                                   << "WIDE1-1 WIDE2-1"
                                   << "WIDE1-1 WIDE2-1" << kPathFields;
    QTest::newRow("trimmed") << ""
                             << ""
                             << "  TEMP1 "
                             << "TEMP1" << QStringList{"Combo9", "Combo10"};
  }
  void path1RuleEnablesTheChainBehindIt() {
    QFETCH(QString, path2);
    QFETCH(QString, path3);
    QFETCH(QString, path1);
    QFETCH(QString, shown);
    QFETCH(QStringList, enabled);

    Form form;
    form.Combo1.setText("X");  // so that every row's Path1 is a change
    form.Combo10.setText(path2);
    form.Combo12.setText(path3);
    invert(form, kPathFields, enabled);
    const QVariantList values = valuesExcept(form, &form.Combo1);

    form.Combo1.setText(path1);
    // Combo1 shows the trimmed text, so " Non " becomes "Non" and still counts as the marker.
    QCOMPARE(form.Combo1.text(), shown);
    QCOMPARE(enabledAmong(form, kPathFields), enabled);
    QCOMPARE(valuesExcept(form, &form.Combo1), values);
  }

  // The Path2 rule does not look at Path1, and leaves Path1's SSID and Path2 itself alone.
  void path2RuleEnablesTheTailOfTheChain_data() {
    QTest::addColumn<QString>("path1");
    QTest::addColumn<QString>("path3");
    QTest::addColumn<QString>("path2");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("enabled");

    QTest::newRow("set behind an empty Path1")
        << "Non"
        << "WIDE3"
        << "WIDE2"
        << "WIDE2" << QStringList{"Combo11", "Combo12", "Combo13"};
    QTest::newRow("Path3 empty") << "Non"
                                 << ""
                                 << "WIDE2"
                                 << "WIDE2" << QStringList{"Combo11", "Combo12"};
    QTest::newRow("Non") << "WIDE1"
                         << "WIDE3"
                         << "Non"
                         << "Non" << QStringList{"Combo9", "Combo10"};
    QTest::newRow("empty") << "WIDE1"
                           << "WIDE3"
                           << ""
                           << "" << QStringList{"Combo9", "Combo10"};
    QTest::newRow("trimmed") << "WIDE1"
                             << ""
                             << " WIDE2 "
                             << "WIDE2" << QStringList{"Combo9", "Combo10", "Combo11", "Combo12"};
    QTest::newRow("NON counts as set") << "WIDE1"
                                       << "WIDE3"
                                       << "NON"
                                       << "NON" << kPathFields;
  }
  // Combo10 starts as "X", so every row's Path2 text is a change. Setting Combo1 runs the Path1
  // rule once during setup, which alone decides Combo9 and Combo10. Only Combo11 to Combo13 are
  // inverted, since only they belong to the Path2 rule.
  void path2RuleEnablesTheTailOfTheChain() {
    QFETCH(QString, path1);
    QFETCH(QString, path3);
    QFETCH(QString, path2);
    QFETCH(QString, shown);
    QFETCH(QStringList, enabled);

    Form form;
    form.Combo10.setText("X");
    form.Combo1.setText(path1);
    form.Combo12.setText(path3);
    invert(form, {"Combo11", "Combo12", "Combo13"}, enabled);
    const QVariantList values = valuesExcept(form, &form.Combo10);

    form.Combo10.setText(path2);
    QCOMPARE(form.Combo10.text(), shown);
    QCOMPARE(enabledAmong(form, kPathFields), enabled);
    QCOMPARE(valuesExcept(form, &form.Combo10), values);
  }

  // The Path3 rule looks only at Path3's text, not at whether Path3 itself is enabled.
  void path3RuleEnablesItsSsid_data() {
    QTest::addColumn<QString>("path1");
    QTest::addColumn<QString>("path3");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("ssidEnabled");

    QTest::newRow("set while Path3 is disabled") << "Non"
                                                 << "WIDE3"
                                                 << "WIDE3" << true;
    QTest::newRow("set") << "WIDE1"
                         << "WIDE3"
                         << "WIDE3" << true;
    QTest::newRow("Non") << "WIDE1"
                         << "Non"
                         << "Non" << false;
    QTest::newRow("empty") << "WIDE1"
                           << ""
                           << "" << false;
    QTest::newRow("blanks only") << "WIDE1"
                                 << "  "
                                 << "" << false;
    QTest::newRow("NON counts as set") << "Non"
                                       << "NON"
                                       << "NON" << true;
  }
  // Combo13 starts opposite to what the row expects. The enabled flags of all the other fields are
  // captured after setup and must not move, so the Path3 rule touches only Combo13. With Path1
  // "Non" Combo12 is disabled, yet a text set into it still enables Combo13.
  void path3RuleEnablesItsSsid() {
    QFETCH(QString, path1);
    QFETCH(QString, path3);
    QFETCH(QString, shown);
    QFETCH(bool, ssidEnabled);

    Form form;
    form.Combo12.setText("X");
    form.Combo10.setText("WIDE2");
    form.Combo1.setText(path1);
    form.Combo13.setEnabled(!ssidEnabled);
    const QList<bool> others = enabledStatesExcept(form, &form.Combo13);
    const QVariantList values = valuesExcept(form, &form.Combo12);

    form.Combo12.setText(path3);
    QCOMPARE(form.Combo12.text(), shown);
    QCOMPARE(form.Combo13.isEnabled(), ssidEnabled);
    QCOMPARE(enabledStatesExcept(form, &form.Combo13), others);
    QCOMPARE(valuesExcept(form, &form.Combo12), values);
  }

  // Typed letters arrive in upper case, so typing the marker gives "NON", a set path; blanks
  // typed around a path are trimmed away.
  void typingIntoAPathList_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("ssid");  // enabled after typing

    QTest::newRow("Path1 non") << "Combo1"
                               << "non"
                               << "NON"
                               << "Combo9";
    QTest::newRow("Path2 non") << "Combo10"
                               << "non"
                               << "NON"
                               << "Combo11";
    QTest::newRow("Path3 non") << "Combo12"
                               << "non"
                               << "NON"
                               << "Combo13";
    QTest::newRow("Path2 between blanks") << "Combo10"
                                          << " wide2-1 "
                                          << "WIDE2-1"
                                          << "Combo11";
  }
  // The SSID is disabled first, so finding it enabled after typing proves the rule ran on the
  // typed text. "NON" is not the exact marker "Non".
  void typingIntoAPathList() {
    QFETCH(QString, path);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QString, ssid);

    Form form;
    auto* list = dynamic_cast<TextField*>(form.find(path));
    QVERIFY(list);
    form.find(ssid)->setEnabled(false);
    type(*list, keys);
    QCOMPARE(list->text(), shown);
    QVERIFY(form.find(ssid)->isEnabled());
  }

  // A text that differs from the list's only by blanks is still a change of the list's text,
  // and picking an entry is a pick even when the list shows it already: the rule runs, and
  // trims. After "25=0" has disabled the chain, Path2 brought again enables its SSID and Path3.
  void pathRuleRunsForBlanksAndForPickingTheShownEntry_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("line 26 again, its path padded with a blank") << "line";
    QTest::newRow("the entry the list shows picked") << "pick";
    QTest::newRow("a blank typed after the path") << "blank";
  }
  // Each peizhi call takes one line such as "26=WIDE2 1" together with the form. The final "25=0"
  // leaves Path2 at "WIDE2" with the whole chain disabled, which the two checks below confirm
  // before the step under test.
  void pathRuleRunsForBlanksAndForPickingTheShownEntry() {
    QFETCH(QString, how);
    Form form;
    for (const char* line : {"25=WIDE1 1", "26=WIDE2 1", "27=WIDE3 1", "25=0"})
      QVERIFY(peizhi(QString::fromLatin1(line), form));
    QCOMPARE(form.Combo10.text(), QString("WIDE2"));
    QCOMPARE(enabledAmong(form, kPathFields), QStringList());
    QSignalSpy changes(&form.Combo10, &Field::changed);

    if (how == "line") QVERIFY(peizhi("26=WIDE2 1", form));
    if (how == "pick") form.Combo10.pick("WIDE2");
    // Typing a blank sets "WIDE2 " as the whole text. That is a change, and the trimming turns it
    // back into "WIDE2".
    if (how == "blank") type(form.Combo10, " ");

    QCOMPARE(form.Combo10.text(), QString("WIDE2"));
    QCOMPARE(enabledAmong(form, kPathFields), QStringList({"Combo11", "Combo12", "Combo13"}));
    // The rule must run in all three cases, but a pick of the entry already shown emits no changed
    // signal, while the padded line and the typed blank each emit exactly one.
    QCOMPARE(changes.count(), how == "pick" ? 0 : 1);
  }

  // Text10 and Text8 start opposite to the states "Smart" gives them, so only a rule run by
  // picking the already shown entry can flip them.
  void transmitModeRuleRunsForPickingTheShownEntry() {
    Form form;
    form.Combo3.setText("Smart");
    form.Text10.setEnabled(true);
    form.Text8.setEnabled(false);
    form.Combo3.pick("Smart");
    QVERIFY(!form.Text10.isEnabled());
    QVERIFY(form.Text8.isEnabled());
  }
};

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(DependentRulesTest)
#include "test_dependent_rules.moc"
