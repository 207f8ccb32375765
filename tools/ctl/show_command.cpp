// trakon6ctl show FILE [--json]: the window's start-up state with FILE applied as "Load file"
// applies it, every field with its caption, value and enabled state.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "command_line.h"
#include "form/form.h"
#include "form/user_edit.h"
#include "headless_tracker.h"

namespace trakon6::ctl {

namespace {

const QString kName = QStringLiteral("show");

QJsonObject fieldsAsJson(const Form& form) {
  QJsonObject fields;
  for (const Field* field : form.fields())
    fields.insert(field->name(), QJsonObject{{"caption", captionForNaming(*field)},
                                             {"value", QJsonValue::fromVariant(field->value())},
                                             {"enabled", field->isEnabled()}});
  return QJsonObject{{"fields", fields}};
}

// A value as JSON shows it: texts quoted with their control characters escaped, numbers plain.
QString readable(const QVariant& value) {
  const QByteArray array =
      QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)}).toJson(QJsonDocument::Compact);
  return QString::fromUtf8(array.mid(1, array.size() - 2));
}

void printFields(const Form& form, bool json) {
  QTextStream out(stdout);
  if (json) {
    out << QString::fromUtf8(QJsonDocument(fieldsAsJson(form)).toJson(QJsonDocument::Indented));
    return;
  }
  constexpr int kNameWidth = 12;
  constexpr int kCaptionWidth = 22;
  for (const Field* field : form.fields()) {
    // The caption, which --set takes too.
    out << field->name().leftJustified(kNameWidth) << ' '
        << readable(captionForNaming(*field)).leftJustified(kCaptionWidth) << ' '
        << readable(field->value());
    if (!field->isEnabled()) out << "  (disabled)";
    out << '\n';
  }
}

int run(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Shows every field of the window after loading the setup file FILE into its start-up "
      "state, as \"Load file\" does.");
  parser.addPositionalArgument("FILE", "The setup file to load.");
  const QCommandLineOption json("json", "Print the fields as JSON.");
  parser.addOption(json);
  if (const auto status = parseArguments(parser, kName, "[--json] FILE", arguments)) return *status;
  const QStringList files = parser.positionalArguments();
  if (files.size() != 1 || files.front().isEmpty())
    return wrongUsage(kName, "expects exactly one FILE");

  HeadlessTracker fields;
  echoStatusToStandardError(fields.form);
  const DialogueResult loaded = QCoro::waitFor(fields.operations.loadFile(files.front()));
  if (loaded.outcome == Outcome::FileError) return kFileError;
  printFields(fields.form, parser.isSet(json));
  return exitStatusOf(loaded);
}

}  // namespace

Command showCommand() {
  return {"show", "show every field after loading a setup file", run};
}

}  // namespace trakon6::ctl
