// trakon6ctl gprs-write --port PORT --callsign C --ssid S --pass N --server H: enters the "GPRS
// SETUP" tab of the tracker on PORT, fills the callsign, SSID, passcode and server fields as
// typing would, presses "Save and Write", waits for the modem's answer to refill the fields,
// prints them and leaves the tab again. Real clock, real serial port.

#include <QTemporaryDir>
#include <QTextStream>

#include "command_line.h"
#include "form/form.h"
#include "form/text_rules.h"
#include "form/typing.h"
#include "gprs/aprs_is_passcode.h"
#include "gprs/modem_commands.h"
#include "gprs_tab.h"
#include "headless_tracker.h"
#include "login_options.h"

namespace trakon6::ctl {

namespace {

const QString kName = QStringLiteral("gprs-write");

bool showsWritten(const Form& form, const GprsSettings& written) {
  return form.Text27.text() == written.callsign && form.Combo17.text() == written.ssid &&
         form.Text25.text() == written.passcode && form.Combo15.text() == written.server &&
         form.Text20.text() == QString::number(kAprsIsPort);
}

int run(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Stores APRS-IS settings in the tracker's GPRS modem, as the window's \"GPRS SETUP\" tab "
      "and its \"Save and Write\" button do, and shows what the modem holds afterwards. The "
      "values must be what typing could enter: the callsign at most 9 characters (letters are "
      "upper-cased), the passcode at most 5 digits. The port is always 14580. Exit status 1 "
      "when the modem did not answer or shows other values, 3 when the port cannot be opened.");
  const QCommandLineOption port("port", "The tracker's serial port: COMn or a device path.",
                                "PORT");
  const QCommandLineOption callsign("callsign", "The login's callsign.", "C");
  const QCommandLineOption ssid("ssid", "The login's SSID (may be empty).", "S");
  const QCommandLineOption pass("pass", "The login's passcode; - reads it from standard input.",
                                "N");
  const QCommandLineOption server("server", "The APRS-IS server's host name.", "H");
  const QCommandLineOption json("json", "Print the fields as JSON.");
  const QCommandLineOption showPass("show-pass", "Print the passcode instead of *****.");
  parser.addOptions({port, callsign, ssid, pass, server, json, showPass});
  if (const auto status = parseArguments(
          parser, kName,
          "--port PORT --callsign C --ssid S --pass N|- --server H [--json] [--show-pass]",
          arguments))
    return *status;
  if (!parser.positionalArguments().isEmpty())
    return wrongUsage(kName, "unexpected argument " + parser.positionalArguments().front());
  if (parser.value(port).isEmpty()) return wrongUsage(kName, "needs --port PORT");
  for (const QCommandLineOption* needed : {&callsign, &ssid, &pass, &server}) {
    if (!parser.isSet(*needed))
      return wrongUsage(kName, "needs --" + needed->names().front() + ' ' + needed->valueName());
  }

  // The port is stored for the switch to open it, but not where the window keeps its own.
  const QTemporaryDir settingsFolder;
  HeadlessTracker tracker(parser.value(port), settingsFolder.filePath(PortSettings::kFileName));
  Form& form = tracker.form;
  const GprsSettings settings{
      filterTypedText(parser.value(callsign), upperCaseLetters), parser.value(ssid),
      parser.value(pass) == kFromStandardInput ? readPasscode() : parser.value(pass),
      parser.value(server)};
  const QList<std::tuple<const QCommandLineOption*, const TextField*, QString>> typed = {
      {&callsign, &form.Text27, settings.callsign},
      {&ssid, &form.Combo17, settings.ssid},
      {&pass, &form.Text25, settings.passcode},
      {&server, &form.Combo15, settings.server},
  };
  for (const auto& [option, field, text] : typed) {
    if (const QString problem = untypable(*field, text); !problem.isEmpty())
      return wrongUsage(kName, "--" + option->names().front() + ' ' + problem);
  }
  // The window asks first; a script is told, and the login is written as asked.
  if (!passcodeBelongsTo(settings.passcode, settings.callsign))
    QTextStream(stderr) << "trakon6ctl gprs-write: the passcode does not belong to the callsign "
                        << settings.callsign
                        << ": APRS-IS servers will take this login as unverified, and the "
                           "tracker's positions will not reach the network. Writing it anyway.\n";

  const DialogueResult entered = enterGprsTab(tracker);
  if (!entered.succeeded()) {
    reportFailure(kName, entered);
    return exitStatusOf(entered);
  }
  // The write takes the fields as they are at the click.
  form.Text27.setText(settings.callsign);
  form.Combo17.setText(settings.ssid);
  form.Text25.setText(settings.passcode);
  form.Combo15.setText(settings.server);
  const DialogueResult written =
      runDialogue(tracker.operations, Dialogue::GprsWrite, form.Command7);
  const bool answered = written.succeeded() && waitForModemAnswer(form);
  printGprsFields(form, parser.isSet(json), parser.isSet(showPass));
  leaveGprsTab(tracker);

  if (!written.succeeded()) {
    reportFailure(kName, written);
    return exitStatusOf(written);
  }
  if (!answered) {
    reportFailure(kName, {Outcome::NoAnswer, "the modem did not answer"});
    return kOperationFailed;
  }
  if (!showsWritten(form, settings)) {
    reportFailure(kName, {Outcome::Incomplete, "the modem shows other values than written"});
    return kOperationFailed;
  }
  return kSuccess;
}

}  // namespace

Command gprsWriteCommand() {
  return {"gprs-write", "store APRS-IS settings in the tracker's GPRS modem", run};
}

}  // namespace trakon6::ctl
