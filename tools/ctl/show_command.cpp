// trakon6ctl show FILE [--json] [--show-pass]: the window's start-up state with FILE applied as
// "Load file" applies it, every field with its caption, value and enabled state; the passcode as
// "*****" unless asked for.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextStream>

#include "command_line.h"
#include "form/form.h"
#include "form/user_edit.h"
#include "headless_tracker.h"

namespace trakon6::ctl {

namespace {

const QString kName = QStringLiteral("show");
const QString kHiddenPasscode = QStringLiteral("*****");

// The field's value as printed: the passcode hidden unless `showPasscode`; an empty one stays
// empty.
QVariant shownValue(const Form& form, const Field& field, bool showPasscode) {
  if (showPasscode) return field.value();
  if (&field == &form.Text25 && !form.Text25.text().isEmpty()) return kHiddenPasscode;
  // The traffic display echoes every line loaded, the passcode's line 30 among them.
  if (&field == &form.TxtDisp) {
    static const QRegularExpression kPasscodeLine(QStringLiteral("^30=[^\\r\\n]+"),
                                                  QRegularExpression::MultilineOption);
    return QString(form.TxtDisp.text())
        .replace(kPasscodeLine, QStringLiteral("30=") + kHiddenPasscode);
  }
  return field.value();
}

QJsonObject fieldsAsJson(const Form& form, bool showPasscode) {
  QJsonObject fields;
  for (const Field* field : form.fields())
    fields.insert(
        field->name(),
        QJsonObject{{"caption", captionForNaming(*field)},
                    {"value", QJsonValue::fromVariant(shownValue(form, *field, showPasscode))},
                    {"enabled", field->isEnabled()}});
  return QJsonObject{{"fields", fields}};
}

// A value as JSON shows it: texts quoted with their control characters escaped, numbers plain.
QString readable(const QVariant& value) {
  const QByteArray array =
      QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)}).toJson(QJsonDocument::Compact);
  return QString::fromUtf8(array.mid(1, array.size() - 2));
}

void printFields(const Form& form, bool json, bool showPasscode) {
  QTextStream out(stdout);
  if (json) {
    out << QString::fromUtf8(
        QJsonDocument(fieldsAsJson(form, showPasscode)).toJson(QJsonDocument::Indented));
    return;
  }
  constexpr int kNameWidth = 12;
  constexpr int kCaptionWidth = 22;
  for (const Field* field : form.fields()) {
    // The caption, which --set takes too.
    out << field->name().leftJustified(kNameWidth) << ' '
        << readable(captionForNaming(*field)).leftJustified(kCaptionWidth) << ' '
        << readable(shownValue(form, *field, showPasscode));
    if (!field->isEnabled()) out << "  (disabled)";
    out << '\n';
  }
}

int run(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Shows every field of the window after loading the setup file FILE into its start-up "
      "state, as \"Load file\" does. The GPRS passcode (Text25) shows as ***** unless "
      "--show-pass is given. Exit status 1 when the load stops, 4 when the file cannot be read "
      "or is larger than any setup file (1 MB).");
  parser.addPositionalArgument("FILE", "The setup file to load.");
  const QCommandLineOption json("json", "Print the fields as JSON.");
  const QCommandLineOption showPass("show-pass", "Print the passcode instead of *****.");
  parser.addOptions({json, showPass});
  if (const auto status = parseArguments(parser, kName, "[--json] [--show-pass] FILE", arguments))
    return *status;
  const QStringList files = parser.positionalArguments();
  if (files.size() != 1 || files.front().isEmpty())
    return wrongUsage(kName, "expects exactly one FILE");

  HeadlessTracker fields;
  echoStatusToStandardError(fields.form);
  const DialogueResult loaded = QCoro::waitFor(fields.operations.loadFile(files.front()));
  if (loaded.outcome == Outcome::FileError) return kFileError;
  printFields(fields.form, parser.isSet(json), parser.isSet(showPass));
  return exitStatusOf(loaded);
}

}  // namespace

Command showCommand() {
  return {"show", "show every field after loading a setup file", run};
}

}  // namespace trakon6::ctl
