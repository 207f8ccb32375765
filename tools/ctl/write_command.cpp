// trakon6ctl write --port PORT FILE [--set CONTROL=VALUE ...]: "Load file" with FILE, each value
// given as the user gives it in the window, then "Write Config" to the tracker on PORT, through
// the same operations as the window. With --port repeated, or with the ports and each tracker's
// own values from --units, the trackers are written at the same time and a table tells how
// each ended. Real clock, real serial ports.

#include <unistd.h>

#include <QFileInfo>
#include <QTextStream>

#include "command_line.h"
#include "fleet.h"
#include "form/user_edit.h"
#include "headless_tracker.h"
#include "serial/session.h"
#include "terminal_text.h"
#include "transfer/write_config.h"
#include "transfer/write_sequence.h"
#include "transfer/write_verification.h"

namespace trakon6::ctl {

namespace {

const QString kName = QStringLiteral("write");

// What every tracker of the call is given: the setup file and the values for all.
struct WriteRequest {
  QString file;
  QList<UserEdit> values;
  bool verify = false;  // read back after the write and compare
};

// Every status text on a line of its own on standard error; on a terminal, below them, the
// progress on one line: "writing 5/27".
void echoStatusAndProgress(Form& form, WriteConfig& write) {
  const bool terminal = ::isatty(STDERR_FILENO);
  QObject::connect(&form.Label19, &Field::changed, &form.Label19,
                   [&label = form.Label19, terminal] {
                     QTextStream err(stderr);
                     if (terminal) err << "\r\033[K";
                     err << terminalSafe(label.text()) << '\n';
                   });
  if (!terminal) return;
  QObject::connect(&write, &WriteConfig::progress, [](int done, int rows) {
    QTextStream(stderr) << "\r\033[Kwriting " << done << '/' << rows;
  });
  QObject::connect(&write, &WriteConfig::finished, [] { QTextStream(stderr) << "\r\033[K"; });
}

// Every field the read-back did not give back, one a line, named as in the window.
void reportDifferences(const WriteVerification& verification) {
  QTextStream err(stderr);
  for (const QString& title : verification.differingTitles())
    err << "trakon6ctl write: not as written: " << title << '\n';
}

// Makes the tracker's form ready as the user would in the window: "Load file" with the setup
// file, then each value for all, then the tracker's own. Nothing when it is ready; otherwise
// the exit status, with the reason on standard error.
std::optional<int> prepare(HeadlessTracker& tracker, const WriteRequest& request,
                           const Unit& unit) {
  Form& form = tracker.form;
  const DialogueResult loaded = QCoro::waitFor(tracker.operations.loadFile(request.file));
  if (!loaded.succeeded()) {
    QTextStream(stderr) << terminalSafe(loaded.message) << '\n';
    return exitStatusOf(loaded);
  }
  for (const UserEdit& edit : request.values) {
    if (const std::optional<QString> refusal = applyUserEdit(form, edit))
      return wrongUsage(kName, "--set " + edit.control + '=' + edit.value + ": " + *refusal);
  }
  for (const UserEdit& edit : unit.values) {
    if (const std::optional<QString> refusal = applyUserEdit(form, edit))
      return wrongUsage(kName,
                        unit.origin + ": " + edit.control + '=' + edit.value + ": " + *refusal);
  }
  return std::nullopt;
}

// One tracker's write: "Write Config", and how it ended.
QCoro::Task<UnitResult> writeTracker(HeadlessTracker& tracker, const Unit& unit, bool verify) {
  const Form& form = tracker.form;
  // The file names what to write: no read or Load Default has to unlock the button first.
  const DialogueResult written = co_await tracker.operations.write(verify);
  co_return UnitResult{unit.port, callsignSsid(form.Text1.text(), form.Combo5.text()),
                       exitStatusOf(written), written.message};
}

// One tracker, as the window does it: its status texts on standard error, no table.
int writeOne(const WriteRequest& request, const Unit& unit) {
  HeadlessTracker tracker(unit.port);
  if (const std::optional<int> status = prepare(tracker, request, unit)) return *status;
  echoStatusAndProgress(tracker.form, tracker.operations.writeConfig());
  const int status = QCoro::waitFor(writeTracker(tracker, unit, request.verify)).exitStatus;
  if (request.verify) reportDifferences(tracker.operations.writeVerification());
  return status;
}

// Every tracker made ready and checked before the first is written, so that a value one of
// them refuses, or a check that would refuse its write, leaves them all unwritten; then all at
// once, and the table.
int writeFleet(const WriteRequest& request, const QList<Unit>& units) {
  Fleet fleet(units);
  for (qsizetype i = 0; i < fleet.size(); ++i) {
    if (const std::optional<int> status = prepare(fleet.tracker(i), request, fleet.unit(i)))
      return *status;
    if (const WriteSequence sequence = writeSequence(fleet.tracker(i).form); !sequence.ok()) {
      QTextStream(stderr) << "trakon6ctl write: " << fleet.unit(i).named() << ": "
                          << terminalSafe(sequence.refusal) << '\n';
      return kOperationFailed;
    }
  }
  const QList<UnitResult> results = fleet.runAtOnce(
      [&fleet, &request](qsizetype i) {
        return writeTracker(fleet.tracker(i), fleet.unit(i), request.verify);
      },
      QStringLiteral("writing"));
  QTextStream(stdout) << resultsTable(results);
  return fleetExitStatus(results);
}

int run(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Loads the setup file FILE as the window's Load file does, gives each --set as the user "
      "would type, pick or tick it, and writes the result to the tracker as Write Config does. "
      "With several --port, or --units, every tracker is written at the same time, each with "
      "its own values from the units file, and a table on standard output shows the port, the "
      "callsign-SSID written and the result of each.\n\nExit status 1 when a check refused the "
      "write, the load stopped or the tracker did not acknowledge, 2 for a value the window "
      "would not take, 3 when the port cannot be opened, 4 when a file cannot be read; with "
      "--verify also 1 when the tracker gives other values back. For "
      "several trackers: 0 when every one acknowledged, otherwise 3 when a port could not be "
      "opened, else 1; a value or a check that refuses one tracker refuses them all before any "
      "is written.");
  parser.addPositionalArgument("FILE", "The setup file to write.");
  const QCommandLineOption port(
      "port", "The tracker's serial port: COMn or a device path. May be repeated.", "PORT");
  const QCommandLineOption set(
      "set",
      "Give CONTROL (a control name such as Text1, Combo5, Check2, Option2, Slider3, or the "
      "caption the window shows for it, such as \"Comment Text\"; without regard to case) the "
      "VALUE: "
      "text as typed or a list entry, 0 or 1 for a check box, the option's index, the slider's "
      "value. May be repeated; applied in order, after FILE.",
      "CONTROL=VALUE");
  const QCommandLineOption units(
      "units",
      "Write the trackers listed in the CSV file UNITS: a header line port,CONTROL,... and a "
      "line per tracker with its port and its own values, given after FILE and every --set. "
      "An empty cell keeps the value.",
      "UNITS");
  const QCommandLineOption verify(
      "verify",
      "Read each tracker back after the write and compare; exit status 1 when a field differs.");
  parser.addOptions({port, set, units, verify});
  if (const auto status = parseArguments(
          parser, kName,
          "(--port PORT ... | --units UNITS) [--set CONTROL=VALUE ...] [--verify] FILE", arguments))
    return *status;
  const QStringList files = parser.positionalArguments();
  if (files.size() != 1 || files.front().isEmpty())
    return wrongUsage(kName, "expects exactly one FILE");
  WriteRequest request{files.front(), {}, parser.isSet(verify)};
  for (const QString& assignment : parser.values(set)) {
    const std::optional<UserEdit> edit = parseUserEdit(assignment);
    if (!edit) return wrongUsage(kName, "--set needs CONTROL=VALUE, not " + assignment);
    request.values << *edit;
  }
  Form names;
  const Units trackers = collectUnits(kName, parser, port, &units, [&names](const QString& header) {
    const ControlLookup found = findControl(names, header);
    if (found.field) return QString();
    if (found.sharing.isEmpty()) return QStringLiteral("names no control");
    return "is the caption of several controls: name one of " + found.sharing.join(", ");
  });
  if (trackers.exitStatus) return *trackers.exitStatus;
  if (!trackers.isFleet()) return writeOne(request, trackers.units.front());
  return writeFleet(request, trackers.units);
}

}  // namespace

Command writeCommand() {
  return {"write", "write a setup file to one tracker or many", run};
}

}  // namespace trakon6::ctl
