/*
 * Turns an SSID and the form's three path lists into advisory text and never touches the form.
 * ssidAdvice checks the typed SSID and looks up ssidMeaning. pathAdvice first flattens the path
 * and SSID texts into elements, then counts hops and collects soft doubts element by element.
 * pathAdviceOf feeds it the form's lists and the balloon guess of looksLikeBalloon.
 */
#include "aprs/advice.h"

#include <QRegularExpression>

#include "form/form.h"

namespace trakon6::aprs {

QString ssidMeaning(int ssid) {
  // Indexed by the SSID itself, so the entries must stay in order from 0 to 15, matching the range
  // check below.
  static const char* const kMeanings[] = {
      "primary station, usually fixed and message capable",
      "generic additional station (digipeater, mobile, weather, ...)",
      "generic additional station (digipeater, mobile, weather, ...)",
      "generic additional station (digipeater, mobile, weather, ...)",
      "generic additional station (digipeater, mobile, weather, ...)",
      "other networks (D-STAR, phones and other sources)",
      "special activity, satellite operation, camping",
      "handheld or other human portable",
      "boats, sailboats, RVs or second main mobile",
      "primary mobile (usually message capable)",
      "internet, I-gates, EchoLink, Winlink and the like",
      "balloons, aircraft, spacecraft",
      "one-way trackers, APRStt, DTMF and other devices",
      "weather stations",
      "truckers or full-time drivers",
      "generic additional station (digipeater, mobile, weather, ...)",
  };
  if (ssid < 0 || ssid > 15) return {};
  return QString::fromUtf8(kMeanings[ssid]);
}

QString ssidAdvice(const QString& ssidText) {
  const QString text = ssidText.trimmed();
  if (text.isEmpty()) return QStringLiteral("no SSID: the callsign alone, as a fixed station");
  bool isNumber = false;
  const int ssid = text.toInt(&isNumber);
  // The text is trimmed first, so " 9 " is read as 9 and gives "-9: primary mobile (usually
  // message capable)"; "9a" or "16" gives the note instead.
  if (!isNumber || ssid < 0 || ssid > 15)
    return QStringLiteral("\"%1\" is no SSID: APRS SSIDs run from 0 to 15").arg(text);
  return QStringLiteral("-%1: %2").arg(ssid).arg(ssidMeaning(ssid));
}

QString PathAdvice::summary() const {
  if (elements.isEmpty()) return QStringLiteral("no path: heard only directly and by I-gates");
  // One hop reads "1 hop", any other count takes the plural, as in "WIDE1-1,WIDE2-1: 2 hops".
  return QStringLiteral("%1: %2 hop%3")
      .arg(elements.join(u','))
      .arg(hops)
      .arg(hops == 1 ? "" : "s");
}

PathAdvice pathAdvice(const QStringList& pathTexts, const QStringList& ssidTexts, bool balloon) {
  PathAdvice advice;
  for (qsizetype i = 0; i < pathTexts.size(); ++i) {
    const QString text = pathTexts[i].trimmed();
    // A skipped entry still advances i, so each SSID text stays paired with the path text at the
    // same position.
    if (text.isEmpty() || text == QStringLiteral("Non")) continue;
    // A text holding a blank, comma or hyphen is taken as a whole path: its pieces go in as they
    // are and its SSID list is not used.
    if (text.contains(u' ') || text.contains(u',') || text.contains(u'-')) {
      advice.elements << text.split(QRegularExpression(QStringLiteral("[ ,]+")),
                                    Qt::SkipEmptyParts);
      continue;
    }
    // value(i) gives an empty text when there are fewer SSID texts; an empty SSID or "0" leaves
    // the alias bare, while "WIDE2" with "1" becomes "WIDE2-1".
    const QString ssid = ssidTexts.value(i).trimmed();
    advice.elements << (ssid.isEmpty() || ssid == QStringLiteral("0") ? text : text + u'-' + ssid);
  }

  static const QRegularExpression kNewParadigm(QStringLiteral("^(WIDE|TEMP)(\\d)-(\\d+)$"));
  // Tried only on elements the first pattern missed, such as "WIDE", "RELAY" or "TRACE3-3";
  // "WIDE2-1" never gets here.
  static const QRegularExpression kOldAlias(QStringLiteral("^(RELAY|WIDE|TRACE\\d*)(-\\d+)?$"));
  for (qsizetype i = 0; i < advice.elements.size(); ++i) {
    const QString& element = advice.elements[i];
    const auto match = kNewParadigm.match(element);
    if (match.hasMatch()) {
      const int n = match.captured(2).toInt();
      const int remaining = match.captured(3).toInt();
      // The hops come from N: WIDE2-1 adds 1, WIDE2-2 adds 2.
      advice.hops += remaining;
      // For example, WIDE1-2 asks for 2 hops from an alias of 1.
      if (remaining > n)
        advice.words << QStringLiteral(
                            "%1 asks for more hops (%2) than its alias allows (%3): "
                            "digipeaters may drop it")
                            .arg(element)
                            .arg(remaining)
                            .arg(n);
      if (n == 1 && remaining == 1 && i > 0)
        advice.words << QStringLiteral(
            "WIDE1-1 belongs first in the path: the fill-in digipeaters answer only to it");
      continue;
    }
    // Any other element, a callsign for instance, counts as one hop.
    ++advice.hops;
    if (kOldAlias.match(element).hasMatch())
      advice.words << QStringLiteral("%1 is an obsolete alias: use WIDE1-1 and WIDEn-N instead")
                          .arg(element);
  }
  // WIDE1-1,WIDE2-2 comes to 3 hops and draws this note.
  if (advice.hops > 2)
    advice.words << QStringLiteral(
        "more than two hops floods the network far beyond where you are heard; WIDE1-1,WIDE2-1 "
        "suits most mobiles");
  // Any path at all draws the balloon note, WIDE2-1 included.
  if (balloon && !advice.elements.isEmpty())
    advice.words << QStringLiteral(
        "a balloon is heard by many digipeaters at once: fly it without a path (or WIDE2-1 at "
        "most)");
  return advice;
}

bool looksLikeBalloon(const Form& form) {
  return (form.Combo7.text() == QStringLiteral("/") && form.Text4.text() == QStringLiteral("O")) ||
         form.Combo5.text().trimmed() == QStringLiteral("11");
}

PathAdvice pathAdviceOf(const Form& form) {
  return pathAdvice({form.Combo1.text(), form.Combo10.text(), form.Combo12.text()},
                    {form.Combo9.text(), form.Combo11.text(), form.Combo13.text()},
                    looksLikeBalloon(form));
}

}  // namespace trakon6::aprs
