#include "command.h"

namespace trakon6::ctl {

Command showCommand();
Command defaultsCommand();

const std::vector<Command>& commands() {
  static const std::vector<Command> all = {
      showCommand(),
      defaultsCommand(),
  };
  return all;
}

}  // namespace trakon6::ctl
