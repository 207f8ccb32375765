#include "login_options.h"

#include <csignal>

#include <termios.h>
#include <unistd.h>

#include <optional>

#include <QTextStream>

namespace trakon6::ctl {

namespace {

// The terminal's settings before the prompt hid the echo, for the signal handler to put back.
termios gTerminalBefore{};

const int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Puts the echo back, then ends the program as the signal would have.
extern "C" void restoreEchoAndEnd(int signal) {
  ::tcsetattr(STDIN_FILENO, TCSANOW, &gTerminalBefore);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// While the echo is hidden, a signal that ends the program first puts it back.
class HiddenEcho {
 public:
  explicit HiddenEcho(const termios& before) {
    gTerminalBefore = before;
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
      handlers_[i] = std::signal(kEndingSignals[i], restoreEchoAndEnd);
    termios hidden = before;
    hidden.c_lflag &= ~tcflag_t(ECHO);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &hidden);
  }
  ~HiddenEcho() {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &gTerminalBefore);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
      std::signal(kEndingSignals[i], handlers_[i]);
  }
  HiddenEcho(const HiddenEcho&) = delete;
  HiddenEcho& operator=(const HiddenEcho&) = delete;

 private:
  void (*handlers_[std::size(kEndingSignals)])(int) = {};
};

}  // namespace

QString readPasscode() {
  termios before{};
  const bool terminal = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &before) == 0;
  std::optional<HiddenEcho> hidden;
  if (terminal) {
    // Hidden before the prompt shows: nothing typed after it is echoed.
    hidden.emplace(before);
    QTextStream(stderr) << "Passcode: " << Qt::flush;
  }
  QTextStream in(stdin);
  QString line = in.readLine();
  if (terminal) {
    hidden.reset();
    QTextStream(stderr) << '\n';
  }
  if (line.endsWith(u'\r')) line.chop(1);
  return line;
}

QString passcodeProblem(const QString& passcode) {
  if (!passcode.isEmpty()) return QString();
  return QStringLiteral(
      "is empty: no passcode would be stored (standard input at its end or an "
      "empty line?)");
}

void hintAtPassFromStandardInput(const QString& name, const QString& passOption) {
  if (passOption == kFromStandardInput) return;
  QTextStream(stderr) << "trakon6ctl " << name
                      << ": hint: --pass on the command line shows in the process list; "
                         "--pass - reads it from standard input\n";
}

}  // namespace trakon6::ctl
