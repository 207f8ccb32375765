// trakon6ctl read --port PORT -o FILE: "Read Config" from the tracker on PORT, then, when the
// read succeeded, "Save to file" to FILE. Real clock, real serial port.

#include <unistd.h>

#include <QTextStream>

#include "command_line.h"
#include "headless_tracker.h"
#include "serial/read_config.h"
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

int run(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Reads the tracker's configuration as the window's Read Config does, and writes it as a "
      "setup file. Exit status 1 when the tracker did not answer in full, 3 when the port "
      "cannot be opened.");
  const QCommandLineOption port("port", "The tracker's serial port: COMn or a device path.",
                                "PORT");
  const QCommandLineOption output({"o", "output"}, "Write the setup file to FILE.", "FILE");
  parser.addOptions({port, output});
  if (const auto status = parseArguments(parser, kName, "--port PORT -o FILE", arguments))
    return *status;
  if (!parser.positionalArguments().isEmpty())
    return wrongUsage(kName, "unexpected argument " + parser.positionalArguments().front());
  if (parser.value(port).isEmpty()) return wrongUsage(kName, "needs --port PORT");
  // The window would read COM1 in place of such a text.
  if (!isPortText(parser.value(port)))
    return wrongUsage(kName, "--port " + parser.value(port) +
                                 " is no port name (COMn, in capitals, or a /dev/ path); the "
                                 "window would read COM1 instead");
  if (parser.value(output).isEmpty()) return wrongUsage(kName, "needs -o FILE");

  HeadlessTracker tracker(parser.value(port));
  Form& form = tracker.form;
  // The read is kept with the window's, where its Load file offers them.
  tracker.operations.setBackupFolder(ReadBackups::defaultFolder());
  showProgressOnTerminal(tracker.operations.readConfig());

  const DialogueResult result =
      runDialogue(tracker.operations, Dialogue::ReadConfig, form.Command1);
  if (!result.succeeded()) {
    QTextStream(stderr) << "trakon6ctl read: " << QString(result.message).replace("\r\n", "\n")
                        << '\n';
    return exitStatusOf(result);
  }
  echoStatusToStandardError(form);
  return saveToNamedFile(form, parser.value(output));
}

}  // namespace

Command readCommand() {
  return {"read", "read the tracker's configuration into a setup file", run};
}

}  // namespace trakon6::ctl
