// trakon6-sim: the simulated tracker on a pseudo-terminal. Prints the device path of the
// terminal's program side on one line to standard output once it is ready, and from then on
// writes only to standard error, so a reader may close the pipe after the first line.

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include "serial/clock.h"
#include "serial/wire_log.h"
#include "sim/pseudo_terminal.h"
#include "sim/simulated_modem.h"
#include "sim/simulated_tracker.h"

using namespace trakon6;

namespace {

// The symlink to remove when a signal ends the process.
char linkToRemove[4096] = {};

// Removes the link, restores the default action and raises the signal again, so the process ends
// as that signal would end it; the path sits in a fixed buffer, so the handler needs no
// allocation.
void endOnSignal(int signal) {
  if (linkToRemove[0] != '\0') ::unlink(linkToRemove);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// Set by --timestamps: every log line then begins with the milliseconds since start-up, with
// three decimals, taken when the line is logged.
QElapsedTimer* logClock = nullptr;

// Milliseconds are taken from nanoseconds: 1234567 ns elapsed prints as 1.235.
void logLine(const QString& text) {
  if (logClock) {
    std::fprintf(stderr, "%.3f trakon6-sim: %s\n", double(logClock->nsecsElapsed()) / 1e6,
                 qPrintable(text));
  } else {
    std::fprintf(stderr, "trakon6-sim: %s\n", qPrintable(text));
  }
}

// Reads errno, so it must be called straight after the call that failed; the exit status is 2, as
// for a bad --unplug-on.
[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "trakon6-sim: %s: %s\n", what, std::strerror(errno));
  std::exit(2);
}

}  // namespace

