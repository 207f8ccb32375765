// trakon6ctl aprsis-test --server H --callsign C --ssid S --pass N: logs in to the APRS-IS server
// H on port 14580 with the very login line "Save and Write" stores in the modem, as the "Test"
// button of the "GPRS SETUP" tab does, and tells whether the server verified the login. No
// serial port is used.

#include <optional>

#include <QEventLoop>
#include <QTextStream>

#include "command_line.h"
#include "form/form.h"
#include "form/text_rules.h"
#include "form/typing.h"
#include "gprs/aprs_is_login_test.h"
#include "gprs/modem_commands.h"
#include "login_options.h"
#include "serial/clock.h"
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
  // The fields of the "GPRS SETUP" tab, for their typing rules.
  const Form form;
  const LoginTestRequest request{
      parser.value(server), quint16(port),
      filterTypedText(parser.value(callsign), upperCaseLetters), parser.value(ssid),
      parser.value(pass) == kFromStandardInput ? readPasscode() : parser.value(pass)};
  const QList<std::tuple<const QCommandLineOption*, const TextField*, QString>> typed = {
      {&callsign, &form.Text27, request.callsign},
      {&ssid, &form.Combo17, request.ssid},
      {&pass, &form.Text25, request.passcode},
      {&server, &form.Combo15, request.server},
  };
  for (const auto& [option, field, text] : typed) {
    if (const QString problem = untypable(*field, text); !problem.isEmpty())
      return wrongUsage(kName, "--" + option->names().front() + ' ' + problem);
  }
  if (const QString problem = passcodeProblem(request.passcode); !problem.isEmpty())
    return wrongUsage(kName, "--pass " + problem);

  RealClock clock;
  AprsIsLoginTest test(clock);
  std::optional<LoginTestResult> result;
  QEventLoop loop;
  QObject::connect(&test, &AprsIsLoginTest::finished, [&](const LoginTestResult& ending) {
    result = ending;
    loop.quit();
  });
  test.start(request);
  // A server left empty ends the test at once.
  if (!result) loop.exec();
  // The verdict quotes the server's own words.
  QTextStream(stdout) << terminalSafe(result->message) << '\n';
  return result->verified() ? kSuccess : kOperationFailed;
}

}  // namespace

Command aprsisTestCommand() {
  return {"aprsis-test", "try an APRS-IS login on its server before writing it", run};
}

}  // namespace trakon6::ctl
