// The rows of the configuration lines against the window and against the code that walks them:
// a row without its widget, a widget without its row, or a row whose writers and reader
// disagree fails here with a message that names the line. A made-up line, defined only by a
// row, shows that a row is all a new parameter needs.

#include <QtTest>

#include "config/interpreter.h"
#include "config/line_pieces.h"
#include "form/form.h"
#include "transfer/carried_values.h"
#include "transfer/factory_set.h"
#include "transfer/setup_file.h"
#include "transfer/write_sequence.h"

using namespace trakon6;
using namespace std::chrono_literals;

namespace {

// Settings of the window that no configuration line carries, and why.
const QStringList kCarriedByNoLine = {
    "CmbCommPort",  // the port: kept in the port settings file
    "Text5",        // CTCSS: shown, never read or written
    "Text20",       // the APRS-IS port: fixed, part of the modem's login
};

QString lineName(const ConfigurationLine& line) {
  return QStringLiteral("line %1").arg(line.number, 2, 10, QLatin1Char('0'));
}

bool isSetting(const Field& field) {
  switch (field.kind()) {
    case FieldKind::Label:
    case FieldKind::Button:
    case FieldKind::Tabs:
      return false;
    default:
      return !field.row().display;
  }
}

// Whether the piece's encoding can carry a field of that kind.
bool encodingFitsKind(Encoding encoding, FieldKind kind) {
  const bool text = kind == FieldKind::Text || kind == FieldKind::EditableList;
  switch (encoding) {
    case Encoding::Check:
      return kind == FieldKind::Check;
    case Encoding::SliderDigit:
      return kind == FieldKind::Slider;
    case Encoding::OptionCode:
      return kind == FieldKind::OptionGroup;
    case Encoding::SymbolTable:
    case Encoding::Backlight:
      return kind == FieldKind::FixedList;
    case Encoding::Code:
      return text || kind == FieldKind::FixedList;
    case Encoding::Special:
      return true;
    default:
      return text || kind == FieldKind::FixedList;
  }
}

// The line as a write sends it, without its end and without the NUL that ends a text.
QString sentLine(const WriteSequence& sequence, ConfigurationLines lines, int number) {
  qsizetype row = 1;  // after the opening empty line
  for (const ConfigurationLine& line : lines) {
    if (!line.travels(Written)) continue;
    if (line.number == number) {
      QByteArray bytes = sequence.rows.at(row).pieces.join();
      while (bytes.endsWith('\n') || bytes.endsWith('\r')) bytes.chop(1);
      if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0) bytes.truncate(nul);
      return QString::fromLatin1(bytes);
    }
    ++row;
  }
  return QString();
}

// The values of one line's fields in the order of the carried values.
QStringList keptValuesOf(const Form& form, const ConfigurationLine& line) {
  const CarriedValues all = carriedValues(form);
  QStringList values;
  for (const LinePiece& piece : line.pieces)
    for (const CarriedValue& value : all)
      if (value.field == piece.field)
        values << QStringLiteral("%1=%2").arg(value.field, value.value.value_or("(nothing)"));
  return values;
}

// A made-up line 40 carrying the CTCSS box, which no line of the tracker carries: up to three
// characters, with its own pause, reset and factory values.
std::vector<ConfigurationLine> linesWithAMadeUpOne() {
  std::vector<ConfigurationLine> lines(configurationLines().begin(), configurationLines().end());
  ConfigurationLine ctcss;
  ctcss.number = 40;
  ctcss.pieces = {pieces::text("Text5", kValueStart, 3).afterReset("").fromFactory("088")};
  ctcss.pause = 70ms;
  ctcss.factoryValue = QLatin1StringView("088");
  lines.push_back(ctcss);
  return lines;
}

}  // namespace

class ConfigurationLinesTest : public QObject {
  Q_OBJECT
 private slots:
  void everyRowNamesAFieldOfTheWindowThatItsEncodingFits() {
    const Form form;
    for (const ConfigurationLine& line : configurationLines()) {
      for (const LinePiece& piece : line.pieces) {
        const Field* field = form.find(piece.field);
        if (!field)
          QFAIL(qPrintable(QStringLiteral("%1 names %2, which the window lacks: add its widget to "
                                          "the field table and the window's form")
                               .arg(lineName(line), piece.field)));
        if (!encodingFitsKind(piece.encoding, field->kind()))
          QFAIL(qPrintable(QStringLiteral("%1: %2 is no field its encoding can carry")
                               .arg(lineName(line), piece.field)));
      }
    }
  }

  void everySettingOfTheWindowTravelsOnALine() {
    const Form form;
    QStringList carried;
    for (const ConfigurationLine& line : configurationLines())
      for (const LinePiece& piece : line.pieces) carried << QString(piece.field);
    for (const Field* field : form.fields()) {
      if (!isSetting(*field) || carried.contains(field->name())) continue;
      if (kCarriedByNoLine.contains(field->name())) continue;
      QFAIL(qPrintable(QStringLiteral("%1 (\"%2\") travels on no configuration line: give it a "
                                      "row in config/configuration_lines.cpp")
                           .arg(field->name(), field->caption())));
    }
  }

