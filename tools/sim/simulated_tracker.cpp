#include "sim/simulated_tracker.h"

#include <algorithm>

#include <QPointer>

#include "serial/clock.h"

namespace trakon6 {

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
const QByteArray kSetupAnswer = QByteArrayLiteral("SETUP MODE");
const QByteArray kAcknowledge = QByteArrayLiteral("OK");
const QByteArray kExit = QByteArrayLiteral("EXIT");
constexpr int kLastLineOfWrite = 28;

// "NN=..." with NN from 01 to 31: the parameter number, or -1.
int parameterNumber(const QByteArray& line) {
  if (line.size() < 3 || line.at(2) != '=') return -1;
  const char tens = line.at(0);
  const char ones = line.at(1);
  if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return -1;
  const int number = (tens - '0') * 10 + (ones - '0');
  return number >= 1 && number <= 31 ? number : -1;
}

}  // namespace

const QByteArray SimulatedTracker::kNoise = QByteArrayLiteral("\xff\xfe~#\x80%noise\x01");

QByteArray SimulatedTracker::withNoise(const QByteArray& lines, bool before, bool inside) {
  if (!before && !inside) return lines;
  // Noise inside a line comes after its parameter number and "=", where it spoils the value.
  constexpr qsizetype kInsideAt = 3;
  QByteArray bytes;
  for (const QByteArray& line : lines.split('\n')) {
    if (line.isEmpty()) continue;
    if (before) bytes += kNoise + kLineEnd;
    if (inside) {
      const qsizetype at = std::min(kInsideAt, line.size());
      bytes += line.left(at) + kNoise + line.mid(at) + '\n';
    } else {
      bytes += line + '\n';
    }
  }
  return bytes;
}

SimulatedTracker::SimulatedTracker(Clock& clock, TrackerBehaviour behaviour, QObject* parent)
    : QObject(parent),
      clock_(clock),
      behaviour_(std::move(behaviour)),
      configuration_(factoryConfiguration()) {}

std::map<int, QByteArray> SimulatedTracker::factoryConfiguration() {
  return {
      {1, "01=NOCALL9"},
      {2, "02=4"},                              // PTT delay 300 ms
      {3, "03=1"},                              // KISS out
      {4, "04=1"},                              // MIC-E on
      {6, "06=>/"},                             // overlay ">", primary table
      {7, "07=3"},                              // manual + auto
      {8, "08=0030"},                           // every 30 s
      {9, "09=Trakon6"},                        // status text
      {10, "10=144.640MHz"},                    // comment text
      {12, "12=01"},                            // digipeater off, alias WIDE1
      {13, "13=0"},                             // auto power off: no
      {14, "14=0PP"},                           // no map offset
      {15, "15=0!3035.00N/11417.00ErPHG1010"},  // virtual GPS off
      {16, "16=144.6400"},                      // MHz
      {17, "17=1"},                             // beep
      {18, "18=0100300060010240028005"},        // smart beaconing
      {19, "19=0"},
      {20, "20=0"},
      {21, "21=6"},  // Tx volume
      {22, "22=8"},  // Rx volume
      {23, "23=1"},  // 1 W
      {24, "24=0"},
      {25, "25=WIDE1 1"},
      {26, "26=WIDE2 1"},
      {27, "27=WIDE3 1"},
      {28, "28=711111010001000"},  // Off Duty; Volt, Temp, TF/X; squelch 1; blue LED; every 10
  };
}

void SimulatedTracker::receive(const QByteArray& bytes) {
  for (const char byte : bytes) {
    if (vanished_) return;
    if (byte == '\r' || byte == '\n') {
      const QByteArray line = pending_;
      pending_.clear();
      if (!line.isEmpty()) handleLine(line);
      continue;
    }
    pending_.append(byte);
    // "EXIT" comes without a line end, as a command of its own: at the start of a line, never
    // inside one ("09=NEXT EXIT 5").
    if (!gprsMode_ && pending_ == kExit) {
      pending_.clear();
      heard_.append(kExit);
      emit heardLine(kExit);
      if (vanishAtLine()) return;
    }
  }
}

void SimulatedTracker::handleLine(const QByteArray& line) {
  heard_.append(line);
  emit heardLine(line);
  if (vanishAtLine()) return;
  if (gprsMode_) {
    if (line == "GPRS0") {
      gprsMode_ = false;
    } else if (modem) {
      modem(line);
    }
    return;
  }
  if (line == "SETUP") {
    if (vanishOn(TrackerBehaviour::Unplug::OnSetup)) return;
    answer(kSetupAnswer + kLineEnd);
  } else if (line == "DISP") {
    if (vanishOn(TrackerBehaviour::Unplug::OnDisp)) return;
    answer(dump());
  } else if (line == "GPRS1") {
    gprsMode_ = true;
  } else if (const int number = parameterNumber(line); number > 0) {
    storeLine(number, line);
    if (number == kLastLineOfWrite && behaviour_.acknowledges) answer(kAcknowledge + kLineEnd);
  }
}

void SimulatedTracker::storeLine(int number, QByteArray line) {
  // A NUL ends the text of lines 09, 10 and 15 on the wire: a terminator, not part of the text.
  if (const qsizetype end = line.indexOf('\0'); end >= 0) line.truncate(end);
  if (behaviour_.droppedWrites.count(number)) return;
  // A faulty memory: the last character comes back with its lowest bit flipped.
  if (behaviour_.changedWrites.count(number) && line.size() > 3) line.back() ^= 1;
  // A switched-off virtual GPS comes as "15=0" alone; the position stays as it was.
  if (number == 15 && line == "15=0") {
    const QByteArray before = configuration_.count(15) ? configuration_[15] : QByteArray();
    configuration_[15] = "15=0" + before.mid(4);
    return;
  }
  configuration_[number] = line;
}

bool SimulatedTracker::vanishOn(TrackerBehaviour::Unplug when) {
  if (behaviour_.unplug != when) return false;
  vanished_ = true;
  emit unplugged();
  return true;
}

bool SimulatedTracker::vanishAtLine() {
  if (behaviour_.unplugAtLine <= 0 || heard_.size() < behaviour_.unplugAtLine) return false;
  vanished_ = true;
  emit unplugged();
  return true;
}

QByteArray SimulatedTracker::dump() const {
  QByteArray lines;
  if (!behaviour_.omittedLines.count(0)) lines += "00=" + behaviour_.firmware.toLatin1() + kLineEnd;
  for (const auto& [number, line] : configuration_) {
    if (number > kLastLineOfWrite || behaviour_.omittedLines.count(number)) continue;
    lines += line + kLineEnd;
  }
  return lines;
}

QCoro::Task<> SimulatedTracker::answer(QByteArray lines) {
  if (behaviour_.silent) co_return;
  const QPointer<SimulatedTracker> self(this);
  co_await clock_.pause(behaviour_.delay);
  if (!self || vanished_) co_return;

  const QByteArray bytes = withNoise(lines, behaviour_.garbage, behaviour_.garbageInside);
  const int chunk = behaviour_.chunkSize > 0 ? behaviour_.chunkSize : int(bytes.size());
  for (qsizetype at = 0; at < bytes.size(); at += chunk) {
    emit transmit(bytes.mid(at, chunk));
    if (!self || vanished_) co_return;
  }
}

}  // namespace trakon6
