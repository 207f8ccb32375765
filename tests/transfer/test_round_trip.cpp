// What "Save to file" writes, "Load file" gives back: for any state a user can reach, the file
// loads into a window at start-up with every field as it was, or the save is refused before
// the file is touched, with a text that names the field. Seeded random states from start-up,
// after Load Default and after a read of the simulated tracker, each changed by random edits
// made as the user makes them: typed, pasted, picked, ticked, selected, slid.

#include <QRandomGenerator>
#include <QtTest>

#include "../config/form_expectations.h"
#include "../serial/serial_rig.h"
#include "config/interpreter.h"
#include "form/dependent_rules.h"
#include "form/form.h"
#include "form/user_edit.h"
#include "serial/read_config.h"
#include "transfer/factory_set.h"
#include "transfer/setup_file.h"

using namespace trakon6;
using namespace std::chrono_literals;

namespace {

constexpr quint32 kSeed = 20150214;
constexpr int kStatesPerStart = 600;
constexpr int kMostEdits = 8;

const QString kFactoryFile = QStringLiteral(TRAKON6_TEST_DATA "/setup_factory_set.ini");

// Every field a setup file carries: all the interpreter reads from a file, but the version label
// (never written) and the path code of line 05 (read only).
const QStringList kFieldsInFiles = {
    "Text1",   "Combo5",  "Combo2",  "Option2", "Check1",  "Text4",   "Combo7",  "Combo3",
    "Text10",  "Text6",   "Text7",   "Check2",  "Combo8",  "Check5",  "Check4",  "Combo6",
    "Combo4",  "Check6",  "Text2",   "Text3",   "Check3",  "Text8",   "Text9",   "Text11",
    "Text12",  "Text13",  "Text14",  "Text15",  "Check7",  "Check8",  "Slider2", "Slider1",
    "Option1", "Check9",  "Combo1",  "Combo9",  "Combo10", "Combo11", "Combo12", "Combo13",
    "Combo14", "Check10", "Check11", "Check12", "Slider3", "Check15", "Check13", "Text16",
    "Check14", "Text17",  "Check16", "Combo16", "Text27",  "Combo17", "Text25",  "Combo15",
};

// Numbers that a line carries padded with zeros: the leading zeros are all they may lose.
const QStringList kZeroPaddedNumbers = {"Text10", "Text8",  "Text9",  "Text11", "Text12",
                                        "Text13", "Text14", "Text15", "Text16", "Text17"};

QString withoutLeadingZeros(const QString& text) {
  qsizetype first = 0;
  while (first + 1 < text.size() && text[first] == u'0' && text[first + 1].isDigit()) ++first;
  return text.mid(first);
}

// The paths with their SSID lists. A path not in use is saved as no path, which reads back as
// "Non" whether the list was empty or showed "Non"; the SSID of a path not in use is no setting.
const QList<std::pair<QString, QString>> kPathsWithSsids = {
    {"Combo1", "Combo9"}, {"Combo10", "Combo11"}, {"Combo12", "Combo13"}};

bool isPathNotInUse(const Form& form, const QString& name) {
  return isEmptyPath(form.find(name)->value().toString());
}

// The fields whose loaded value differs from the saved one.
QString lostFields(const Form& saved, const Form& loaded) {
  QStringList lost;
  for (const QString& name : kFieldsInFiles) {
    const QString before = saved.find(name)->value().toString();
    const QString after = loaded.find(name)->value().toString();
    bool same = kZeroPaddedNumbers.contains(name)
                    ? withoutLeadingZeros(before) == withoutLeadingZeros(after)
                    : before == after;
    for (const auto& [path, ssid] : kPathsWithSsids) {
      if (name != path && name != ssid) continue;
      if (isPathNotInUse(saved, path)) same = name == ssid || isPathNotInUse(loaded, path);
    }
    if (!same) lost << QStringLiteral("%1: \"%2\" came back as \"%3\"").arg(name, before, after);
  }
  return lost.join(u'\n');
}

// Puts a snapshot back into a fresh window: the values through the setters, then the enabled
// states the reactions may have changed on the way.
void restore(Form& form, const testing::FormSnapshot& snapshot) {
  for (Field* field : form.fields()) {
    const QVariant value = snapshot.value(field->name()).first;
    if (auto* text = qobject_cast<TextField*>(field)) text->setText(value.toString());
    if (auto* list = qobject_cast<FixedListField*>(field)) list->setText(value.toString());
    if (auto* box = qobject_cast<CheckField*>(field)) box->setState(value.toInt());
    if (auto* slider = qobject_cast<SliderField*>(field)) slider->setSliderValue(value.toInt());
    if (auto* caption = qobject_cast<CaptionField*>(field)) caption->setText(value.toString());
    if (auto* group = qobject_cast<OptionGroupField*>(field)) {
      if (value.toInt() >= 0) group->setSelected(value.toInt(), true);
      if (value.toInt() < 0 && group->selectedIndex() >= 0)
        group->setSelected(group->selectedIndex(), false);
    }
  }
  for (Field* field : form.fields()) field->setEnabled(snapshot.value(field->name()).second);
}

// The window after Read Config against the simulated tracker.
testing::FormSnapshot stateAfterARead() {
  SerialRig rig;
  rig.form.CmbCommPort.setText("COM3");
  rig.form.Command1.click();
  rig.clock.runUntilIdle();
  const auto& result = rig.operations.readConfig().lastResult();
  if (!result || !result->succeeded()) qFatal("the read did not succeed");
  return testing::snapshot(rig.form);
}

enum class Start { StartUp, LoadDefault, Read };

class StateMaker {
 public:
  StateMaker(const testing::FormSnapshot& afterRead) : afterRead_(afterRead) {}

