// trakon6ctl explain FILE | --port PORT [--json]: what the settings mean — the decoded virtual
// position, the symbol's name, the smart beaconing table at a few speeds, the SSIDs' meanings,
// the path's hops — and every advice and warning. It advises, it does not judge: warnings
// leave the exit status at 0.

#include <QJsonDocument>
#include <QTextStream>

#include "aprs/settings_explanation.h"
#include "command_line.h"
#include "form/form.h"
#include "headless_tracker.h"
#include "terminal_text.h"

namespace trakon6::ctl {

namespace {

const QString kName = QStringLiteral("explain");

// The explanation is built once as a JSON object, and both forms are printed from that same
// object: indented JSON, or the text that explanationText renders.
void printExplanation(const Form& form, bool json) {
  const QJsonObject explanation = aprs::explainSettings(form);
  QTextStream out(stdout);
  if (json)
    out << QString::fromUtf8(QJsonDocument(explanation).toJson(QJsonDocument::Indented));
  else
    out << aprs::explanationText(explanation);
}

// The file is loaded into a tracker built without a port, with its status texts echoed to standard
// error. A failed load prints nothing on standard output and returns its own status: 1 when the
// file holds no configuration, 4 when it cannot be read.
int explainFile(const QString& name, bool json) {
  HeadlessTracker fields;
  echoStatusToStandardError(fields.form);
  const DialogueResult loaded = QCoro::waitFor(fields.operations.loadFile(name));
  if (!loaded.succeeded()) return exitStatusOf(loaded);
  printExplanation(fields.form, json);
  return kSuccess;
}

// The tracker's own settings, read as "Read Config" reads them.
int explainTracker(const QString& port, bool json) {
  // No status echo is connected here, so only the final message of a failed read reaches standard
  // error. A port that cannot be opened comes back as the read's PortUnavailable outcome, which
  // exitStatusOf turns into 3.
  HeadlessTracker tracker(port);
  const DialogueResult read = QCoro::waitFor(tracker.operations.read());
  if (!read.succeeded()) {
    QTextStream(stderr) << "trakon6ctl explain: " << terminalSafe(read.message) << '\n';
    return exitStatusOf(read);
  }
  printExplanation(tracker.form, json);
  return kSuccess;
}

int run(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Explains the settings of the setup file FILE, or of the tracker on PORT (read first as "
      "Read Config does): the virtual position in words, the symbol's name, the seconds between "
      "beacons and the turn that sends one at a few speeds by the standard smart beaconing "
      "algorithm (a tracker's firmware may differ), the usual meaning of the SSIDs, the path's "
      "hops, and advice where a value is doubtful. Warnings do not change the exit status: 0 "
      "when the settings could be read, 1 when the file holds no configuration or the tracker "
      "did not answer in full, 3 when the port cannot be opened, 4 when the file cannot be "
      "read.");
  parser.addPositionalArgument("FILE", "The setup file to explain.");
  const QCommandLineOption json("json", "Print the explanation as JSON.");
  const QCommandLineOption port("port",
                                "Read the tracker on PORT (COMn or a device path) and "
                                "explain its settings.",
                                "PORT");
  parser.addOptions({json, port});
  if (const auto status = parseArguments(parser, kName, "[--json] FILE | --port PORT", arguments))
    return *status;
  const QStringList files = parser.positionalArguments();
  // With --port given, a positional FILE is refused as wrong usage rather than ignored.
  if (parser.isSet(port)) {
    if (!files.isEmpty()) return wrongUsage(kName, "takes a FILE or --port PORT, not both");
    return explainTracker(parser.value(port), parser.isSet(json));
  }
  // An empty FILE argument such as '' is refused here before it reaches loadFile. Two files are
  // refused too, and so is no file without --port.
  if (files.size() != 1 || files.front().isEmpty())
    return wrongUsage(kName, "expects exactly one FILE, or --port PORT");
  return explainFile(files.front(), parser.isSet(json));
}

}  // namespace

Command explainCommand() {
  return {"explain", "explain the settings of a setup file or a tracker, with advice", run};
}

}  // namespace trakon6::ctl
