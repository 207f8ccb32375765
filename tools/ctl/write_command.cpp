// trakon6ctl write --port PORT FILE: "Load file" with FILE, then "Write Config" to the tracker on
// PORT, through the same operations as the window. Real clock, real serial port.

#include <unistd.h>

#include <QFileInfo>
#include <QTextStream>

#include "command_line.h"
#include "headless_tracker.h"
#include "serial/session.h"
#include "transfer/file_picker.h"
#include "transfer/setup_file_operations.h"
#include "transfer/write_config.h"
#include "transfer/write_verification.h"

namespace trakon6::ctl {

namespace {

const QString kName = QStringLiteral("write");

// Every status text on a line of its own on standard error; on a terminal, below them, the
// progress on one line: "writing 5/27".
void echoStatusAndProgress(Form& form, WriteConfig& write) {
  const bool terminal = ::isatty(STDERR_FILENO);
  QObject::connect(&form.Label19, &Field::changed, &form.Label19,
                   [&label = form.Label19, terminal] {
                     QTextStream err(stderr);
                     if (terminal) err << "\r\033[K";
                     err << QString(label.text()).replace("\r\n", "\n") << '\n';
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

int run(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Loads the setup file FILE as the window's Load file does, and writes it to the tracker as "
      "Write Config does. Exit status 1 when a check refused the write, the load stopped, the "
      "tracker did not acknowledge or (with --verify) gives other values back, 3 when the port "
      "cannot be opened, 4 when the file cannot be read.");
  parser.addPositionalArgument("FILE", "The setup file to write.");
  const QCommandLineOption port("port", "The tracker's serial port: COMn or a device path.",
                                "PORT");
  parser.addOption(port);
  const QCommandLineOption verify(
      "verify",
      "Read the tracker back after the write and compare; exit status 1 when a field differs.");
  parser.addOption(verify);
  if (const auto status = parseArguments(parser, kName, "--port PORT [--verify] FILE", arguments))
    return *status;
  const QStringList files = parser.positionalArguments();
  if (files.size() != 1 || files.front().isEmpty())
    return wrongUsage(kName, "expects exactly one FILE");
  if (parser.value(port).isEmpty()) return wrongUsage(kName, "needs --port PORT");

  HeadlessTracker tracker(parser.value(port));
  Form& form = tracker.form;
  tracker.operations.setVerifyAfterWrite(parser.isSet(verify));
  echoStatusAndProgress(form, tracker.operations.writeConfig());
  FixedFilePicker picker(QFileInfo(files.front()).absoluteFilePath());
  const FileOutcome loaded =
      loadFile(form, tracker.operations.session().lineBuffer(), picker, programFolder());
  if (loaded != FileOutcome::Done) return exitStatusOf(loaded);

  // The file names what to write, so no read or Load Default has to unlock the button first.
  form.Command2.setEnabled(true);
  const DialogueResult result =
      runDialogue(tracker.operations, Dialogue::WriteConfig, form.Command2);
  if (result.outcome == Outcome::Differs) reportDifferences(tracker.operations.writeVerification());
  return exitStatusOf(result);
}

}  // namespace

Command writeCommand() {
  return {"write", "write a setup file to the tracker", run};
}

}  // namespace trakon6::ctl
