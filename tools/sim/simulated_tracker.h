#pragma once
// The tracker at the far end of the serial port, as a plain state machine. It answers "SETUP"
// with a line beginning "SE", "DISP" with a dump of its configuration (version line 00 first,
// then 01 to 28), stores the configuration lines it is written (a NUL ends a line's text) and
// answers "OK" after line 28. "EXIT" is a command only at the start of a line.
// Its behaviour can be made awkward: silent, late, without OK, answers split over many reads,
// noise between lines, a device that vanishes, or a memory that keeps a written line wrong. Bytes
// in through `receive`, out through `transmit`; delays run on the clock it is given.

#include <chrono>
#include <functional>
#include <map>
#include <set>

#include <qcoro/qcorotask.h>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

namespace trakon6 {

class Clock;

struct TrackerBehaviour {
  enum class Unplug { Never, OnSetup, OnDisp };

  // Version text of line 00. "A" first with "T" fifth and "A" first with "4" fifth are the two
  // firmware variants the program tells apart.
  QString firmware = QStringLiteral("A3.0T 20150214");
  bool silent = false;                 // never answers anything
  std::chrono::milliseconds delay{0};  // how long after a command its answer begins
  bool acknowledges = true;            // "OK" after line 28 of a write
  int chunkSize = 0;                   // > 0: answers go out in pieces of this many bytes
  bool garbage = false;                // a line of noise before every answer line
  bool garbageInside = false;          // noise in the middle of every answer line
  Unplug unplug = Unplug::Never;       // vanish when this command arrives
  int unplugAtLine = 0;                // > 0: vanish when the nth line or command is heard
  std::set<int> omittedLines;          // line numbers left out of the dump (0 is the version)
  std::set<int> droppedWrites;         // written lines of these numbers are taken but not stored
  std::set<int> changedWrites;         // written lines of these numbers are stored with their last
                                       // character changed
};

class SimulatedTracker : public QObject {
  Q_OBJECT
 public:
  // The noise line sent before answer lines when `garbage` is on.
  static const QByteArray kNoise;
  // The answer lines with noise added as `garbage` and `garbageInside` say: a line of noise
  // before each line, noise without a line end after the third character of each line.
  static QByteArray withNoise(const QByteArray& lines, bool before, bool inside);

  explicit SimulatedTracker(Clock& clock, TrackerBehaviour behaviour = {},
                            QObject* parent = nullptr);

  // A plausible factory configuration, lines 01 to 28 as the tracker would send them.
  static std::map<int, QByteArray> factoryConfiguration();

  TrackerBehaviour& behaviour() { return behaviour_; }
  // The stored configuration lines by number, without line ends ("01=NOCALL9").
  const std::map<int, QByteArray>& configuration() const { return configuration_; }
  void setConfigurationLine(int number, const QByteArray& line) { configuration_[number] = line; }
  // Every complete line and command heard, in order, without line ends.
  const QList<QByteArray>& heard() const { return heard_; }
  bool hasVanished() const { return vanished_; }
  bool inGprsMode() const { return gprsMode_; }

  // After "GPRS1" the lines go to the modem instead, until "GPRS0"; the modem answers through
  // `transmit` itself. Empty: the lines are dropped.
  std::function<void(const QByteArray& line)> modem;

 public slots:
  // Bytes from the program.
  void receive(const QByteArray& bytes);

 signals:
  // Bytes to the program.
  void transmit(const QByteArray& bytes);
  // The device has vanished: the port is gone.
  void unplugged();
  // A line or command was heard (for the simulator's log).
  void heardLine(const QByteArray& line);

 private:
  void handleLine(const QByteArray& line);
  void storeLine(int number, QByteArray line);
  bool vanishOn(TrackerBehaviour::Unplug when);
  // Vanishes when as many lines have been heard as `unplugAtLine` says.
  bool vanishAtLine();
  QByteArray dump() const;
  QCoro::Task<> answer(QByteArray lines);

  Clock& clock_;
  TrackerBehaviour behaviour_;
  std::map<int, QByteArray> configuration_;
  QList<QByteArray> heard_;
  QByteArray pending_;
  bool vanished_ = false;
  bool gprsMode_ = false;
};

}  // namespace trakon6
