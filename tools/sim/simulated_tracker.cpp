#include "sim/simulated_tracker.h"

#include <algorithm>

#include <QPointer>

#include "config/configuration_lines.h"
#include "config/line_pieces.h"
#include "serial/clock.h"

namespace trakon6 {

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
const QByteArray kSetupAnswer = QByteArrayLiteral("SETUP MODE");
const QByteArray kAcknowledge = QByteArrayLiteral("OK");
const QByteArray kExit = QByteArrayLiteral("EXIT");
// The tracker acknowledges a write after its last line.
int lastLineOfWrite() {
  static const int last = lastWrittenLine(configurationLines());
  return last;
}

// "NN=..." with NN the number of a line the tracker keeps: the parameter number, or -1.
int parameterNumber(const QByteArray& line) {
  if (line.size() < 3 || line.at(2) != '=') return -1;
  const char tens = line.at(0);
  const char ones = line.at(1);
  if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return -1;
  const int number = (tens - '0') * 10 + (ones - '0');
  return number >= 1 && lineNumbered(configurationLines(), number) ? number : -1;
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
  std::map<int, QByteArray> lines;
  for (const ConfigurationLine& line : configurationLines())
    if (line.factoryValue)
      lines[line.number] = configLine(line.number, QString(*line.factoryValue)).toLatin1();
  return lines;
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
    if (number == lastLineOfWrite() && behaviour_.acknowledges) answer(kAcknowledge + kLineEnd);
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
    if (number > lastLineOfWrite() || behaviour_.omittedLines.count(number)) continue;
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