  // A fresh window in the start state, changed by up to kMostEdits random edits; `edits`
  // describes them.
  void make(Form& form, Start start, QStringList& edits) {
    // The frequency comes only from a read, a file or Load Default; a file may hold nothing else.
    if (start == Start::StartUp) peizhi(QStringLiteral("16=144.6400"), form);
    if (start == Start::LoadDefault) loadDefault(form);
    if (start == Start::Read) restore(form, afterRead_);
    const int count = int(random_.bounded(kMostEdits + 1));
    for (int n = 0; n < count; ++n) edit(form, edits);
  }

 private:
  void edit(Form& form, QStringList& edits) {
    QList<Field*> editable;
    for (Field* field : form.fields()) {
      const bool values = field->kind() != FieldKind::Label && field->kind() != FieldKind::Button &&
                          field->kind() != FieldKind::Tabs;
      if (values && !field->row().display && field->isEnabled()) editable << field;
    }
    Field* field = editable.at(random_.bounded(editable.size()));
    auto* text = qobject_cast<TextField*>(field);
    const QString value = valueFor(*field);
    if (text && random_.bounded(4) == 0) {
      // Pasted: cut to the typed limit, but not through the key filter.
      const int limit = text->typedLimit();
      text->setText(limit > 0 ? value.left(limit) : value);
      edits << QStringLiteral("paste %1=%2").arg(field->name(), value);
      return;
    }
    const std::optional<QString> refused = applyUserEdit(form, {field->name(), value});
    edits << QStringLiteral("%1 %2=%3").arg(refused ? "(refused)" : "set", field->name(), value);
  }

  QString valueFor(const Field& field) {
    switch (field.kind()) {
      case FieldKind::Check:
        return QString::number(random_.bounded(2));
      case FieldKind::OptionGroup:
        return QString::number(
            random_.bounded(static_cast<const OptionGroupField&>(field).count()));
      case FieldKind::Slider: {
        const auto& slider = static_cast<const SliderField&>(field);
        return QString::number(random_.bounded(slider.minimum(), slider.maximum() + 1));
      }
      case FieldKind::FixedList: {
        const QStringList& items = static_cast<const FixedListField&>(field).items();
        return items.at(random_.bounded(items.size()));
      }
      default:
        return textFor(static_cast<const TextField&>(field));
    }
  }

  QString textFor(const TextField& field) {
    const int kind = int(random_.bounded(10));
    if (kind < 2 && !field.items().isEmpty())
      return field.items().at(random_.bounded(field.items().size()));
    if (kind < 3) return QString();
    if (kind < 5) {
      // Numbers, also with the leading zero or sign a user may type.
      const int number = random_.bounded(-100, 300);
      const char* forms[] = {"%1", "%1", "0%1", "+%1", "%1.0"};
      return QString::fromLatin1(forms[random_.bounded(5)]).arg(number);
    }
    // Letters, digits, blanks, signs, and characters a setup file cannot carry.
    static const QString kAlphabet = QStringLiteral("ABCNOWIDE019 -0./\\>#?:~ab\u00e9\u20ac");
    const int longest = field.typedLimit() > 0 ? field.typedLimit() + 1 : 9;
    QString text;
    for (int n = 1 + int(random_.bounded(longest)); n > 0; --n)
      text += kAlphabet.at(random_.bounded(kAlphabet.size()));
    return text;
  }

