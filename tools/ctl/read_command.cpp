// trakon6ctl read --port PORT -o FILE: "Read Config" from the tracker on PORT, then, when the
// read succeeded, "Save to file" to FILE. With --port repeated, every tracker is read at the
// same time into a folder, one setup file per port named after it, and a table tells how each
// ended. Real clock, real serial ports.

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTextStream>

#include "command_line.h"
#include "fleet.h"
#include "headless_tracker.h"
#include "serial/read_config.h"
#include "terminal_text.h"
#include "transfer/read_backups.h"

namespace trakon6::ctl {

namespace {

const QString kName = QStringLiteral("read");

// Progress on one line of a terminal: "handshake 3/30", then "dump request 1/5".
void showProgressOnTerminal(ReadConfig& read) {
  if (!::isatty(STDERR_FILENO)) return;
  QObject::connect(
      &read, &ReadConfig::progress, [](ReadConfig::Stage stage, int attempt, int attempts) {
        QTextStream(stderr) << "\r\033[K"
                            << (stage == ReadConfig::Handshake ? "handshake " : "dump request ")
                            << attempt << '/' << attempts;
      });
  QObject::connect(&read, &ReadConfig::finished, [] { QTextStream(stderr) << "\r\033[K"; });
}

// One tracker's read: "Read Config", then, when it succeeded, "Save to file" to `file`.
QCoro::Task<UnitResult> readTracker(HeadlessTracker& tracker, const Unit& unit, QString file) {
  const Form& form = tracker.form;
  const DialogueResult read = co_await tracker.operations.read();
  UnitResult result{unit.port, callsignSsid(form.Text1.text(), form.Combo5.text()),
                    exitStatusOf(read), read.message};
  if (read.succeeded()) {
    const DialogueResult saved = co_await tracker.operations.saveFile(file);
    result.exitStatus = exitStatusOf(saved);
    result.result = saved.message;
  }
  co_return result;
}

// Why no file can be written in `folder`; empty when one can (tried with a file of its own).
QString folderProblem(const QString& folder) {
  if (!QFileInfo(folder).isDir()) return QStringLiteral("there is no folder ") + folder;
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".trakon6ctl-XXXXXX")));
  if (!probe.open()) return probe.errorString();
  return QString();
}

// Where each tracker's setup file goes: `output` itself for one port not given a folder,
// otherwise a file named after each port in the folder `output`, which is made when missing.
// Nothing when the files cannot be placed there, the reason printed.
std::optional<QStringList> setupFiles(const QString& output, const QList<Unit>& units,
                                      int& status) {
  const QFileInfo target(output);
  if (units.size() == 1 && !target.isDir()) {
    // Told before the read, not after it: the read would be lost.
    if (const QString problem = folderProblem(target.absolutePath()); !problem.isEmpty()) {
      QTextStream(stderr) << "trakon6ctl read: cannot write " << output << ": " << problem << '\n';
      status = kFileError;
      return std::nullopt;
    }
    return QStringList{output};
  }
  if (target.exists() && !target.isDir()) {
    status = wrongUsage(kName, "-o " + output +
                                   " is a file; to read several ports, name a folder for "
                                   "their setup files");
    return std::nullopt;
  }
  QStringList files;
  for (const Unit& unit : units) {
    const QString name = portFileName(unit.port);
    for (qsizetype i = 0; i < files.size(); ++i) {
      if (QFileInfo(files[i]).fileName() != name) continue;
      status = wrongUsage(kName, QStringLiteral("the ports %1 and %2 would both be saved as %3")
                                     .arg(units[i].port, unit.port, name));
      return std::nullopt;
    }
    files << QDir(output).filePath(name);
  }
  if (!QDir().mkpath(output)) {
    QTextStream(stderr) << "trakon6ctl read: cannot make the folder " << output << '\n';
    status = kFileError;
    return std::nullopt;
  }
  // Before any port opens: a fleet read into a folder it cannot write would lose every read.
  if (const QString problem = folderProblem(output); !problem.isEmpty()) {
    QTextStream(stderr) << "trakon6ctl read: cannot write into " << output << ": " << problem
                        << '\n';
    status = kFileError;
    return std::nullopt;
  }
  return files;
}

// One tracker, as the window does it: progress on a terminal, no table. The tracker's port is
// stored where the window keeps its own, as a read in the window stores it.
int readOne(const Unit& unit, const QString& file) {
  HeadlessTracker tracker(unit.port);
  showProgressOnTerminal(tracker.operations.readConfig());
  const UnitResult result = QCoro::waitFor(readTracker(tracker, unit, file));
  if (result.exitStatus != kSuccess)
    QTextStream(stderr) << "trakon6ctl read: " << terminalSafe(result.result) << '\n';
  return result.exitStatus;
}

int readFleet(const QList<Unit>& units, const QStringList& files) {
  Fleet fleet(units);
  const QList<UnitResult> results = fleet.runAtOnce(
      [&fleet, &files](qsizetype i) {
        return readTracker(fleet.tracker(i), fleet.unit(i), files[i]);
      },
      QStringLiteral("reading"));
  QTextStream(stdout) << resultsTable(results);
  return fleetExitStatus(results);
}

int run(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Reads the tracker's configuration as the window's Read Config does, and writes it as a "
      "setup file. With several --port, every tracker is read at the same time and -o names a "
      "folder (made when missing) that gets one setup file per port, named after it: "
      "/dev/ttyUSB0 gives ttyUSB0.ini, COM3 gives COM3.ini; a table on standard output shows "
      "the port, the callsign-SSID read and the result of each. One port with -o naming a "
      "folder also saves into it.\n\nExit status 1 when the tracker did not answer in full, 3 "
      "when the port cannot be opened, 4 when the setup file cannot be written. For several "
      "trackers: 0 when every one was read and saved, otherwise 4 when a file could not be "
      "written, else 3 when a port could not be opened, else 1.");
  const QCommandLineOption port(
      "port", "The tracker's serial port: COMn or a device path. May be repeated.", "PORT");
  const QCommandLineOption output({"o", "output"},
                                  "Write the setup file to FILE, or into the folder FILE.", "FILE");
  parser.addOptions({port, output});
  if (const auto status =
          parseArguments(parser, kName, "--port PORT ... -o FILE|FOLDER", arguments))
    return *status;
  if (!parser.positionalArguments().isEmpty())
    return wrongUsage(kName, "unexpected argument " + parser.positionalArguments().front());
  const Units trackers = collectUnits(kName, parser, port, nullptr, {});
  if (trackers.exitStatus) return *trackers.exitStatus;
  if (parser.value(output).isEmpty()) return wrongUsage(kName, "needs -o FILE");

  int status = kSuccess;
  const std::optional<QStringList> files = setupFiles(parser.value(output), trackers.units, status);
  if (!files) return status;
  if (!trackers.isFleet()) return readOne(trackers.units.front(), files->front());
  return readFleet(trackers.units, *files);
}

}  // namespace

Command readCommand() {
  return {"read", "read the configuration of one tracker or many into setup files", run};
}

}  // namespace trakon6::ctl
