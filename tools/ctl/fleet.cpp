/*
 * Collects the trackers of one call, either from repeated --port options or from the rows of a
 * units file, and refuses texts that are not port names and ports named twice before any port is
 * opened. collectUnits comes first: it builds the Unit list that a Fleet takes, and the Fleet
 * makes one HeadlessTracker per unit with no port memory. runAtOnce starts every run, stores each
 * result in that tracker's own slot, and quits its local event loop when the shared count of
 * running trackers reaches zero. A ProgressLine reports each end when standard error is a
 * terminal.
 */
#include "fleet.h"

#include <unistd.h>

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "command_line.h"
#include "headless_tracker.h"
#include "serial/port_names.h"

namespace trakon6::ctl {

namespace {

const QString kPortOrigin = QStringLiteral("--port");

// The device behind a port name, through any symlink, so that two names of one port meet.
QString deviceOf(const QString& port) {
  // A COMn name is mapped to its device when deviceForPortName gives one, otherwise the text is
  // used as it is. canonicalFilePath then follows symlinks, but it is empty for a path that does
  // not exist, and then the uncanonical device is kept.
  const QString device = deviceForPortName(port).value_or(port);
  const QString canonical = QFileInfo(device).canonicalFilePath();
  return canonical.isEmpty() ? device : canonical;
}

// Why the units are not usable as given; empty when they are.
QString problemWith(const QList<Unit>& units) {
  for (qsizetype i = 0; i < units.size(); ++i) {
    const Unit& unit = units[i];
    if (!isPortText(unit.port))
      return unit.named() + QStringLiteral(
                                " is no port name (COMn, in capitals, or a /dev/ path); the "
                                "window would use COM1 instead");
    // Each unit is compared only with the units before it, so the message names the later one of a
    // pair. Identical texts read as "named twice", and two different texts for one device read as
    // "the same port as" the earlier one.
    for (qsizetype j = 0; j < i; ++j) {
      if (deviceOf(units[j].port) != deviceOf(unit.port)) continue;
      if (units[j].port == unit.port) return unit.named() + QStringLiteral(" is named twice");
      return unit.named() + QStringLiteral(" is the same port as ") + units[j].port;
    }
  }
  return QString();
}

// On a terminal, one line on standard error that counts the trackers that have ended.
class ProgressLine {
 public:
  // shown_ is fixed here from isatty, so a piped or redirected standard error gets no progress
  // text at all. On a terminal, the first count (0 done) appears at once.
  ProgressLine(const QString& doing, qsizetype count)
      : shown_(::isatty(STDERR_FILENO)), doing_(doing), count_(count) {
    show();
  }
  ~ProgressLine() {
    if (shown_) QTextStream(stderr) << "\r\033[K";
  }
  void ended() {
    ++done_;
    show();
  }

 private:
  void show() const {
    if (!shown_) return;
    // "\r" returns to the start of the line and ESC[K erases to its end, so each show() overwrites
    // the previous count and the destructor leaves the line blank.
    QTextStream(stderr) << "\r\033[K" << doing_ << ' ' << count_ << " trackers: " << done_
                        << " done";
  }

  const bool shown_;
  const QString doing_;
  const qsizetype count_;
  qsizetype done_ = 0;
};

// result refers to a slot in runAtOnce's list, and ended() is called only after the slot is
// written. runAtOnce does not return before every ended() has run.
QCoro::Task<> runInto(Fleet::Run run, qsizetype index, UnitResult& result,
                      std::function<void()> ended) {
  result = co_await run(index);
  ended();
}

}  // namespace

QString Unit::named() const {
  if (origin == kPortOrigin) return origin + u' ' + port;
  return origin + QStringLiteral(": port ") + port;
}

Units collectUnits(const QString& name, const QCommandLineParser& parser,
                   const QCommandLineOption& portOption, const QCommandLineOption* unitsOption,
                   const HeaderCheck& check) {
  Units result;
  const QStringList ports = parser.values(portOption);
  // unitsOption is null for a command without --units, and then only --port counts.
  const bool hasUnitsFile = unitsOption && parser.isSet(*unitsOption);
  if (hasUnitsFile && !ports.isEmpty()) {
    result.exitStatus = wrongUsage(name, "give the ports with --port or in --units, not both");
    return result;
  }
  if (hasUnitsFile) {
    const QString fileName = parser.value(*unitsOption);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
      QTextStream(stderr) << "trakon6ctl " << name << ": cannot read " << fileName << ": "
                          << file.errorString() << '\n';
      result.exitStatus = kFileError;
      return result;
    }
    // parseUnitsFile checks the headers with check, and any problem it reports is printed after
    // the file name as wrong usage.
    const UnitsFile units = parseUnitsFile(QString::fromUtf8(file.readAll()), check);
    if (!units.ok()) {
      result.exitStatus = wrongUsage(name, fileName + ' ' + units.problem);
      return result;
    }
    result.fromFile = true;
    for (const UnitRow& row : units.rows)
      result.units << Unit{row.port, row.values,
                           QStringLiteral("%1 line %2").arg(fileName).arg(row.line)};
  } else {
    for (const QString& port : ports) result.units << Unit{port, {}, kPortOrigin};
  }
  // This is reached when nothing was given and also when a units file gave no rows. The message
  // names --units only for a command that has that option.
  if (result.units.isEmpty()) {
    result.exitStatus =
        wrongUsage(name, unitsOption ? "needs --port PORT or --units FILE" : "needs --port PORT");
    return result;
  }
  // When a problem is found, the units stay filled and exitStatus is set beside them.
  if (const QString problem = problemWith(result.units); !problem.isEmpty())
    result.exitStatus = wrongUsage(name, problem);
  return result;
}

Fleet::Fleet(const QList<Unit>& units) : units_(units) {
  // Each tracker opens its own port; none of them is the window's port to remember.
  for (const Unit& unit : units_)
    trackers_.push_back(
        std::make_unique<HeadlessTracker>(unit.port, HeadlessTracker::PortMemory::None));
}

Fleet::~Fleet() = default;

QList<UnitResult> Fleet::runAtOnce(const Run& run, const QString& doing) {
  // There is one slot per tracker, written by index, so the results keep the trackers' order
  // whatever order they end in.
  QList<UnitResult> results(size());
  qsizetype running = size();
  QEventLoop loop;
  ProgressLine progress(doing, size());
  for (qsizetype i = 0; i < size(); ++i) {
    // The lambda captures running, loop and progress by reference. They live until this function
    // returns, and it returns only after running has reached zero.
    runInto(run, i, results[i], [&] {
      progress.ended();
      if (--running == 0) loop.quit();
    });
  }
  // Every run may have ended within its start.
  if (running > 0) loop.exec();
  return results;
}

}  // namespace trakon6::ctl
