/*
 * Picks the window's language, installs its Qt translation and turns the program's own texts into
 * what the window shows. chooseLanguage runs each candidate name through languageOf and takes the
 * first that maps to a known language, trying the requested name first and then the system's
 * names. installTranslation loads a compiled translation from the resources, and only for a
 * language listed by translatedLanguages. shownText then looks texts up under the "Program"
 * context and falls back to the English source when no translator or entry matches. kProgramTexts
 * only marks the English texts for extraction, and programTexts hands them out so a check can
 * compare them with what the binders show.
 */
#include "ui/translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace trakon6 {

namespace {

// The context under which the texts the binders show are translated.
constexpr const char* kContext = "Program";

// Captions the program sets, hover hints and fixed status messages. The hints and messages are
// written where they are used; the translation test holds this list to them.
constexpr const char* kProgramTexts[] = {
    // Captions of buttons and labels
    QT_TRANSLATE_NOOP("Program", "Read Config"),
    QT_TRANSLATE_NOOP("Program", "Stop"),
    QT_TRANSLATE_NOOP("Program", "Write Config"),
    QT_TRANSLATE_NOOP("Program", "Load Default"),
    QT_TRANSLATE_NOOP("Program", "Load file"),
    QT_TRANSLATE_NOOP("Program", "Save to file"),
    QT_TRANSLATE_NOOP("Program", "Exit"),
    QT_TRANSLATE_NOOP("Program", "Read"),
    QT_TRANSLATE_NOOP("Program", "Save and Write"),
    QT_TRANSLATE_NOOP("Program", "Tx/Rx"),
    QT_TRANSLATE_NOOP("Program", "MHz"),
    QT_TRANSLATE_NOOP("Program", "CTCSS"),
    QT_TRANSLATE_NOOP("Program", "Sque"),
    QT_TRANSLATE_NOOP("Program", "Every"),
    QT_TRANSLATE_NOOP("Program", "Timeslot/m"),
    QT_TRANSLATE_NOOP("Program", "Rx"),
    QT_TRANSLATE_NOOP("Program", "Config Ver 20150214"),
    QT_TRANSLATE_NOOP("Program", "Trakon6 Ver"),
    QT_TRANSLATE_NOOP("Program", " Trakon6 APRS Tracker"),
    // Hover hints
    QT_TRANSLATE_NOOP("Program", "Low speed : 1-999 km/h  default 10"),
    QT_TRANSLATE_NOOP("Program", "Slow rate: 1-9999 s  default 300"),
    QT_TRANSLATE_NOOP("Program", "Hight speed : 1-999 km/h  default 60"),
    QT_TRANSLATE_NOOP("Program", "Fast rate : 1-999 s  default 60"),
    QT_TRANSLATE_NOOP("Program", "Turn slope : 1-999   default 240"),
    QT_TRANSLATE_NOOP("Program", "Turn angle : 1-999   default 28"),
    QT_TRANSLATE_NOOP("Program", "Turn time : 1-999 s  default 5"),
    QT_TRANSLATE_NOOP("Program",
                      "TX/RX Freq  :XXX.XXXX  Example :144.6400(136.0000-174.0000MHz)  "
                      "step:6.25KHz or 5KHz"),
    QT_TRANSLATE_NOOP("Program",
                      "(01-99) Once every time Tx. For example 10  :if tx 10 time  then transmit "
                      "telemetry "),
    QT_TRANSLATE_NOOP("Program",
                      "00-60    For example, if you set timeslot 12, it will transmit at 12 "
                      "seconds transmit of every minute"),
    QT_TRANSLATE_NOOP("Program", "Telemetry  0:Disable  1:Enble"),
    QT_TRANSLATE_NOOP("Program", "Timeslotting  0:Disable  1:Enble"),
    QT_TRANSLATE_NOOP("Program",
                      "Blue LED 0:if GPS positioning then blue LED off, 1:if GPS positioning then "
                      "blue LED on"),
    QT_TRANSLATE_NOOP("Program",
                      "Software DCD: 0:  Blue led  display squelch  1: Blue led  display  "
                      "Software DCD "),
    QT_TRANSLATE_NOOP("Program",
                      "manual  mode  Auto save power--Pelvar will power off  when last  trans "
                      "over 90 minute"),
    QT_TRANSLATE_NOOP("Program", "Rx Volume 1-9   (Default 8)"),
    QT_TRANSLATE_NOOP("Program", "Tx Volume 1-6   (Default 6)"),
    QT_TRANSLATE_NOOP("Program", "Squelch 0-8 (0 = Disabled, default 1)"),
    // Status messages
    QT_TRANSLATE_NOOP("Program", "Connection is successful"),
    QT_TRANSLATE_NOOP("Program", "Connection fails"),
    QT_TRANSLATE_NOOP("Program", "Read Error..Again  try  read.........."),
    QT_TRANSLATE_NOOP("Program", "Read successfully"),
    QT_TRANSLATE_NOOP("Program", "Writing ...... "),
    QT_TRANSLATE_NOOP("Program", "Write successful !"),
    QT_TRANSLATE_NOOP("Program", "Write failure , Please try again !"),
    QT_TRANSLATE_NOOP("Program", "Write verified"),
    QT_TRANSLATE_NOOP("Program", "Default Load Successed"),
};

// The separator shownText splits on: a text whose lines are joined by a bare "\n" is only ever
// looked up whole.
const QString kLineBreak = QStringLiteral("\r\n");

// QCoreApplication::translate takes a char* key, hence the UTF-8 conversion; with no installed
// translator or no entry it gives the source text back, which is how shownText tells a missing
// translation from a found one.
QString translated(const QString& text) {
  return QCoreApplication::translate(kContext, text.toUtf8().constData());
}

// "zh_CN" from "zh_CN", "zh-CN", "zh_Hans_CN", "zh"; "en" from "en_GB".
QString languageOf(const QString& name) {
  // Hyphens become underscores so "zh-CN" and "zh_CN" are read alike; every test below ignores
  // case, so "ZH-cn" counts as well.
  QString normal = name;
  normal.replace(u'-', u'_');
  // "zh-Hant-TW" becomes "zh_Hant_TW", contains "Hant" and yields "en"; "zh_Hans_CN" has none of
  // the three marks and yields "zh_CN". The marks are substring tests anywhere in the name, not
  // only in its region part.
  if (normal.startsWith(QLatin1String("zh"), Qt::CaseInsensitive)) {
    // Traditional Chinese (Taiwan, Hong Kong) is not Simplified: it stays English for now.
    if (normal.contains(QLatin1String("Hant"), Qt::CaseInsensitive) ||
        normal.contains(QLatin1String("TW"), Qt::CaseInsensitive) ||
        normal.contains(QLatin1String("HK"), Qt::CaseInsensitive))
      return QStringLiteral("en");
    return QStringLiteral("zh_CN");
  }
  // "en_GB" gives "en"; any other language, such as "de_DE", gives an empty string, which
  // chooseLanguage reads as no fit and passes over.
  if (normal.startsWith(QLatin1String("en"), Qt::CaseInsensitive)) return QStringLiteral("en");
  return QString();
}

}  // namespace