  const testing::FormSnapshot& afterRead_;
  QRandomGenerator random_{kSeed};
};

bool namesAField(const QString& refusal) {
  return refusal.startsWith("Save stopped: ") ||
         refusal == "Write Error , Tx/Rx Value Must be xxx.xxxx ." ||
         QRegularExpression("^PATH[123] must be less  7 character$").match(refusal).hasMatch();
}

QByteArray contentOf(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

}  // namespace

Q_DECLARE_METATYPE(Start)

class RoundTripTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { afterRead_ = stateAfterARead(); }

  // Load Default and a read give the factory set's file, byte for byte, and load back; the
  // start-up state is refused by the frequency check, since only a read, a load or Load
  // Default fills the frequency.
  void startStatesWithoutEdits() {
    Form startUp;
    QCOMPARE(setupFileLines(startUp).failure,
             QString("Write Error , Tx/Rx Value Must be xxx.xxxx ."));

    Form defaults;
    loadDefault(defaults);
    Form read;
    restore(read, afterRead_);
    QCOMPARE(testing::differences(testing::snapshot(read), afterRead_), QString());
    for (Form* form : {&defaults, &read}) {
      const SetupFileLines file = setupFileLines(*form);
      QVERIFY2(file.ok(), qPrintable(file.failure));
      QCOMPARE(setupFileBytes(file.lines), contentOf(kFactoryFile));

      // With the GPRS tab filled in, as users do before saving.
      for (const char* assignment :
           {"Text27=bg4abc", "Combo17=7", "Text25=12345", "Combo15=euro.aprs2.net"})
        QCOMPARE(applyUserEdit(*form, *parseUserEdit(assignment)), std::optional<QString>());
      const SetupFileLines withLogin = setupFileLines(*form);
      QVERIFY2(withLogin.ok(), qPrintable(withLogin.failure));
      QVERIFY(withLogin.lines.contains("29=BG4ABC-7"));
      Form loaded;
      for (const QString& line : splitSetupFileLines(setupFileBytes(withLogin.lines)))
        QVERIFY(peizhi(line, loaded));
      QCOMPARE(lostFields(*form, loaded), QString());
    }
  }

  void everyReachableStateLoadsBackOrIsRefused_data() {
    QTest::addColumn<Start>("start");
    QTest::newRow("from start-up, with a frequency loaded") << Start::StartUp;
    QTest::newRow("after Load Default") << Start::LoadDefault;
    QTest::newRow("after a read") << Start::Read;
  }
  void everyReachableStateLoadsBackOrIsRefused() {
    QFETCH(Start, start);
    StateMaker maker(afterRead_);
    int saved = 0;
    for (int state = 0; state < kStatesPerStart; ++state) {
      Form form;
      QStringList edits;
      maker.make(form, start, edits);
      const QString story =
          QStringLiteral("state %1 (seed %2): %3").arg(state).arg(kSeed).arg(edits.join(", "));

      const SetupFileLines file = setupFileLines(form);
      if (!file.ok()) {
        QVERIFY2(namesAField(file.failure), qPrintable(story + "\nrefused: " + file.failure));
        continue;
      }
      ++saved;
      const QStringList lines = splitSetupFileLines(setupFileBytes(file.lines));
      Form loaded;
      for (const QString& line : lines)
        QVERIFY2(peizhi(line, loaded), qPrintable(story + "\nload stopped at " + line));
      const QString lost = lostFields(form, loaded);
      QVERIFY2(lost.isEmpty(), qPrintable(story + "\n" + lost + "\n" + file.lines.join("\n")));
      // The loaded window saves the same file again.
      QCOMPARE(setupFileLines(loaded).lines, file.lines);
    }
    qInfo("%d states tried, %d saved and loaded back, %d refused", kStatesPerStart, saved,
          kStatesPerStart - saved);
    // Enough states are saved for the law to be put to the test.
    QVERIFY(saved > kStatesPerStart / 4);
  }

 private:
  testing::FormSnapshot afterRead_;
};

QTEST_GUILESS_MAIN(RoundTripTest)
#include "test_round_trip.moc"
