// The Chinese (Simplified) translation: every text of the translation file is translated, every
// text the window shows in English has its translation, nothing the translation shows is cut off
// in its box, and English stays exactly the program's own texts.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include "form/form.h"
#include "form/hover_hints.h"
#include "ui/accessibility.h"
#include "ui/main_window.h"
#include "ui/translation.h"

using namespace trakon6;

namespace {

// Texts a radio amateur writes the same in every language.
const QStringList kKeptAsTheyAre = {"-",     "SSID", "Path1",  "Path2",    "Path3",
                                    "MIC-E", "1W",   "0.5W",   "TF/X",     "MHz",
                                    "CTCSS", "DCD",  "Vostra", "GPRS SSID"};

// Every text a widget of the window shows, by the widget's name ("Text1 caption", ...).
QMap<QString, QString> shownTexts(QWidget* window) {
  // Keys are object names, so a later widget with the same name, or with no name, overwrites an
  // earlier entry in the map.
  QMap<QString, QString> texts;
  // The window title is stored under its own fixed key, so it is compared like any widget text.
  texts.insert("window title", window->windowTitle());
  for (auto* label : window->findChildren<QLabel*>())
    if (label->objectName() != "Label19") texts.insert(label->objectName(), label->text());
  // Buttons whose names begin with "qt_" are Qt's own inner widgets, not the program's captions.
  for (auto* button : window->findChildren<QAbstractButton*>())
    if (!button->objectName().startsWith("qt_")) texts.insert(button->objectName(), button->text());
  for (auto* frame : window->findChildren<QGroupBox*>())
    texts.insert(frame->objectName(), frame->title());
  // Tab keys join the widget name and the index, so tab 0 of SSTab1 is stored as "SSTab10".
  for (auto* tabs : window->findChildren<QTabWidget*>())
    for (int i = 0; i < tabs->count(); ++i)
      texts.insert(tabs->objectName() + QString::number(i), tabs->tabText(i));
  // Tooltips get a " tip" suffix so they do not overwrite the widget's caption entry.
  for (auto* widget : window->findChildren<QWidget*>())
    if (!widget->toolTip().isEmpty())
      texts.insert(widget->objectName() + " tip", widget->toolTip());
  return texts;
}

// The width a check box or option button needs for its indicator and caption.
int captionEnd(const QAbstractButton* box) {
  // Radio buttons use the exclusive-indicator metrics; check boxes use the plain ones. The width
  // is the indicator, the spacing and the caption advance added together.
  const bool option = qobject_cast<const QRadioButton*>(box);
  const QStyle* style = box->style();
  return style->pixelMetric(option ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                            nullptr, box) +
         style->pixelMetric(
             option ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr,
             box) +
         box->fontMetrics().horizontalAdvance(box->text());
}

// The text is laid out with word wrap inside the contents rectangle. The drawn rectangle spills
// over when the wrapped text is too tall, or when one word is wider than the label.
bool statusShowsWhole(QLabel* status) {
  const QRect contents = status->contentsRect();
  const QRect drawn = status->fontMetrics().boundingRect(
      contents, int(status->alignment()) | Qt::TextWordWrap, status->text());
  return contents.contains(drawn);
}

}  // namespace