  void lineNumbersAreUniqueAndTheTrackerKeepsEveryWrittenLine() {
    QList<int> seen;
    for (const ConfigurationLine& line : configurationLines()) {
      QVERIFY2(!seen.contains(line.number), qPrintable(lineName(line) + " has two rows"));
      seen << line.number;
      if (line.travels(Written))
        QVERIFY2(line.factoryValue, qPrintable(lineName(line) + " has no factory value"));
    }
  }

  // The factory set Load Default shows is what the tracker holds from the factory: reading the
  // tracker's factory line gives every field of it the value Load Default gives.
  void factoryLinesAgreeWithTheFactorySet() {
    Form factorySet;
    loadDefault(factorySet);
    for (const ConfigurationLine& line : configurationLines()) {
      if (!line.factoryValue) continue;
      Form read;
      interpretLine(configLine(line.number, QString(*line.factoryValue)), read,
                    InterpretMode::Receive);
      const QStringList fromTracker = keptValuesOf(read, line);
      const QStringList fromLoadDefault = keptValuesOf(factorySet, line);
      QVERIFY2(
          fromTracker == fromLoadDefault,
          qPrintable(QStringLiteral("%1: the factory line gives %2, Load Default %3")
                         .arg(lineName(line), fromTracker.join(", "), fromLoadDefault.join(", "))));
    }
  }

  // Each line a write sends reads back, in receive mode, to the values it was formed from; and
  // each line a save writes reads back in file mode.
  void everyLineReadsBackWhatItsWritersFormed() {
    Form factorySet;
    loadDefault(factorySet);
    factorySet.Check4.setState(CheckField::Ticked);
    factorySet.Combo6.setText("-12");
    factorySet.Combo4.setText("7");
    const WriteSequence sequence = writeSequence(factorySet);
    QVERIFY(sequence.ok());
    const QStringList file = setupFileLines(factorySet).lines;
    for (const ConfigurationLine& line : configurationLines()) {
      if (line.travels(Written)) {
        Form read;
        loadDefault(read);
        interpretLine(sentLine(sequence, configurationLines(), line.number), read,
                      InterpretMode::Receive);
        QVERIFY2(
            keptValuesOf(read, line) == keptValuesOf(factorySet, line),
            qPrintable(lineName(line) + " on the wire: " + keptValuesOf(read, line).join(", ")));
      }
      if (line.travels(Saved)) {
        const QString prefix = configLine(line.number, QString());
        for (const QString& saved : file) {
          if (!saved.startsWith(prefix)) continue;
          Form loaded;
          QVERIFY2(peizhi(saved, loaded), qPrintable(lineName(line) + " in a file"));
          QVERIFY2(keptValuesOf(loaded, line) == keptValuesOf(factorySet, line),
                   qPrintable(lineName(line) + " in a file: " + saved));
        }
      }
    }
  }

  void aMadeUpLineDefinedOnlyByItsRowReadsWritesSavesLoadsAndResets() {
    const std::vector<ConfigurationLine> lines = linesWithAMadeUpOne();

    Form form;
    loadDefault(form, lines);
    QCOMPARE(form.Text5.text(), QString("088"));

    // Received and loaded.
    interpretLine("40=123", form, InterpretMode::Receive, lines);
    QCOMPARE(form.Text5.text(), QString("123"));
    QVERIFY(!interpretLine("40=45", form, InterpretMode::File, lines).failed);
    QCOMPARE(form.Text5.text(), QString("45"));
    QVERIFY(isConfigurationLine("40=45", lines));
    QVERIFY(!isConfigurationLine("40=45"));

    // Written last, with its pause; the tracker's lines before it unchanged.
    const WriteSequence sequence = writeSequence(form, lines);
    QVERIFY(sequence.ok());
    QCOMPARE(sequence.rows.size(), writeSequence(form).rows.size() + 1);
    QCOMPARE(sequence.rows.back().pieces, QList<QByteArray>{"40=45\r\n"});
    QCOMPARE(sequence.rows.back().pause, 70ms);
    QCOMPARE(lastWrittenLine(lines), 40);
    form.Text5.setText("12345");
    QCOMPARE(writeSequence(form, lines).refusal,
             QString("Write Error , \"CTCSS\" must be at most 3 characters ."));

    // Saved after line 31, and loaded back into a fresh window.
    form.Text5.setText("7");
    const SetupFileLines saved = setupFileLines(form, lines);
    QVERIFY(saved.ok());
    QCOMPARE(saved.lines.at(saved.lines.size() - 3), QString("40=7"));
    Form loaded;
    for (const QString& line : saved.lines) interpretLine(line, loaded, InterpretMode::File, lines);
    QCOMPARE(loaded.Text5.text(), QString("7"));

    // Carried, so a write's verification and the change marks see it.
    QCOMPARE(carriedValues(form, lines).back().field, QString("Text5"));

    // Read Config's reset empties it.
    setRowValues(form, lines, RowValues::AfterReset);
    QCOMPARE(form.Text5.text(), QString());
  }
};

QTEST_GUILESS_MAIN(ConfigurationLinesTest)
#include "test_configuration_lines.moc"
