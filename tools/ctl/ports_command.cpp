// trakon6ctl ports: the serial ports that can be opened now, as the window's port list offers
// them, one a line: the name, a tab, the description. With --diagnose, every port the system
// knows and every port named, with who holds it and how to free it, ready to paste.

#include <QTextStream>

#include "command_line.h"
#include "serial/port_diagnosis.h"
#include "serial/port_discovery.h"
#include "terminal_text.h"

namespace trakon6::ctl {

namespace {

const QString kName = QStringLiteral("ports");

int run(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Lists the serial ports that can be opened now, with their descriptions. A port another "
      "program holds is left out; pseudo-terminals are never listed.");
  const QCommandLineOption diagnose(
      "diagnose",
      "For every port, and for each PORT named, tell whether it can be opened, which process "
      "holds it, and the commands that stop ModemManager or brltty from taking it.");
  parser.addOption(diagnose);
  parser.addPositionalArgument("PORT",
                               "With --diagnose, a port to look at as well (COM1, a "
                               "device path).",
                               "[PORT...]");
  if (const auto status = parseArguments(parser, kName, "[--diagnose [PORT...]]", arguments))
    return *status;
  QTextStream out(stdout);
  if (parser.isSet(diagnose)) {
    QStringList done;
    for (const PortEntry& port : knownPorts()) {
      out << diagnosePort(port.name, port.description).join('\n') << "\n\n";
      done << port.name;
    }
    for (const QString& name : parser.positionalArguments()) {
      if (!done.contains(name)) out << diagnosePort(name).join('\n') << "\n\n";
    }
    if (knownPorts().isEmpty() && parser.positionalArguments().isEmpty())
      out << "# the system lists no serial ports\n";
    return kSuccess;
  }
  if (!parser.positionalArguments().isEmpty())
    return wrongUsage(kName, "unexpected argument " + parser.positionalArguments().front());

  for (const PortEntry& port : openablePorts(knownPorts(), portCanBeOpened))
    // The description comes from the device (a USB adapter's own strings).
    out << terminalSafe(port.name) << '\t' << terminalSafe(port.description) << '\n';
  return kSuccess;
}

}  // namespace

Command portsCommand() {
  return {"ports", "list the serial ports that can be opened", run};
}

}  // namespace trakon6::ctl
