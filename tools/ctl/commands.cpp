#include "command.h"

// Every subcommand, one line each, in the order the help lists them. Subcommand `name` is
// defined in name_command.cpp as `Command nameCommand()` (aprsisTest in aprsis_test_command.cpp).
#define TRAKON6CTL_COMMANDS(X) \
  X(show)                      \
  X(explain)                   \
  X(defaults)                  \
  X(save)                      \
  X(ports)                     \
  X(read)                      \
  X(write)                     \
  X(gprsRead)                  \
  X(gprsWrite)                 \
  X(aprsisTest)

namespace trakon6::ctl {

#define TRAKON6CTL_DECLARE(name) Command name##Command();
TRAKON6CTL_COMMANDS(TRAKON6CTL_DECLARE)
#undef TRAKON6CTL_DECLARE

const std::vector<Command>& commands() {
#define TRAKON6CTL_LIST(name) name##Command(),
  static const std::vector<Command> all = {TRAKON6CTL_COMMANDS(TRAKON6CTL_LIST)};
#undef TRAKON6CTL_LIST
  return all;
}

}  // namespace trakon6::ctl
