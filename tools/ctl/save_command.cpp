// trakon6ctl save [--from FILE] [--set CONTROL=VALUE ...] -o OUT: the window's start-up state,
// "Load file" FILE, each value given as the user gives it in the window, then "Save to file".

#include "command_line.h"
#include "form/form.h"
#include "form/user_edit.h"
#include "headless_tracker.h"

namespace trakon6::ctl {

namespace {

const QString kName = QStringLiteral("save");

// Every --set is parsed before FILE is loaded, so a malformed assignment ends with the usage
// status before anything is read; then come the load, each edit in the order given, and the save,
// and the first failure returns its status, so OUT is not written.
int run(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Writes a setup file as the window's \"Save to file\" does: from the start-up state, "
      "after loading FILE as \"Load file\" does, with each --set given as the user would type, "
      "pick or tick it. Exit status 1 when the load stops or the save is refused (the reason on "
      "standard error), 2 for a value the window would not take, 4 for a file that cannot be "
      "read or written.");
  const QCommandLineOption from("from", "Load the setup file FILE first.", "FILE");
  const QCommandLineOption set(
      "set",
      "Give CONTROL (a control name such as Text1, Combo5, Check2, Option2, Slider3, or the "
      "caption the window shows for it, such as \"Comment Text\"; without regard to case) the "
      "VALUE: "
      "text as typed or a list entry, 0 or 1 for a check box, the option's index, the slider's "
      "value. May be repeated; applied in order.",
      "CONTROL=VALUE");
  const QCommandLineOption output({"o", "output"}, "Write the setup file to OUT.", "OUT");
  parser.addOptions({from, set, output});
  if (const auto status = parseArguments(
          parser, kName, "[--from FILE] [--set CONTROL=VALUE ...] -o OUT", arguments))
    return *status;
  // No positional argument is taken; the first stray one is named in the refusal.
  if (!parser.positionalArguments().isEmpty())
    return wrongUsage(kName, "unexpected argument " + parser.positionalArguments().front());
  if (parser.value(output).isEmpty()) return wrongUsage(kName, "needs -o OUT");
  QList<UserEdit> edits;
  for (const QString& assignment : parser.values(set)) {
    const std::optional<UserEdit> edit = parseUserEdit(assignment);
    if (!edit) return wrongUsage(kName, "--set needs CONTROL=VALUE, not " + assignment);
    edits << *edit;
  }

  HeadlessTracker fields;
  // Connected before the load, so that the load's status texts reach standard error too.
  echoStatusToStandardError(fields.form);
  // Without --from the edits apply to the start-up state the HeadlessTracker begins in.
  if (parser.isSet(from)) {
    // waitFor runs the coroutine to its end before any edit is applied, so the edits change the
    // loaded values.
    const DialogueResult loaded = QCoro::waitFor(fields.operations.loadFile(parser.value(from)));
    if (!loaded.succeeded()) return exitStatusOf(loaded);
  }
  // A refused edit stops before the save, naming the control, the value and the reason.
  for (const UserEdit& edit : edits)
    if (const std::optional<QString> refusal = applyUserEdit(fields.form, edit))
      return wrongUsage(kName, "--set " + edit.control + "=" + edit.value + ": " + *refusal);
  // The save's outcome becomes the exit status.
  return exitStatusOf(QCoro::waitFor(fields.operations.saveFile(parser.value(output))));
}

}  // namespace

// The entry under which the command line reaches run; the second text is the command's one-line
// summary.
Command saveCommand() {
  return {"save", "write a setup file from a file and values given as in the window", run};
}

}  // namespace trakon6::ctl
