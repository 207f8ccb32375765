/*
 * Builds a JSON explanation of a form's settings from the aids of the other aprs modules, and
 * renders that JSON as text for a terminal. explainSettings calls one helper per topic. Each
 * helper returns its own object and also appends its warnings, prefixed with the topic, to one
 * shared array, so the order of the calls sets the order of the warnings. explanationText reads
 * only the JSON back, so the keys written by the helpers must match the keys it reads.
 */
#include "aprs/settings_explanation.h"

#include <QJsonArray>
#include <cmath>

#include "aprs/advice.h"
#include "aprs/position_report.h"
#include "aprs/smart_beaconing.h"
#include "aprs/symbol_names.h"
#include "form/form.h"

namespace trakon6::aprs {

namespace {

// Only these two trans mode texts count as smart beaconing being in use, and the comparison is
// exact.
bool isSmartMode(const QString& mode) {
  return mode == QStringLiteral("Smart") || mode == QStringLiteral("Smart+Manual");
}

QJsonObject positionPart(const Form& form, QJsonArray& warnings) {
  const QString text = form.Text2.text();
  QJsonObject part{{"text", text}, {"virtualGps", form.Check6.state() == CheckField::Ticked}};
  // An empty text is not an error: the part gets a meaning but no "valid" key and no warnings.
  if (text.isEmpty()) {
    part.insert("meaning", QStringLiteral("no virtual position"));
    return part;
  }
  const DecodedPosition decoded = decodePositionReport(text);
  // Coordinates and names are added only when the text decoded. "valid" is written for every
  // non-empty text, and warnings can come with a valid report as well.
  if (decoded.report) {
    part.insert("meaning", describePositionReport(*decoded.report));
    part.insert("latitude", decoded.report->position.latitude);
    part.insert("longitude", decoded.report->position.longitude);
    part.insert("symbolName", symbolName(decoded.report->table, decoded.report->symbol));
  }
  part.insert("valid", bool(decoded.report));
  QJsonArray own;
  // Each warning goes into two lists: without a prefix into the part's own list, and with the
  // topic prefix into the shared list.
  for (const QString& warning : decoded.warnings) {
    own << warning;
    warnings << QStringLiteral("Virtual position: ") + warning;
  }
  part.insert("warnings", own);
  return part;
}

QJsonObject symbolPart(const Form& form, QJsonArray& warnings) {
  const QString table = form.Combo7.text();
  const QString code = form.Text4.text();
  QJsonObject part{{"table", table}, {"code", code}};
  // A name is looked up only for exactly one table character and one code character. For example,
  // "/" with ">" gets a name, "/" with "" gets the shape warning, and both empty gets neither a
  // name nor a warning.
  if (table.size() == 1 && code.size() == 1) {
    part.insert("name", symbolName(table.at(0), code.at(0)));
    // isNamedSymbol also rejects reserved codes and tables that are neither "/", "\" nor an
    // overlay, so such a pair still gets a "name" key (possibly empty) along with a warning.
    if (!isNamedSymbol(table.at(0), code.at(0)))
      warnings
          << QStringLiteral("Symbol: \"%1%2\" is no symbol of the APRS tables").arg(table, code);
  } else if (!table.isEmpty() || !code.isEmpty()) {
    warnings << QStringLiteral("Symbol: a symbol takes one table character and one code");
  }
  return part;
}

QJsonObject smartBeaconingPart(const Form& form, QJsonArray& warnings) {
  QJsonObject part{{"transMode", form.Combo3.text()},
                   {"inUse", isSmartMode(form.Combo3.text())},
                   {"note", QStringLiteral("the standard smart beaconing algorithm; a tracker's "
                                           "firmware may differ")}};
  QStringList missing;
  // The figures are read even when smart beaconing is not in use, but missing figures count as a
  // warning only in a smart mode.
  const auto figures = smartBeaconingOf(form, &missing);
  if (!figures) {
    part.insert("missing", QJsonArray::fromStringList(missing));
    if (isSmartMode(form.Combo3.text()))
      warnings << QStringLiteral("Smart beaconing: no whole number above 0 in ") +
                      missing.join(QStringLiteral(", "));
    return part;
  }
  part.insert("figures", QJsonObject{{"lowSpeed", figures->lowSpeed},
                                     {"slowRate", figures->slowRate},
                                     {"highSpeed", figures->highSpeed},
                                     {"fastRate", figures->fastRate},
                                     {"turnSlope", figures->turnSlope},
                                     {"turnAngle", figures->turnAngle},
                                     {"turnTime", figures->turnTime}});
  // There is one row per worked speed, with seconds rounded to whole numbers. "turnDegrees" is
  // left out wherever turnThreshold gives nothing, which is at or below the low speed.
  QJsonArray table;
  for (const int speed : kWorkedSpeeds) {
    QJsonObject row{{"speed", speed},
                    {"seconds", qint64(std::lround(figures->secondsBetweenBeacons(speed)))},
                    {"text", figures->workedLine(speed)}};
    if (const auto threshold = figures->turnThreshold(speed))
      row.insert("turnDegrees", qint64(std::lround(*threshold)));
    table << row;
  }
  part.insert("table", table);
  QJsonArray own;
  // Contradictions among the figures are reported whatever the trans mode.
  for (const QString& warning : figures->warnings()) {
    own << warning;
    warnings << QStringLiteral("Smart beaconing: ") + warning;
  }
  part.insert("warnings", own);
  return part;
}

QJsonObject pathPart(const Form& form, QJsonArray& warnings) {
  const PathAdvice advice = pathAdviceOf(form);
  QJsonArray words;
  // Every piece of path advice also counts as a warning.
  for (const QString& word : advice.words) {
    words << word;
    warnings << QStringLiteral("Path: ") + word;
  }
  return QJsonObject{{"elements", QJsonArray::fromStringList(advice.elements)},
                     {"hops", advice.hops},
                     {"summary", advice.summary()},
                     {"advice", words}};
}

}  // namespace

// The order of these calls sets the order of the shared warnings: position, symbol, smart
// beaconing, then path. The two SSID parts add no warnings.
QJsonObject explainSettings(const Form& form) {
  QJsonArray warnings;
  QJsonObject explanation;
  explanation.insert("position", positionPart(form, warnings));
  explanation.insert("symbol", symbolPart(form, warnings));
  explanation.insert("smartBeaconing", smartBeaconingPart(form, warnings));
  explanation.insert("ssid", QJsonObject{{"value", form.Combo5.text()},
                                         {"meaning", ssidAdvice(form.Combo5.text())}});
  explanation.insert("gprsSsid", QJsonObject{{"value", form.Combo17.text()},
                                             {"meaning", ssidAdvice(form.Combo17.text())}});
  explanation.insert("path", pathPart(form, warnings));
  explanation.insert("warnings", warnings);
  return explanation;
}

QString explanationText(const QJsonObject& explanation) {
  QString out;
  const QJsonObject position = explanation["position"].toObject();
  out += QStringLiteral("Virtual position: ");
  // For a non-empty text, the valid flag chooses what follows, because "meaning" is absent when
  // the text did not decode.
  if (position["text"].toString().isEmpty())
    out += QStringLiteral("none\n");
  else
    out += QStringLiteral("\"%1\"%2\n  %3\n")
               .arg(position["text"].toString(),
                    position["virtualGps"].toBool() ? QStringLiteral(" (Virtual GPS on)")
                                                    : QStringLiteral(" (Virtual GPS off)"),
                    position["valid"].toBool() ? position["meaning"].toString()
                                               : QStringLiteral("not a valid position"));

  const QJsonObject symbol = explanation["symbol"].toObject();
  // When the pair had the wrong shape there is no "name" key, so toString gives an empty name and
  // the line shows only the quoted characters.
  if (symbol["table"].toString().isEmpty() && symbol["code"].toString().isEmpty())
    out += QStringLiteral("Symbol: none\n");
  else
    out +=
        QStringLiteral("Symbol: \"%1%2\" %3\n")
            .arg(symbol["table"].toString(), symbol["code"].toString(), symbol["name"].toString());

  const QJsonObject smart = explanation["smartBeaconing"].toObject();
  out += QStringLiteral("Smart beaconing (%1; trans mode \"%2\"%3):\n")
             .arg(smart["note"].toString(), smart["transMode"].toString(),
                  smart["inUse"].toBool() ? QString() : QStringLiteral(", figures not in use"));
  // "table" exists only when all seven figures were usable; otherwise "missing" holds the fields
  // that were not.
  if (smart.contains("table")) {
    for (const QJsonValue row : smart["table"].toArray())
      out += QStringLiteral("  ") + row.toObject()["text"].toString() + u'\n';
  } else {
    out += QStringLiteral("  no table: no whole number above 0 in ") +
           smart["missing"].toVariant().toStringList().join(QStringLiteral(", ")) + u'\n';
  }

  out += QStringLiteral("SSID: %1\n").arg(explanation["ssid"].toObject()["meaning"].toString());
  out += QStringLiteral("GPRS SSID: %1\n")
             .arg(explanation["gprsSsid"].toObject()["meaning"].toString());
  out += QStringLiteral("Path: %1\n").arg(explanation["path"].toObject()["summary"].toString());

  // The shared warnings already carry their topic prefixes, so they are printed as they are.
  const QJsonArray warnings = explanation["warnings"].toArray();
  if (warnings.isEmpty()) {
    out += QStringLiteral("No warnings.\n");
  } else {
    out += QStringLiteral("Warnings and advice:\n");
    for (const QJsonValue warning : warnings)
      out += QStringLiteral("  - ") + warning.toString() + u'\n';
  }
  return out;
}

}  // namespace trakon6::aprs
