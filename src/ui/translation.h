#pragma once
// The window's language. English is the source: with it every text is exactly as the program
// writes it. A translation (zh_CN) is loaded at start-up when the system's locale asks for it,
// or when the user's settings ("language=zh_CN", "language=en") or --lang say so. Texts sent to
// the tracker or the modem never pass through here.

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace trakon6 {

// The languages the program has translations for, besides English.
QStringList translatedLanguages();

// The language to show: `requested` (--lang, or the user's setting when that is empty) if it
// names one the program has, else the system locale's; "en" when none fits.
QString chooseLanguage(const QString& requested, const QStringList& systemLanguages);

// The language the user's settings file asks for ("language" key), or "".
QString settingsLanguage(const QString& settingsFile);

// Installs the translation of `language` into the application; false for English or when it
// cannot be loaded (the window is then English).
bool installTranslation(QCoreApplication& app, const QString& language);

// A text of the program's own as the window shows it: a caption, a hover hint or a status
// message, translated as a whole or, failing that, line by line (a hint with a read's message
// appended). Texts without a translation are shown as they are.
QString shownText(const QString& text);

// The status texts and captions the binders show that come from the program rather than from
// the window's form: what a translation must cover.
QStringList programTexts();

}  // namespace trakon6