// Builds the behaviour from the options, opens the pseudo-terminal and the optional link, wires
// tracker, modem and terminal together, prints the path and serves until unplugged or signalled.
int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("trakon6-sim"));
  QCoreApplication::setApplicationVersion(QStringLiteral(TRAKON6_VERSION));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "The Trakon6 tracker, simulated on a pseudo-terminal. Prints the terminal's device path "
      "on standard output, then serves until it is ended."));
  parser.addHelpOption();
  parser.addVersionOption();
  // The default text is the one a default TrackerBehaviour carries.
  const QCommandLineOption firmware(QStringLiteral("firmware"),
                                    QStringLiteral("Version text of line 00."),
                                    QStringLiteral("text"), TrackerBehaviour{}.firmware);
  const QCommandLineOption silent(QStringLiteral("silent"), QStringLiteral("Never answer."));
  const QCommandLineOption delay(QStringLiteral("delay"),
                                 QStringLiteral("Answer this many milliseconds late."),
                                 QStringLiteral("ms"), QStringLiteral("0"));
  const QCommandLineOption noOk(QStringLiteral("no-ok"),
                                QStringLiteral("Never acknowledge a write with OK."));
  const QCommandLineOption split(QStringLiteral("split"),
                                 QStringLiteral("Send answers in pieces of this many bytes."),
                                 QStringLiteral("bytes"), QStringLiteral("0"));
  const QCommandLineOption garbage(QStringLiteral("garbage"),
                                   QStringLiteral("Send a line of noise before every line."));
  const QCommandLineOption garbageInside(
      QStringLiteral("garbage-inside"),
      QStringLiteral("Send noise in the middle of every line, after its third character."));
  const QCommandLineOption timestamps(
      QStringLiteral("timestamps"),
      QStringLiteral("Begin every log line with the milliseconds since start-up."));
  const QCommandLineOption unplug(QStringLiteral("unplug-on"),
                                  QStringLiteral("Vanish when this command arrives."),
                                  QStringLiteral("setup|disp"));
  const QCommandLineOption omit(QStringLiteral("omit"),
                                QStringLiteral("Leave this line number out of the dump "
                                               "(repeatable; 0 is the version line)."),
                                QStringLiteral("number"));
  const QCommandLineOption dropWrite(
      QStringLiteral("drop-write"),
      QStringLiteral("Take this line number of a write but keep the old value (repeatable)."),
      QStringLiteral("number"));
  const QCommandLineOption changeWrite(
      QStringLiteral("change-write"),
      QStringLiteral("Keep this line number of a write with its last character changed "
                     "(repeatable)."),
      QStringLiteral("number"));
  const QCommandLineOption link(QStringLiteral("link"),
                                QStringLiteral("Also make the terminal reachable at this path."),
                                QStringLiteral("path"));
  parser.addOptions({firmware, silent, delay, noOk, split, garbage, garbageInside, unplug, omit,
                     link, timestamps});
  parser.addOptions({dropWrite, changeWrite});
  // Handles --help and --version, and ends the process on an unknown option before anything is
  // opened.
  parser.process(app);

  TrackerBehaviour behaviour;
  behaviour.firmware = parser.value(firmware);
  behaviour.silent = parser.isSet(silent);
  // toInt gives 0 for text that is not a number, so a bad --delay or --split counts as 0.
  behaviour.delay = std::chrono::milliseconds(parser.value(delay).toInt());
  behaviour.acknowledges = !parser.isSet(noOk);
  behaviour.chunkSize = parser.value(split).toInt();
  behaviour.garbage = parser.isSet(garbage);
  behaviour.garbageInside = parser.isSet(garbageInside);
  QElapsedTimer started;
  started.start();
  if (parser.isSet(timestamps)) logClock = &started;
  // Only setup and disp are taken; any other value ends with status 2 before the terminal opens,
  // while an absent option keeps the default.
  if (parser.value(unplug) == QLatin1String("setup")) {
    behaviour.unplug = TrackerBehaviour::Unplug::OnSetup;
  } else if (parser.value(unplug) == QLatin1String("disp")) {
    behaviour.unplug = TrackerBehaviour::Unplug::OnDisp;
  } else if (parser.isSet(unplug)) {
    logLine(QStringLiteral("--unplug-on takes setup or disp"));
    return 2;
  }
  // A number that does not parse becomes 0, which --omit takes as the version line.
  for (const QString& number : parser.values(omit)) behaviour.omittedLines.insert(number.toInt());
  for (const QString& number : parser.values(dropWrite))
    behaviour.droppedWrites.insert(number.toInt());
  for (const QString& number : parser.values(changeWrite))
    behaviour.changedWrites.insert(number.toInt());

  // A closed pipe or terminal then makes a write fail instead of ending the process, since a
  // reader may close standard output after the first line.
  std::signal(SIGPIPE, SIG_IGN);
  PseudoTerminal pty;
  if (!pty.open()) fail("pseudo-terminal");
  QString reachableAt = pty.devicePath();
  if (parser.isSet(link)) {
    const QByteArray linkPath = QFile::encodeName(parser.value(link));
    ::unlink(linkPath.constData());
    if (::symlink(QFile::encodeName(pty.devicePath()).constData(), linkPath.constData()) != 0) {
      fail("symlink");
    }
    // Copying at most size - 1 bytes leaves the last, zero-initialised byte as the terminator.
    std::strncpy(linkToRemove, linkPath.constData(), sizeof linkToRemove - 1);
    reachableAt = parser.value(link);
  }
  // Installed only once the link path is recorded, so an interrupt removes the link.
  std::signal(SIGTERM, endOnSignal);
  std::signal(SIGINT, endOnSignal);

  RealClock clock;
  SimulatedTracker tracker(clock, behaviour);
  SimulatedModem modem(clock);
  // The modem takes the same silence, piece size and noise settings as the tracker.
  modem.setSilent(behaviour.silent);
  modem.setChunkSize(behaviour.chunkSize);
  modem.setGarbage(behaviour.garbage, behaviour.garbageInside);
  attachModem(modem, tracker);
  QObject::connect(&tracker, &SimulatedTracker::heardLine, [](const QByteArray& line) {
    // Each line is passed through PasscodeMask before it is logged.
    logLine(QStringLiteral("heard \"%1\"").arg(escapedBytes(PasscodeMask().apply(line))));
  });
  QObject::connect(&tracker, &SimulatedTracker::transmit, &pty, &PseudoTerminal::send);
  QObject::connect(&pty, &PseudoTerminal::received, &tracker, &SimulatedTracker::receive);
  QObject::connect(&pty, &PseudoTerminal::lost, [](qsizetype count, const QString& why) {
    logLine(QStringLiteral("%1 bytes lost: %2").arg(count).arg(why));
  });

  // Closes the terminal and removes the link at once; quit is queued with a zero timer, so it runs
  // on the next turn of the event loop, after this signal's handling returns.
  QObject::connect(&tracker, &SimulatedTracker::unplugged, [&] {
    logLine(QStringLiteral("unplugged"));
    pty.close();
    if (linkToRemove[0] != '\0') ::unlink(linkToRemove);
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
  });

  // The path is printed only once every connection is in place, and flushed because standard
  // output to a pipe is buffered, so a reader gets it at once.
  std::printf("%s\n", qPrintable(reachableAt));
  std::fflush(stdout);
  logLine(
      QStringLiteral("serving on %1, firmware \"%2\"").arg(pty.devicePath(), behaviour.firmware));
  const int status = app.exec();
  // A normal end of the event loop removes the link too; unlinking a path that is already removed
  // just fails.
  if (linkToRemove[0] != '\0') ::unlink(linkToRemove);
  return status;
}