// English is the source and is not listed, so installTranslation refuses "en" and the window keeps
// the source texts.
QStringList translatedLanguages() {
  return {QStringLiteral("zh_CN")};
}

// With requested "fr" and system names {"de_DE", "zh-CN"}, "fr" and "de_DE" both map to empty and
// "zh-CN" gives "zh_CN". An "en" entry earlier in the system list ends the search with "en", even
// when a Chinese name follows it.
QString chooseLanguage(const QString& requested, const QStringList& systemLanguages) {
  if (!requested.isEmpty()) {
    const QString language = languageOf(requested);
    if (!language.isEmpty()) return language;
  }
  for (const QString& system : systemLanguages) {
    const QString language = languageOf(system);
    if (!language.isEmpty()) return language;
  }
  return QStringLiteral("en");
}

// A short-lived QSettings reads the file as INI; a missing file or key gives an empty string,
// which chooseLanguage treats as no request.
QString settingsLanguage(const QString& settingsFile) {
  return QSettings(settingsFile, QSettings::IniFormat).value(QStringLiteral("language")).toString();
}

// The translator is parented to the application, which then owns it; when loading fails it is
// deleted at once, so nothing installed or owned is left behind. For "zh_CN" the resource path is
// ":/i18n/trakon6-config_zh_CN.qm".
bool installTranslation(QCoreApplication& app, const QString& language) {
  if (!translatedLanguages().contains(language)) return false;
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral(":/i18n/trakon6-config_%1.qm").arg(language))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

// The whole text is looked up first. Only texts holding CRLF are then split, so that a hover hint
// with a read's message appended still gets its hint line translated while the message line stays
// as written.
QString shownText(const QString& text) {
  // An empty text is returned with no lookup at all.
  if (text.isEmpty()) return text;
  const QString whole = translated(text);
  if (whole != text) return whole;
  if (!text.contains(kLineBreak)) return text;
  QStringList lines = text.split(kLineBreak);
  bool changed = false;
  for (QString& line : lines) {
    const QString shown = translated(line);
    changed = changed || shown != line;
    line = shown;
  }
  // When no single line had a translation, the original text is returned as it was, not a copy
  // rebuilt from its lines.
  return changed ? lines.join(kLineBreak) : text;
}

// QT_TRANSLATE_NOOP only marks a literal for extraction and yields it unchanged, so these are the
// English source texts, decoded as UTF-8 and kept in declaration order.
QStringList programTexts() {
  QStringList texts;
  for (const char* text : kProgramTexts) texts << QString::fromUtf8(text);
  return texts;
}

}  // namespace trakon6
