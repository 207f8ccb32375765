// trakon6ctl defaults -o FILE: "Load Default", then "Save to file" to FILE.

#include "command_line.h"
#include "headless_tracker.h"

namespace trakon6::ctl {

namespace {

const QString kName = QStringLiteral("defaults");

int run(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Writes the factory set as a setup file.");
  const QCommandLineOption output({"o", "output"}, "Write the setup file to FILE.", "FILE");
  parser.addOption(output);
  if (const auto status = parseArguments(parser, kName, "-o FILE", arguments)) return *status;
  if (!parser.positionalArguments().isEmpty())
    return wrongUsage(kName, "unexpected argument " + parser.positionalArguments().front());
  // An unset -o and an empty -o both give an empty value here, so both are refused as wrong usage
  // (status 2).
  if (parser.value(output).isEmpty()) return wrongUsage(kName, "needs -o FILE");

  // The tracker is built without a port, and every status text of the load and the save goes to
  // standard error.
  HeadlessTracker fields;
  echoStatusToStandardError(fields.form);
  QCoro::waitFor(fields.operations.loadDefault());
  // The exit status comes from the save alone, through exitStatusOf.
  return exitStatusOf(QCoro::waitFor(fields.operations.saveFile(parser.value(output))));
}

}  // namespace

Command defaultsCommand() {
  return {"defaults", "write the factory set to a setup file", run};
}

}  // namespace trakon6::ctl
