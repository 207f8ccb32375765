/*
 * Prints the five GPRS fields from a `Form`, either as indented JSON under "fields" (each keyed by
 * its control name, with "value" and "enabled") or as aligned text lines with JSON-quoted values,
 * and reports a failed dialogue on standard error with its message made terminal-safe.
 */
#include "gprs_tab.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "form/form.h"
#include "terminal_text.h"

namespace trakon6::ctl {

namespace {

const QString kHiddenPasscode = QStringLiteral("*****");

// The passcode as printed: hidden unless asked for; an empty one stays empty.
QString shownPasscode(const Form& form, bool showPasscode) {
  const QString& passcode = form.Text25.text();
  // The `||` binds before `?:`, so an empty passcode is returned empty even when hidden.
  return showPasscode || passcode.isEmpty() ? passcode : kHiddenPasscode;
}

// A text as JSON shows it: quoted, with its control characters escaped.
QString quoted(const QString& text) {
  const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  // A one-string array serializes compactly as `["a\"b"]`; dropping the first and last byte leaves
  // `"a\"b"`, the string quoted with JSON escapes.
  return QString::fromUtf8(array.mid(1, array.size() - 2));
}

}  // namespace

void printGprsFields(const Form& form, bool json, bool showPasscode) {
  const QList<std::pair<const TextField*, QString>> fields = {
      {&form.Text27, form.Text27.text()},
      {&form.Combo17, form.Combo17.text()},
      {&form.Text25, shownPasscode(form, showPasscode)},
      {&form.Combo15, form.Combo15.text()},
      {&form.Text20, form.Text20.text()},
  };
  QTextStream out(stdout);
  if (json) {
    QJsonObject values;
    for (const auto& [field, value] : fields)
      values.insert(field->name(), QJsonObject{{"value", value}, {"enabled", field->isEnabled()}});
    out << QString::fromUtf8(
        QJsonDocument(QJsonObject{{"fields", values}}).toJson(QJsonDocument::Indented));
    return;
  }
  // Names shorter than 12 characters are padded, so the values line up one column after them.
  constexpr int kNameWidth = 12;
  for (const auto& [field, value] : fields) {
    out << field->name().leftJustified(kNameWidth) << ' ' << quoted(value);
    if (!field->isEnabled()) out << "  (disabled)";
    out << '\n';
  }
}

void reportFailure(const QString& name, const DialogueResult& result) {
  QTextStream(stderr) << "trakon6ctl " << name << ": " << terminalSafe(result.message) << '\n';
}

}  // namespace trakon6::ctl
