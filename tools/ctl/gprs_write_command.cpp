// trakon6ctl gprs-write --port PORT --callsign C --ssid S --pass N --server H: enters the "GPRS
// SETUP" tab of the tracker on PORT, fills the callsign, SSID, passcode and server fields as
// typing would, presses "Save and Write", waits for the modem's answer to refill the fields,
// prints them and leaves the tab again. With --port repeated, or with the ports and each
// tracker's own values from --units, the trackers are written at the same time and a table
// tells how each ended. Real clock, real serial ports.

#include <QTextStream>

#include "command_line.h"
#include "fleet.h"
#include "form/form.h"
#include "form/user_edit.h"
#include "gprs/aprs_is_passcode.h"
#include "gprs/modem_commands.h"
#include "gprs_tab.h"
#include "headless_tracker.h"
#include "login_options.h"
#include "terminal_text.h"

namespace trakon6::ctl {

namespace {

const QString kName = QStringLiteral("gprs-write");

// A field that gprs-write fills: its option, its control (the header of its column in a units
// file) and where its value goes.
struct GprsInput {
  const QCommandLineOption* option;
  const TextField* field;
  QString GprsSettings::*value;
};

QString gprsHeaderProblem(const QString& header) {
  for (const char* control : {"Text27", "Combo17", "Text25", "Combo15"})
    if (header == QLatin1StringView(control)) return QString();
  return QStringLiteral(
      "is none of the fields gprs-write sets: Text27 (callsign), Combo17 (SSID), Text25 "
      "(passcode), Combo15 (server)");
}

// The value a tracker's row of the units file gives `control`, if any.
std::optional<QString> rowValue(const Unit& unit, const QString& control) {
  for (const UserEdit& edit : unit.values)
    if (edit.control == control) return edit.value;
  return std::nullopt;
}

// Each tracker's settings: its own values from the units file, the options for the rest, as
// typing leaves them (a callsign's letters in capitals). Nothing when a value is missing or
// typing could not give it, the reason printed as wrong usage into `status`. A passcode from
// standard input is read once, for every tracker, after every value has been found.
std::optional<QList<GprsSettings>> settingsOfEach(const QCommandLineParser& parser,
                                                  const QList<GprsInput>& inputs,
                                                  const Units& trackers, int& status) {
  for (const Unit& unit : trackers.units) {
    for (const GprsInput& input : inputs) {
      if (parser.isSet(*input.option) || rowValue(unit, input.field->name())) continue;
      const QString option = "--" + input.option->names().front();
      status = wrongUsage(kName, trackers.fromFile
                                     ? unit.origin + " gives no " + input.field->name() +
                                           " and there is no " + option
                                     : "needs " + option + ' ' + input.option->valueName());
      return std::nullopt;
    }
  }
  std::optional<QString> passcode;
  QList<GprsSettings> all;
  for (const Unit& unit : trackers.units) {
    GprsSettings settings;
    for (const GprsInput& input : inputs) {
      std::optional<QString> value = rowValue(unit, input.field->name());
      const QString from =
          value ? unit.origin + ": " + input.field->name() : "--" + input.option->names().front();
      if (!value) value = parser.value(*input.option);
      if (input.value == &GprsSettings::passcode && !rowValue(unit, input.field->name()) &&
          *value == kFromStandardInput) {
        if (!passcode) passcode = readPasscode();
        value = passcode;
      }
      // Typed into the field as the window takes it: a callsign's letters become capitals,
      // and what the field would not take is refused.
      Form typed;
      if (const std::optional<QString> refusal =
              applyUserEdit(typed, {input.field->name(), *value})) {
        status = wrongUsage(kName, from + ": " + *refusal);
        return std::nullopt;
      }
      if (input.value == &GprsSettings::passcode) {
        if (const QString problem = passcodeProblem(*value); !problem.isEmpty()) {
          status = wrongUsage(kName, from + ' ' + problem);
          return std::nullopt;
        }
      }
      settings.*input.value = typed.find(input.field->name())->value().toString();
    }
    all << settings;
  }
  return all;
}

// One tracker's write: enter the "GPRS SETUP" tab, "Save and Write" with the login, the modem's
// answer checked and shown with `answer` (if given), leave the tab; and how it ended.
QCoro::Task<UnitResult> writeTracker(HeadlessTracker& tracker, const Unit& unit,
                                     GprsSettings settings,
                                     std::function<void(const Form&)> answer) {
  Operations& operations = tracker.operations;
  UnitResult result{unit.port, callsignSsid(settings.callsign, settings.ssid), kSuccess, {}};
  const DialogueResult entered = co_await operations.enterGprsTab();
  if (!entered.succeeded()) {
    result.exitStatus = exitStatusOf(entered);
    result.result = entered.message;
    co_return result;
  }
  const DialogueResult written = co_await operations.gprsWrite(settings);
  if (answer) answer(tracker.form);
  co_await operations.leaveGprsTab();
  result.exitStatus = exitStatusOf(written);
  result.result = written.message;
  co_return result;
}

// One tracker: the fields the modem shows afterwards on standard output, no table.
int writeOne(const Unit& unit, const GprsSettings& settings, bool json, bool showPasscode) {
  // The port is the GPRS tab's alone: the window's stored port is left as it is.
  HeadlessTracker tracker(unit.port, HeadlessTracker::PortMemory::None);
  const UnitResult result =
      QCoro::waitFor(writeTracker(tracker, unit, settings, [json, showPasscode](const Form& form) {
        printGprsFields(form, json, showPasscode);
      }));
  if (result.exitStatus != kSuccess)
    QTextStream(stderr) << "trakon6ctl gprs-write: " << terminalSafe(result.result) << '\n';
  return result.exitStatus;
}

int writeFleet(const QList<Unit>& units, const QList<GprsSettings>& settings) {
  Fleet fleet(units);
  const QList<UnitResult> results = fleet.runAtOnce(
      [&](qsizetype i) { return writeTracker(fleet.tracker(i), fleet.unit(i), settings[i], {}); },
      QStringLiteral("writing"));
  QTextStream(stdout) << resultsTable(results);
  return fleetExitStatus(results);
}

int run(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Stores APRS-IS settings in the tracker's GPRS modem, as the window's \"GPRS SETUP\" tab "
      "and its \"Save and Write\" button do, and shows what the modem holds afterwards. The "
      "values must be what typing could enter: the callsign at most 9 characters (letters are "
      "upper-cased), the passcode at most 5 digits. The port is always 14580. With several "
      "--port, or --units, every tracker is written at the same time, each with its own values "
      "from the units file (columns Text27 callsign, Combo17 SSID, Text25 passcode, Combo15 "
      "server; the options give the rest), and a table on standard output shows the port, the "
      "callsign-SSID written and the result of each; no passcode is printed.\n\nExit status 1 "
      "when the modem did not answer or shows other values, 3 when the port cannot be opened. "
      "For several trackers: 0 when every modem shows the values written, otherwise 3 when a "
      "port could not be opened, else 1.");
  const QCommandLineOption port(
      "port", "The tracker's serial port: COMn or a device path. May be repeated.", "PORT");
  const QCommandLineOption callsign("callsign", "The login's callsign.", "C");
  const QCommandLineOption ssid("ssid", "The login's SSID (may be empty).", "S");
  const QCommandLineOption pass(
      "pass", "The login's passcode; - reads it from standard input, once for all trackers.", "N");
  const QCommandLineOption server("server", "The APRS-IS server's host name.", "H");
  const QCommandLineOption units(
      "units",
      "Write the trackers listed in the CSV file UNITS: a header line port,Combo17,... and a "
      "line per tracker with its port and its own values. An empty cell takes the option's.",
      "UNITS");
  const QCommandLineOption json("json", "Print the fields as JSON (one tracker).");
  const QCommandLineOption showPass("show-pass", "Print the passcode instead of *****.");
  parser.addOptions({port, callsign, ssid, pass, server, units, json, showPass});
  if (const auto status =
          parseArguments(parser, kName,
                         "(--port PORT ... | --units UNITS) --callsign C --ssid S --pass N|- "
                         "--server H [--json] [--show-pass]",
                         arguments))
    return *status;
  if (!parser.positionalArguments().isEmpty())
    return wrongUsage(kName, "unexpected argument " + parser.positionalArguments().front());
  const Units trackers = collectUnits(kName, parser, port, &units, gprsHeaderProblem);
  if (trackers.exitStatus) return *trackers.exitStatus;
  if (trackers.isFleet() && parser.isSet(json))
    return wrongUsage(kName, "--json prints one tracker's fields; for several a table is printed");

