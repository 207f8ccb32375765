// trakon6ctl gprs-read --port PORT [--json] [--show-pass]: enters the "GPRS SETUP" tab of the
// tracker on PORT, presses "Read", waits for the modem's answer, prints the five GPRS fields
// and leaves the tab again. Real clock, real serial port.

#include "command_line.h"
#include "form/form.h"
#include "gprs/modem_answer_check.h"
#include "gprs_tab.h"
#include "headless_tracker.h"

namespace trakon6::ctl {

namespace {

const QString kName = QStringLiteral("gprs-read");

int run(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Shows the APRS-IS settings stored in the tracker's GPRS modem, as the window's \"GPRS "
      "SETUP\" tab and its Read button do: callsign, SSID, passcode, server and port. Exit "
      "status 1 when the modem did not answer, 3 when the port cannot be opened.");
  const QCommandLineOption port("port", "The tracker's serial port: COMn or a device path.",
                                "PORT");
  const QCommandLineOption json("json", "Print the fields as JSON.");
  const QCommandLineOption showPass("show-pass", "Print the passcode instead of *****.");
  parser.addOptions({port, json, showPass});
  if (const auto status =
          parseArguments(parser, kName, "--port PORT [--json] [--show-pass]", arguments))
    return *status;
  if (!parser.positionalArguments().isEmpty())
    return wrongUsage(kName, "unexpected argument " + parser.positionalArguments().front());
  if (parser.value(port).isEmpty()) return wrongUsage(kName, "needs --port PORT");

  // The port is the GPRS tab's alone: the window's stored port is left as it is.
  HeadlessTracker tracker(parser.value(port), HeadlessTracker::PortMemory::None);
  Operations& operations = tracker.operations;

  const DialogueResult entered = QCoro::waitFor(operations.enterGprsTab());
  if (!entered.succeeded()) {
    reportFailure(kName, entered);
    return exitStatusOf(entered);
  }
  // The read empties the fields, and the answer to its own query fills them.
  const DialogueResult read = QCoro::waitFor(operations.gprsRead());
  const bool answered = read.succeeded() && QCoro::waitFor(awaitModemAnswer(operations.session()));
  printGprsFields(tracker.form, parser.isSet(json), parser.isSet(showPass));
  QCoro::waitFor(operations.leaveGprsTab());

  if (!read.succeeded()) {
    reportFailure(kName, read);
    return exitStatusOf(read);
  }
  if (!answered) {
    reportFailure(kName, {Outcome::NoAnswer, "the modem did not answer"});
    return kOperationFailed;
  }
  return kSuccess;
}

}  // namespace

Command gprsReadCommand() {
  return {"gprs-read", "show the APRS-IS settings of the tracker's GPRS modem", run};
}

}  // namespace trakon6::ctl
