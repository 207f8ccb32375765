#pragma once
// Many trackers in one call: the trackers named by a repeated --port or by a units file, one
// HeadlessTracker each, all run at the same time on the one event loop. Each tracker is on its
// own port and its dialogues are coroutines, so N trackers take about as long as one.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <qcoro/qcorotask.h>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

#include "fleet_results.h"
#include "form/user_edit.h"
#include "units_file.h"

namespace trakon6::ctl {

struct HeadlessTracker;

// One tracker of the call: its port and its own values.
struct Unit {
  QString port;
  QList<UserEdit> values;  // from its row of the units file, in the order of the columns
  QString origin;          // where it was named, for messages: "units.csv line 3" or "--port"
  // The tracker as messages name it: "--port COM3", or "units.csv line 3: port COM3".
  QString named() const;
};

struct Units {
  QList<Unit> units;
  bool fromFile = false;          // named by --units
  std::optional<int> exitStatus;  // the command ends here with this status; the reason printed
  // One tracker named by --port alone: the command runs as it always has, without a table.
  bool isFleet() const { return fromFile || units.size() > 1; }
};

// The trackers subcommand `name` is to work on: each --port, or each row of the units file
// given with `unitsOption` (null for a command without one), whose headers `check` accepts.
// Refuses, as wrong usage, both or neither, a text the window would not take as a port, and a
// port named twice (also as COMn and its device); a units file that cannot be read ends with
// kFileError.
Units collectUnits(const QString& name, const QCommandLineParser& parser,
                   const QCommandLineOption& portOption, const QCommandLineOption* unitsOption,
                   const HeaderCheck& check);

// The trackers of a fleet, each on its own port; none touches the window's port settings file.
class Fleet {
 public:
  explicit Fleet(const QList<Unit>& units);
  ~Fleet();

  qsizetype size() const { return units_.size(); }
  HeadlessTracker& tracker(qsizetype index) const { return *trackers_[index]; }
  const Unit& unit(qsizetype index) const { return units_[index]; }

  using Run = std::function<QCoro::Task<UnitResult>(qsizetype index)>;
  // Starts `run` for every tracker (by its index) at once and runs the event loop until all have
  // ended; the results in the order of the trackers. On a terminal one line on standard error
  // counts the trackers that have ended ("writing 3 trackers: 1 done").
  QList<UnitResult> runAtOnce(const Run& run, const QString& doing);

 private:
  QList<Unit> units_;
  std::vector<std::unique_ptr<HeadlessTracker>> trackers_;
};

}  // namespace trakon6::ctl
