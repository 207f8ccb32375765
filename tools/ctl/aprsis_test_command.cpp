// trakon6ctl aprsis-test --server H --callsign C --ssid S --pass N: logs in to the APRS-IS server
// H on port 14580 with the very login line "Save and Write" stores in the modem, as the "Test"
// button of the "GPRS SETUP" tab does, and tells whether the server verified the login. No
// serial port is used.

#include <QTextStream>

#include "command_line.h"
#include "form/user_edit.h"
#include "gprs/modem_commands.h"
#include "headless_tracker.h"
#include "login_options.h"
#include "terminal_text.h"

namespace trakon6::ctl {

namespace {

const QString kName = QStringLiteral("aprsis-test");

int run(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Logs in to an APRS-IS server with the login the GPRS modem would send (\"user C-S pass N "
      "vers ...\") and prints the server's verdict. The values must be what typing into the "
      "\"GPRS SETUP\" tab could enter. Exit status 0 when the server verified the login, 1 when "
      "it took it unverified, refused it, did not answer or could not be reached.");
  const QCommandLineOption server("server", "The APRS-IS server's host name.", "H");
  const QCommandLineOption callsign("callsign", "The login's callsign.", "C");
  const QCommandLineOption ssid("ssid", "The login's SSID (may be empty).", "S");
  const QCommandLineOption pass("pass", "The login's passcode; - reads it from standard input.",
                                "N");
  const QCommandLineOption serverPort(
      "server-port", "The server's port, for a private server; the modem always uses 14580.",
      "PORT", QString::number(kAprsIsPort));
  parser.addOptions({server, callsign, ssid, pass, serverPort});
  if (const auto status = parseArguments(
          parser, kName, "--server H --callsign C --ssid S --pass N|- [--server-port PORT]",
          arguments))
    return *status;
  if (!parser.positionalArguments().isEmpty())
    return wrongUsage(kName, "unexpected argument " + parser.positionalArguments().front());
  for (const QCommandLineOption* needed : {&server, &callsign, &ssid, &pass}) {
    if (!parser.isSet(*needed))
      return wrongUsage(kName, "needs --" + needed->names().front() + ' ' + needed->valueName());
  }
  bool isPort = false;
  const uint port = parser.value(serverPort).toUInt(&isPort);
  if (!isPort || port == 0 || port > 65535)
    return wrongUsage(kName, "--server-port " + parser.value(serverPort) + " is no port number");

  hintAtPassFromStandardInput(kName, parser.value(pass));
  // The values go into the fields of the "GPRS SETUP" tab as typing would put them there, and
  // the test takes them from the fields, as the window's Test button does.
  HeadlessTracker fields;
  Operations& operations = fields.operations;
  operations.setAprsIsPort(quint16(port));
  const QList<std::pair<const QCommandLineOption*, const TextField*>> typed = {
      {&callsign, &fields.form.Text27},
      {&ssid, &fields.form.Combo17},
      {&pass, &fields.form.Text25},
      {&server, &fields.form.Combo15},
  };
  for (const auto& [option, field] : typed) {
    QString value = parser.value(*option);
    if (option == &pass && value == kFromStandardInput) value = readPasscode();
    if (option == &pass)
      if (const QString problem = passcodeProblem(value); !problem.isEmpty())
        return wrongUsage(kName, "--pass " + problem);
    if (const std::optional<QString> refusal = applyUserEdit(fields.form, {field->name(), value}))
      return wrongUsage(kName, "--" + option->names().front() + ": " + *refusal);
  }
  const DialogueResult result = QCoro::waitFor(operations.testLogin());
  // The verdict quotes the server's own words.
  QTextStream(stdout) << terminalSafe(result.message) << '\n';
  return result.succeeded() ? kSuccess : kOperationFailed;
}
}  // namespace

Command aprsisTestCommand() {
  return {"aprsis-test", "try an APRS-IS login on its server before writing it", run};
}

}  // namespace trakon6::ctl