// Translators installed by one test function are removed in cleanup, so every function starts from
// the untranslated texts.
class TranslationTest : public QObject {
  Q_OBJECT
 private slots:
  // QtTest calls this after each test function. Only translators that are children of qApp are
  // found here, so installTranslation must parent them there.
  void cleanup() {
    for (auto* translator : qApp->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
  }

  // Walks the translation file as XML. Each source element is remembered until its own translation
  // element follows.
  void theTranslationFileHasEveryTextTranslated() {
    QFile file(TRAKON6_TS_FILE);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString source;
    int messages = 0;
    QStringList untranslated;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      if (xml.name() == u"source") {
        source = xml.readElementText();
      } else if (xml.name() == u"translation") {
        // The type attribute is read before readElementText, which moves the reader past the
        // element.
        const bool unfinished = xml.attributes().value("type") == u"unfinished";
        if (unfinished || xml.readElementText().trimmed().isEmpty()) untranslated << source;
        ++messages;
      }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // The minimum count stops an empty or wrong file from passing with nothing to check.
    QVERIFY(messages > 100);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(" | ")));
  }

  // The program's own texts in the list that the translation covers are the texts it shows.
  void everyHintIsAmongTheProgramTexts() {
    // Every field with a hover hint must find that exact hint among the program texts. The failing
    // field's name is printed.
    Form form;
    for (Field* field : form.fields()) {
      const QString hint = hoverHint(field->name());
      if (!hint.isEmpty()) QVERIFY2(programTexts().contains(hint), qPrintable(field->name()));
    }
  }

  // Asking for English installs no translator, which is why the call returns false. shownText must
  // then give back every program text unchanged, including a hint with a status line appended.
  void englishShowsTheProgramsTextsUnchanged() {
    QVERIFY(!installTranslation(*qApp, "en"));
    for (const QString& text : programTexts()) QCOMPARE(shownText(text), text);
    const QString appended = hoverHint("Text8") + "\r\nConnection fails";
    QCOMPARE(shownText(appended), appended);
  }

  // An empty request follows the system list. Traditional Chinese and German both fall back to
  // English. An unknown request such as "xx" is ignored, and the system's zh-CN decides.
  void theLanguageFollowsTheLocaleUnlessTold_data() {
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese system") << "" << QStringList{"zh-Hans-CN", "zh-CN"} << "zh_CN";
    QTest::newRow("English system") << "" << QStringList{"en-US"} << "en";
    QTest::newRow("German system") << "" << QStringList{"de-DE", "de"} << "en";
    QTest::newRow("Traditional Chinese") << "" << QStringList{"zh-Hant-TW"} << "en";
    QTest::newRow("--lang en on a Chinese system") << "en" << QStringList{"zh-CN"} << "en";
    QTest::newRow("--lang zh_CN on an English system")
        << "zh_CN" << QStringList{"en-GB"} << "zh_CN";
    QTest::newRow("unknown request") << "xx" << QStringList{"zh-CN"} << "zh_CN";
  }
  void theLanguageFollowsTheLocaleUnlessTold() {
    QFETCH(QString, requested);
    QFETCH(QStringList, system);
    QFETCH(QString, language);
    QCOMPARE(chooseLanguage(requested, system), language);
  }

  // The English window lives only inside the lambda, so it is gone before the translator is
  // installed. A second Form and window are built afterwards, so they take their texts under the
  // translation.
  void everyShownTextIsTranslated() {
    Form form;
    const QMap<QString, QString> english = [&] {
      MainWindow window(form);
      return shownTexts(&window);
    }();
    QVERIFY(installTranslation(*qApp, "zh_CN"));
    Form translatedForm;
    MainWindow window(translatedForm);
    const QMap<QString, QString> chinese = shownTexts(&window);
    QStringList faults;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
      // Blank texts and words kept as they are may stay identical. Any other entry still equal
      // under the same key is a fault.
      if (it.value().trimmed().isEmpty() || kKeptAsTheyAre.contains(it.value())) continue;
      if (chinese.value(it.key()) == it.value()) faults << it.key() + ": " + it.value();
    }
    for (const QString& text : programTexts())
      if (shownText(text) == text && !kKeptAsTheyAre.contains(text)) faults << text;
    // A field whose accessible name is still its English caption is a fault. Captions of a single
    // character are exempt.
    for (Field* field : translatedForm.fields()) {
      const QString name = accessibleNameOf(*field);
      if (field->row().caption.size() > 1 && !kKeptAsTheyAre.contains(field->row().caption) &&
          !name.isEmpty() && name == field->row().caption)
        faults << field->name() + " is named in English: " + name;
    }
    // A status text that a read appends to a hint is translated line by line.
    QCOMPARE(shownText(hoverHint("Text8") + "\r\nConnection fails"),
             shownText(hoverHint("Text8")) + "\r\n" + shownText("Connection fails"));
    // All faults are gathered first and reported together, instead of failing on the first.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
  }

  // The window is shown and exposed, so widths are real layout results, not size hints.
  void noTranslatedTextIsCutOff() {
    QVERIFY(installTranslation(*qApp, "zh_CN"));
    Form form;
    MainWindow window(form);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Puts the read button's other caption in place, so its translation is measured too.
    form.Command1.setText("Stop");
    QStringList faults;
    for (auto* label : window.findChildren<QLabel*>()) {
      if (label->objectName() == "Label19" || label->text().isEmpty()) continue;
      const QRect contents = label->contentsRect();
      // A wrapping label is measured by its wrapped width. Any other label is measured by its
      // single-line advance.
      const int width =
          label->wordWrap()
              ? label->fontMetrics().boundingRect(contents, Qt::TextWordWrap, label->text()).width()
              : label->fontMetrics().horizontalAdvance(label->text());
      if (width > contents.width())
        faults << QString("%1 \"%2\": %3 px in %4")
                      .arg(label->objectName(), label->text())
                      .arg(width)
                      .arg(contents.width());
    }
    for (auto* box : window.findChildren<QAbstractButton*>()) {
      if (box->text().isEmpty() || box->objectName().startsWith("qt_")) continue;
      // 8 px is allowed for a push button's frame. Check boxes and option buttons use captionEnd.
      const int needed = qobject_cast<QPushButton*>(box)
                             ? box->fontMetrics().horizontalAdvance(box->text()) + 8
                             : captionEnd(box);
      if (needed > box->width())
        faults << QString("%1 \"%2\": %3 px in %4")
                      .arg(box->objectName(), box->text())
                      .arg(needed)
                      .arg(box->width());
    }
    for (auto* frame : window.findChildren<QGroupBox*>()) {
      // 16 px is allowed for the margins around a group box title.
      const int width = frame->fontMetrics().horizontalAdvance(frame->title()) + 16;
      if (width > frame->width()) faults << frame->objectName() + " title: " + frame->title();
    }
    auto* status = window.findChild<QLabel*>("Label19");
    // The status label is skipped above because its text varies. Instead, every program text is
    // put into it in turn and must show whole.
    for (const QString& text : programTexts()) {
      form.Label19.setText(text);
      if (!statusShowsWhole(status)) faults << "status: " + status->text();
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
  }
};

QTEST_MAIN(TranslationTest)
#include "test_translation.moc"
