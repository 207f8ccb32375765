// Hover hints: pointing at a field shows its hint in the status label, exactly as written;
// disabled fields and fields without a hint leave the label alone; the title label takes its
// hover look under the pointer.

#include <QSignalSpy>
#include <QtTest>

#include "form/form.h"
#include "form/hover_hints.h"

using namespace trakon6;

namespace {

// Shared by Text16 and its label Label38, so pointing at either one must show this same text,
// including its trailing space.
const QString kEvery = QStringLiteral(
    "(01-99) Once every time Tx. For example 10  :if tx 10 time  then transmit telemetry ");
// Shared by Text17 and its label Label39; both start disabled, which the start-up test below
// relies on.
const QString kTimeslot = QStringLiteral(
    "00-60    For example, if you set timeslot 12, it will transmit at 12 seconds transmit of "
    "every minute");

// One expected hint: the field name as a C string, so it can serve directly as a data-row tag, and
// the exact status text that pointing at that field must produce.
struct Hint {
  const char* field;
  QString text;
};

// Built once on first call and shared by both data functions and hasHint; the order of entries
// sets the order of the data rows.
const QList<Hint>& hints() {
  static const QList<Hint> all = {
      {"Text8", "Low speed : 1-999 km/h  default 10"},
      {"Text9", "Slow rate: 1-9999 s  default 300"},
      {"Text11", "Hight speed : 1-999 km/h  default 60"},
      {"Text12", "Fast rate : 1-999 s  default 60"},
      {"Text13", "Turn slope : 1-999   default 240"},
      {"Text14", "Turn angle : 1-999   default 28"},
      {"Text15", "Turn time : 1-999 s  default 5"},
      {"Text3",
       "TX/RX Freq  :XXX.XXXX  Example :144.6400(136.0000-174.0000MHz)  step:6.25KHz or 5KHz"},
      {"Text16", kEvery},
      {"Label38", kEvery},
      {"Text17", kTimeslot},
      {"Label39", kTimeslot},
      {"Check13", "Telemetry  0:Disable  1:Enble"},
      {"Check14", "Timeslotting  0:Disable  1:Enble"},
      {"Check15",
       "Blue LED 0:if GPS positioning then blue LED off, 1:if GPS positioning then blue LED on"},
      {"Check16",
       "Software DCD: 0:  Blue led  display squelch  1: Blue led  display  Software DCD "},
      {"Check5",
       "manual  mode  Auto save power--Pelvar will power off  when last  trans over 90 minute"},
      {"Slider1", "Rx Volume 1-9   (Default 8)"},
      {"Slider2", "Tx Volume 1-6   (Default 6)"},
      {"Slider3", "Squelch 0-8 (0 = Disabled, default 1)"},
  };
  return all;
}

// Linear search by exact name; any field not listed here is expected to show no hint at all.
bool hasHint(const QString& name) {
  for (const Hint& hint : hints())
    if (name == hint.field) return true;
  return false;
}

// Marker written into Label19 before each pointer move, so a test can tell whether the move wrote
// to the status label.
const QString kBefore = QStringLiteral("Reading .....");

}  // namespace

class HoverHintsTest : public QObject {
  Q_OBJECT
 private slots:
  // One data row per table entry, tagged with the field name so a failure names the field.
  void pointingAtAFieldShowsItsHint_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("hint");
    for (const Hint& hint : hints()) QTest::newRow(hint.field) << hint.field << hint.text;
  }
  void pointingAtAFieldShowsItsHint() {
    QFETCH(QString, field);
    QFETCH(QString, hint);

    Form form;
    Field* pointed = form.find(field);
    QVERIFY(pointed);
    // Several fields start disabled (for example Text3 and Check5), so the field is enabled first
    // to test the hint apart from its start-up state.
    pointed->setEnabled(true);
    form.Label19.setText(kBefore);

    pointerMovedOver(form, *pointed);
    QCOMPARE(form.Label19.text(), hint);
    // The lookup by name must return the same text the label shows, so display and lookup cannot
    // drift apart.
    QCOMPARE(hoverHint(field), hint);
    // Leaving the field does not clear the hint.
    pointerLeft(form, *pointed);
    QCOMPARE(form.Label19.text(), hint);
  }

  void disabledFieldShowsNoHint_data() {
    QTest::addColumn<QString>("field");
    for (const Hint& hint : hints()) QTest::newRow(hint.field) << hint.field;
  }
  // Same fields as above, but disabled; the label must keep the marker untouched.
  void disabledFieldShowsNoHint() {
    QFETCH(QString, field);
    Form form;
    Field* pointed = form.find(field);
    QVERIFY(pointed);
    pointed->setEnabled(false);
    form.Label19.setText(kBefore);
    pointerMovedOver(form, *pointed);
    QCOMPARE(form.Label19.text(), kBefore);
  }

  // Text17 and Label39 start disabled, so pointing at them after start-up changes nothing; once
  // Check14 accepts state 1, the test expects Text17 to show its hint.
  void timeslotRightAfterStartUpLeavesTheStatusLabel() {
    Form form;
    form.Label19.setText(kBefore);
    pointerMovedOver(form, form.Text17);
    pointerMovedOver(form, form.Label39);
    QCOMPARE(form.Label19.text(), kBefore);

    QVERIFY(form.Check14.setState(1));
    pointerMovedOver(form, form.Text17);
    QCOMPARE(form.Label19.text(), kTimeslot);
  }

  // Walks every field of the form, skips those in the hint table, enables the rest, and expects
  // both the label and the lookup to stay empty; the field name is the failure message because one
  // run covers all fields.
  void fieldsWithoutAHintLeaveTheStatusLabel() {
    Form form;
    for (Field* field : form.fields()) {
      if (hasHint(field->name())) continue;
      field->setEnabled(true);
      form.Label19.setText(kBefore);
      pointerMovedOver(form, *field);
      QVERIFY2(form.Label19.text() == kBefore, qPrintable(field->name()));
      QVERIFY2(hoverHint(field->name()).isEmpty(), qPrintable(field->name()));
    }
  }

  // The spy is attached after the first move, so only the later moves are counted; since Text16
  // and Label38 share one hint, moving between them must not emit Label19's changed signal at all.
  void movingFromAFieldToItsLabelChangesNothing() {
    Form form;
    pointerMovedOver(form, form.Text16);
    QSignalSpy spy(&form.Label19, &Field::changed);
    pointerMovedOver(form, form.Label38);
    pointerMovedOver(form, form.Text16);
    QCOMPARE(form.Label19.text(), kEvery);
    QCOMPARE(spy.count(), 0);
  }

  // The title label has no hint, so Label19 keeps the marker, and its own caption must not change
  // while highlighted.
  void titleLabelHighlightsUnderThePointer() {
    Form form;
    form.Label19.setText(kBefore);
    QSignalSpy spy(&form.Label20, &CaptionField::highlightedChanged);

    pointerMovedOver(form, form.Label20);
    pointerMovedOver(form, form.Label20);
    QVERIFY(form.Label20.isHighlighted());
    pointerLeft(form, form.Label20);
    QVERIFY(!form.Label20.isHighlighted());
    // Two moves over Label20 followed by leaving it give exactly two highlight changes: one on and
    // one off; the repeated move adds none.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(form.Label20.text(), QString(" Trakon6 APRS Tracker"));
    QCOMPARE(form.Label19.text(), kBefore);
  }
};

QTEST_GUILESS_MAIN(HoverHintsTest)
#include "test_hover_hints.moc"
