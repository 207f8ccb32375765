// trakon6ctl: the window's operations without a window, on the same field model, so that what
// it writes is byte for byte what the window writes.

#include <QCoreApplication>
#include <QTextStream>

#include "command.h"

using namespace trakon6::ctl;

namespace {

void printOverview(QTextStream& out) {
  out << "Usage: trakon6ctl COMMAND [options]\n\n"
         "The operations of the Trakon6 configuration window, for scripts.\n\nCommands:\n";
  // The summaries in one column, two blanks right of the longest name.
  qsizetype width = 0;
  for (const Command& command : commands())
    width = qMax(width, qsizetype(qstrlen(command.name)) + 2);
  for (const Command& command : commands())
    out << "  " << QString::fromLatin1(command.name).leftJustified(width) << command.summary
        << '\n';
  out << "\nRun 'trakon6ctl COMMAND --help' for the options of a command, 'trakon6ctl --version'\n"
         "for the version.\n";
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QStringList arguments = app.arguments().mid(1);
  if (arguments.isEmpty()) {
    QTextStream err(stderr);
    printOverview(err);
    return kWrongUsage;
  }
  const QString name = arguments.takeFirst();
  if (name == "--version") {
    QTextStream(stdout) << "trakon6ctl " << TRAKON6_VERSION << '\n';
    return kSuccess;
  }
  if (name == "--help" || name == "-h" || name == "help") {
    QTextStream out(stdout);
    printOverview(out);
    return kSuccess;
  }
  for (const Command& command : commands())
    if (name == QLatin1StringView(command.name)) return command.run(arguments);
  QTextStream(stderr) << "trakon6ctl: unknown command '" << name << "'. Try 'trakon6ctl --help'.\n";
  return kWrongUsage;
}
