#pragma once
// What the subcommands share: parsing with --help and usage errors, the status label on
// standard error, and the exit status of a file operation.

#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include "command.h"
#include "serial/dialogue_result.h"
#include "transfer/setup_file_operations.h"

namespace trakon6 {
class CaptionField;
class Form;
class Operations;
}  // namespace trakon6

namespace trakon6::ctl {

// Parses the arguments of subcommand `name`, whose usage after the name is `synopsis`. Adds
// --help. Returns the exit status when the command ends here: after printing the help (0), or
// after a usage error printed to standard error (2).
std::optional<int> parseArguments(QCommandLineParser& parser, const QString& name,
                                  const QString& synopsis, const QStringList& arguments);

// Prints a usage error and the hint to --help; returns kWrongUsage.
int wrongUsage(const QString& name, const QString& message);

// Every text the status label takes from now on goes to standard error, one per line, for the
// life of `form`.
void echoStatusToStandardError(Form& form);

// The folder that holds the program, where the window's file dialogs start.
QString programFolder();

int exitStatusOf(FileOutcome outcome);
// 0 for an operation that succeeded, 3 when the port could not be opened, 4 when a file could
// not be read or written, 1 for any other end.
int exitStatusOf(const DialogueResult& result);

}  // namespace trakon6::ctl
