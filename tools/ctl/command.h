#pragma once
// A subcommand of trakon6ctl: its name, a one-line summary, and the function that runs it on
// the arguments after its name. Every subcommand lives in its own file and is listed once in
// commands.cpp.

#include <QStringList>
#include <vector>

namespace trakon6::ctl {

// Exit statuses shared by every subcommand.
enum ExitStatus {
  kSuccess = 0,
  kOperationFailed = 1,  // a check refused, a load stopped, the tracker did not answer
  kWrongUsage = 2,
  kPortUnavailable = 3,  // the serial port could not be opened
  kFileError = 4,        // a file could not be read or written
};

struct Command {
  const char* name;
  const char* summary;
  int (*run)(const QStringList& arguments);
};

// Every subcommand, in the order the help lists them.
const std::vector<Command>& commands();

}  // namespace trakon6::ctl
