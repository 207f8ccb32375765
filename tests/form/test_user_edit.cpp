// Values given for controls as the user gives them in the window: what is taken, what it
// becomes, and what is refused with a reason naming the control.

#include <QtTest>

#include "../config/form_expectations.h"
#include "form/form.h"
#include "form/user_edit.h"

using namespace trakon6;

class UserEditTest : public QObject {
  Q_OBJECT
 private slots:
  // Each row gives one "Control=value" assignment and the states testing::mismatches must find
  // afterwards. The '-' and '+' entries follow from the rules the edit sets off: Combo1=Non gives
  // -Combo9 and -Combo10, while typed "non" is upper-cased to NON, is no longer the list entry
  // Non, and gives +Combo9.
  void valuesAreTakenAsTheWindowTakesThem_data() {
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("callsign typed in lower case") << "Text1=bg4abc" << QStringList{"Text1=BG4ABC"};
    QTest::newRow("blanks typed around vanish") << "Text1=  AB " << QStringList{"Text1=AB"};
    QTest::newRow("comment keeps its blanks") << "Text7= 73 " << QStringList{"Text7= 73 "};
    QTest::newRow("editable list takes a text that is no entry")
        << "Combo5=15" << QStringList{"Combo5=15"};
    QTest::newRow("picking Non for Path1 disables the chain")
        << "Combo1=Non" << QStringList{"Combo1=Non", "-Combo9", "-Combo10"};
    QTest::newRow("typing non gives a set path")
        << "Combo1=non" << QStringList{"Combo1=NON", "+Combo9"};
    QTest::newRow("fixed list entry") << "Combo2=480ms" << QStringList{"Combo2=480ms"};
    QTest::newRow("ticking runs the rules") << "Check1=1" << QStringList{"Check1=1", "+Combo14"};
    QTest::newRow("option by index") << "Option2=2" << QStringList{"Option2=2"};
    QTest::newRow("slider by value") << "Slider1=9" << QStringList{"Slider1=9"};
    // Only the first '=' splits the name from the value, so "a=b" stays whole as the value.
    QTest::newRow("value with a =") << "Text6=a=b" << QStringList{"Text6=a=b"};
    QTest::newRow("passcode digits") << "Text25=12345" << QStringList{"Text25=12345"};
  }
  void valuesAreTakenAsTheWindowTakesThem() {
    QFETCH(QString, assignment);
    QFETCH(QStringList, expected);
    Form form;
    const std::optional<UserEdit> edit = parseUserEdit(assignment);
    QVERIFY(edit);
    // No value means the edit was taken, and a value is the refusal reason, which the message
    // shows.
    const std::optional<QString> refusal = applyUserEdit(form, *edit);
    QVERIFY2(!refusal, qPrintable(refusal.value_or(QString())));
    const QString wrong = testing::mismatches(form, expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
  }

  // Each row gives the exact reason text, naming the control and, where it has one, its caption in
  // quotes.
  void valuesTheWindowWouldNotTakeAreRefused_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("reason");
    QTest::newRow("letter in a number")
        << "Text10"
        << "12a"
        << "Text10 (\"Delay Time(s)\") does not take the character \"a\"";
    // Seven letters break the callsign's typed limit of six. This limit applies to user edits,
    // unlike text the program sets.
    QTest::newRow("past the typed limit") << "Text1"
                                          << "ABCDEFG"
                                          << "Text1 (\"Callsign\") takes at most 6 characters";
    QTest::newRow("passcode letter")
        << "Text25"
        << "12a4"
        << "Text25 (the GPRS \"Pass\") does not take the character \"a\"";
    QTest::newRow("control character")
        << "Text6"
        << "a\tb"
        << "Text6 (\"Status Text\") cannot be given a line break or another control character by "
           "typing";
    QTest::newRow("no such entry") << "Combo2"
                                   << "500ms"
                                   << "Combo2 (\"PTT Delay ms\") has no entry \"500ms\"; its "
                                      "entries are 60ms, 120ms, 180ms, 300ms, 480ms, 600ms, 1000ms";
    // 2 is the grayed state, which a click cannot produce.
    QTest::newRow("grayed is no click") << "Check1"
                                        << "2"
                                        << "Check1 (\"MIC-E\") takes 0 (clear) or 1 (ticked)";
    QTest::newRow("no such option")
        << "Option2"
        << "3"
        << "Option2 (\"Decode Output\") takes the index of an option: 0 KISS Out, 1 Waypoint, "
           "2 UI Out";
    QTest::newRow("slider below its range") << "Slider1"
                                            << "0"
                                            << "Slider1 (\"Rx\") takes a value from 1 to 9";
    QTest::newRow("slider value no number") << "Slider3"
                                            << "05"
                                            << "Slider3 (\"Sque\") takes a value from 0 to 8";
    // Refused because Text3 is disabled in a freshly built Form, whatever the value.
    QTest::newRow("disabled control") << "Text3"
                                      << "144.6400"
                                      << "Text3 (\"Tx/Rx\") is disabled";
    QTest::newRow("alias while Digi Enable is clear") << "Combo8"
                                                      << "WIDE2"
                                                      << "Combo8 (\"ALIAS\") is disabled";
    // Displays, labels and buttons are refused by their kind, before any value is looked at.
    QTest::newRow("display") << "TxtDisp"
                             << "x"
                             << "TxtDisp is a display the user only reads";
    QTest::newRow("label") << "Label19"
                           << "x"
                           << "Label19 holds no value the user sets";
    QTest::newRow("button") << "Command1"
                            << "x"
                            << "Command1 (\"Read Config\") holds no value the user sets";
    QTest::newRow("unknown control") << "Text99"
                                     << "x"
                                     << "there is no control named \"Text99\"";
  }
  // The before and after snapshots prove a refusal leaves every control as it was: differences
  // must come back empty.
  void valuesTheWindowWouldNotTakeAreRefused() {
    QFETCH(QString, control);
    QFETCH(QString, value);
    QFETCH(QString, reason);
    Form form;
    const testing::FormSnapshot before = testing::snapshot(form);
    // The UserEdit is built directly from the two columns, so these rows do not go through
    // parseUserEdit.
    QCOMPARE(applyUserEdit(form, {control, value}), std::optional<QString>(reason));
    QCOMPARE(testing::differences(before, testing::snapshot(form)), QString());
  }

  // No '=' or an empty control name gives no edit at all. An empty value after '=' is taken and
  // becomes an empty QString.
  void assignmentsNeedAControlAndAnEqualsSign() {
    QVERIFY(!parseUserEdit("Text1"));
    QVERIFY(!parseUserEdit("=ABC"));
    const std::optional<UserEdit> empty = parseUserEdit("Text1=");
    QVERIFY(empty);
    QCOMPARE(empty->control, QString("Text1"));
    QCOMPARE(empty->value, QString());
  }
};

QTEST_GUILESS_MAIN(UserEditTest)
#include "test_user_edit.moc"
