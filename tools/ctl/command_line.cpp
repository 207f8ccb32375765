#include "command_line.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QTextStream>
#include <optional>

#include <qcoro/qcorosignal.h>

#include "form/form.h"
#include "operations/operations.h"
#include "terminal_text.h"
#include "transfer/file_picker.h"

namespace trakon6::ctl {

namespace {

QTextStream& standardError() {
  static QTextStream stream(stderr);
  return stream;
}

}  // namespace

std::optional<int> parseArguments(QCommandLineParser& parser, const QString& name,
                                  const QString& synopsis, const QStringList& arguments) {
  const QCommandLineOption help({"h", "help"}, "Show this help and exit.");
  parser.addOption(help);
  // The parser expects the program's name first.
  if (!parser.parse(QStringList{"trakon6ctl"} + arguments))
    return wrongUsage(name, parser.errorText());
  if (parser.isSet(help)) {
    // The parser's own usage line names neither the subcommand nor its arguments.
    QString text = parser.helpText();
    text.replace(0, text.indexOf(u'\n'),
                 QStringLiteral("Usage: trakon6ctl %1 %2").arg(name, synopsis));
    QTextStream(stdout) << text;
    return kSuccess;
  }
  return std::nullopt;
}

int wrongUsage(const QString& name, const QString& message) {
  // The message may quote a units file or a value given: nothing of it reaches the terminal raw.
  standardError() << "trakon6ctl " << name << ": " << terminalSafe(message) << "\n"
                  << "Try 'trakon6ctl " << name << " --help'.\n";
  standardError().flush();
  return kWrongUsage;
}

void echoStatusToStandardError(Form& form) {
  QObject::connect(&form.Label19, &Field::changed, &form.Label19, [&label = form.Label19] {
    standardError() << terminalSafe(label.text()) << "\n";
    standardError().flush();
  });
}

QString programFolder() {
  return QCoreApplication::applicationDirPath();
}

int exitStatusOf(FileOutcome outcome) {
  switch (outcome) {
    case FileOutcome::Done:
      return kSuccess;
    case FileOutcome::Stopped:
      return kOperationFailed;
    case FileOutcome::FileError:
      return kFileError;
    case FileOutcome::Cancelled:
      return kWrongUsage;  // only an empty file name cancels
  }
  return kOperationFailed;
}

int exitStatusOf(const DialogueResult& result) {
  switch (result.outcome) {
    case Outcome::Succeeded:
      return kSuccess;
    case Outcome::PortUnavailable:
      return kPortUnavailable;
    case Outcome::FileError:
      return kFileError;
    default:
      return kOperationFailed;
  }
}

}  // namespace trakon6::ctl
