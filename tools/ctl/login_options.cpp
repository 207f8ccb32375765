#include "login_options.h"

#include <termios.h>
#include <unistd.h>

#include <QTextStream>

namespace trakon6::ctl {

QString readPasscode() {
  const bool terminal = ::isatty(STDIN_FILENO);
  termios before{};
  if (terminal && ::tcgetattr(STDIN_FILENO, &before) == 0) {
    QTextStream(stderr) << "Passcode: " << Qt::flush;
    termios hidden = before;
    hidden.c_lflag &= ~tcflag_t(ECHO);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &hidden);
  }
  QTextStream in(stdin);
  QString line = in.readLine();
  if (terminal) {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &before);
    QTextStream(stderr) << '\n';
  }
  if (line.endsWith(u'\r')) line.chop(1);
  return line;
}

}  // namespace trakon6::ctl
