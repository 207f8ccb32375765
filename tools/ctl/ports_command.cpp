// trakon6ctl ports: the serial ports that can be opened now, as the window's port list offers
// them, one a line: the name, a tab, the description.

#include <QTextStream>

#include "command_line.h"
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
  if (const auto status = parseArguments(parser, kName, "", arguments)) return *status;
  if (!parser.positionalArguments().isEmpty())
    return wrongUsage(kName, "unexpected argument " + parser.positionalArguments().front());

  QTextStream out(stdout);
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
