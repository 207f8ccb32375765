#pragma once
// Everything the window's aids say about a form's settings, in one place for the command line:
// the decoded virtual position, the symbol's name, the smart beaconing table at a few speeds,
// the SSIDs' meanings, the path's hops and every warning, as JSON and as text.

#include <QJsonObject>
#include <QString>

namespace trakon6 {
class Form;
}

namespace trakon6::aprs {

// The explanation of the form's values as JSON: "position", "symbol", "smartBeaconing", "ssid",
// "gprsSsid", "path" and "warnings" (every warning of the others, in that order).
QJsonObject explainSettings(const Form& form);

// The same as text for a terminal, one topic after the other.
QString explanationText(const QJsonObject& explanation);

}  // namespace trakon6::aprs