  const Form fields;
  const QList<GprsInput> inputs = {
      {&callsign, &fields.Text27, &GprsSettings::callsign},
      {&ssid, &fields.Combo17, &GprsSettings::ssid},
      {&pass, &fields.Text25, &GprsSettings::passcode},
      {&server, &fields.Combo15, &GprsSettings::server},
  };
  int status = kSuccess;
  const std::optional<QList<GprsSettings>> settings =
      settingsOfEach(parser, inputs, trackers, status);
  if (!settings) return status;
  // The window asks first; a script is told, and the login is written as asked.
  for (qsizetype i = 0; i < settings->size(); ++i) {
    const GprsSettings& login = settings->at(i);
    if (passcodeBelongsTo(login.passcode, login.callsign)) continue;
    QTextStream(stderr) << "trakon6ctl gprs-write: "
                        << terminalSafe(trackers.isFleet() ? trackers.units[i].named() + ": "
                                                           : QString())
                        << "the passcode does not belong to the callsign "
                        << terminalSafe(login.callsign)
                        << ": APRS-IS servers will take this login as unverified, and the "
                           "tracker's positions will not reach the network. Writing it anyway.\n";
  }
  if (parser.isSet(pass)) hintAtPassFromStandardInput(kName, parser.value(pass));
  if (!trackers.isFleet())
    return writeOne(trackers.units.front(), settings->front(), parser.isSet(json),
                    parser.isSet(showPass));
  return writeFleet(trackers.units, *settings);
}

}  // namespace

Command gprsWriteCommand() {
  return {"gprs-write", "store APRS-IS settings in the GPRS modem of one tracker or many", run};
}

}  // namespace trakon6::ctl
