// The presets: each loads with Load file and changes only the lines it holds; the other fields
// keep their values.

#include <QtTest>

#include "aprs/presets.h"
#include "form/form.h"
#include "transfer/file_picker.h"
#include "transfer/setup_file_operations.h"

using namespace trakon6;
using namespace trakon6::aprs;

namespace {

// Presets directory, reached by going two levels up from the test data directory; both tests below
// read it.
const QString kPresets = QStringLiteral(TRAKON6_TEST_DATA "/../../presets");

// Every field's value and enabled state but the traffic display's, which shows the file.
QMap<QString, QString> snapshot(const Form& form) {
  // Keyed by field name, so the before and after maps line up. A disabled field gets " (off)"
  // after its text, so a change of enabled state alone shows as a difference: "5" against "5
  // (off)".
  QMap<QString, QString> values;
  for (const Field* field : form.fields()) {
    if (field == &form.TxtDisp) continue;
    values.insert(field->name(), field->value().toString() + (field->isEnabled() ? "" : " (off)"));
  }
  return values;
}

// A form as a user may have it before applying a preset: a whole setup file loaded.
void loadSetup(Form& form) {
  QString lineBuffer;
  // Baseline that every preset is loaded over. Presets are applied on top of a full setup rather
  // than a fresh form, so a field the preset leaves alone still holds a known value to compare.
  FixedFilePicker picker(TRAKON6_TEST_DATA "/setup_factory_set.ini");
  QCOMPARE(loadFile(form, lineBuffer, picker, QString()), FileOutcome::Done);
}

}  // namespace

// Two checks: each preset file changes exactly its listed fields, and the directory listing yields
// each preset's title and a description.
class PresetsTest : public QObject {
  Q_OBJECT
 private slots:
  // Each row names a preset file and the exact set of fields that must differ after loading it.
  // Car, bicycle and walking list the same eleven fields; fixed station lists seven and balloon
  // eight.
  void presetsLoadAndChangeOnlyTheirLines_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("changed");
    QTest::newRow("car") << "car.ini" << QStringList{"Combo3",  "Text8",   "Text9",  "Text11",
                                                     "Text12",  "Text13",  "Text14", "Text15",
                                                     "Combo12", "Combo13", "Text10"};
    QTest::newRow("bicycle") << "bicycle.ini"
                             << QStringList{"Combo3",  "Text8",   "Text9",  "Text11",
                                            "Text12",  "Text13",  "Text14", "Text15",
                                            "Combo12", "Combo13", "Text10"};
    QTest::newRow("walking") << "walking.ini"
                             << QStringList{"Combo3",  "Text8",   "Text9",  "Text11",
                                            "Text12",  "Text13",  "Text14", "Text15",
                                            "Combo12", "Combo13", "Text10"};
    QTest::newRow("fixed station")
        << "fixed-station.ini"
        << QStringList{"Combo3", "Text10", "Combo1", "Combo10", "Combo11", "Combo12", "Combo13"};
    QTest::newRow("balloon") << "balloon.ini"
                             << QStringList{"Combo3",  "Text10",  "Combo1",  "Combo9",
                                            "Combo10", "Combo11", "Combo12", "Combo13"};
  }
  // Loads the baseline, snapshots it, loads the preset through the same loadFile path, then
  // snapshots again and compares.
  void presetsLoadAndChangeOnlyTheirLines() {
    QFETCH(QString, file);
    QFETCH(QStringList, changed);
    Form form;
    loadSetup(form);
    const QMap<QString, QString> before = snapshot(form);
    QString lineBuffer;
    FixedFilePicker picker(kPresets + u'/' + file);
    QCOMPARE(loadFile(form, lineBuffer, picker, QString()), FileOutcome::Done);
    const QMap<QString, QString> after = snapshot(form);
    // Only keys of the first snapshot are walked. Both snapshots come from the same form, so no
    // field can appear in one map alone.
    QStringList differing;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
      if (after.value(it.key()) != it.value()) differing << it.key();
    // Both lists are sorted, so the order of names in a data row does not matter. The equality
    // check fails on an unlisted change and on a listed field that did not change.
    differing.sort();
    changed.sort();
    QCOMPARE(differing, changed);
  }

  void presetsAreListedWithTheirDescriptions() {
    // Titles must come back in exactly this alphabetical order, whatever the file names are, and
    // every preset needs a non-empty description. A failing description check names the preset's
    // file.
    const QList<Preset> presets = presetsIn(kPresets);
    QStringList titles;
    for (const Preset& preset : presets) {
      titles << preset.title;
      QVERIFY2(!preset.description.isEmpty(), qPrintable(preset.file));
    }
    QCOMPARE(titles, (QStringList{"Balloon", "Bicycle", "Car", "Fixed station", "Walking"}));
  }
};

QTEST_GUILESS_MAIN(PresetsTest)
#include "test_presets.moc"
