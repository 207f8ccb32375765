#pragma once
// What an SSID usually means and what a digipeater path asks of the network, from the usual
// APRS recommendations. Advice only: nothing here refuses or changes a value.

#include <QString>
#include <QStringList>

namespace trakon6 {
class Form;
}

namespace trakon6::aprs {

// The usual meaning of SSID 0 to 15 ("-9: primary mobile ..."); empty outside.
QString ssidMeaning(int ssid);
// The same for the text of an SSID list; a note for a text that is no SSID.
QString ssidAdvice(const QString& ssidText);

struct PathAdvice {
  QStringList elements;  // "WIDE1-1", "WIDE2-1"
  int hops = 0;          // digipeater hops the path asks for
  QStringList words;     // doubts about it, soft
  // "WIDE1-1,WIDE2-1: 2 hops"
  QString summary() const;
};

// The path of the three path lists and their SSID lists as the window shows them. A list may
// also hold a whole path ("WIDE1-1 WIDE2-1", as a tracker's older line gives it); "Non" and an
// empty text are no path. `balloon` asks for the advice for a balloon.
PathAdvice pathAdvice(const QStringList& pathTexts, const QStringList& ssidTexts, bool balloon);

// The path of the form's lists; a balloon when the symbol is the balloon or the SSID is 11.
PathAdvice pathAdviceOf(const Form& form);
bool looksLikeBalloon(const Form& form);

}  // namespace trakon6::aprs
