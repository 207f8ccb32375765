// The dialogues in real time against trakon6-sim on a pseudo-terminal, as the window runs them:
//  - CPU time over wall time of a whole Write Config, a failed handshake of 30 attempts and a
//    GPRS Save and Write (goal at most 1 %: a waiting loop that spins would show 100 %);
//  - pause accuracy, from the simulator's timestamped log of what it heard: every line arrives
//    no sooner after the first than the pauses before it add up to, and the 99th percentile of
//    the time each pause ran over is at most 5 ms. The same figures from the program's own side
//    (its wire trace, timed as each write is handed to the port) tell the program's pauses from
//    the time the pseudo-terminal and the scheduling of two processes add.
//
//   bench_dialogues

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "bench_report.h"
#include "form/form.h"
#include "gprs/modem_commands.h"
#include "operations/operations.h"
#include "serial/clock.h"
#include "serial/port_settings.h"
#include "serial/serial_link.h"
#include "serial/session.h"
#include "transfer/factory_set.h"
#include "transfer/write_sequence.h"

using namespace trakon6;
using namespace std::chrono_literals;

namespace {

// The program's writes, each timed as it is handed to the port, from the wire trace.
QElapsedTimer programClock;
QList<std::pair<double, QByteArray>> programWrites;

void recordWrites(QtMsgType, const QMessageLogContext& context, const QString& message) {
  if (QByteArray(context.category) != "trakon6.wire" || !message.startsWith(QLatin1String(">> ")))
    return;
  programWrites.append({double(programClock.nsecsElapsed()) / 1e6, message.mid(3).toLatin1()});
}

// The lines of the program's writes since the last call, each timed by the write that ended it,
// as the simulator hears them. The trace shows CR and LF as \r and \n.
QList<std::pair<double, QByteArray>> programLines() {
  QList<std::pair<double, QByteArray>> lines;
  QByteArray pending;
  for (const auto& [at, escaped] : std::as_const(programWrites)) {
    const QByteArray bytes = QByteArray(escaped).replace("\\r", "\r").replace("\\n", "\n");
    for (const char byte : bytes) {
      if (byte == '\r' || byte == '\n') {
        if (!pending.isEmpty()) lines.append({at, pending});
        pending.clear();
      } else {
        pending += byte;
      }
    }
  }
  programWrites.clear();
  return lines;
}

double processCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// trakon6-sim with its log timestamped; its device path once it is ready.
class Simulator {
 public:
  explicit Simulator(QStringList arguments) {
    arguments << QStringLiteral("--timestamps");
    process_.start(QStringLiteral(TRAKON6_SIM_PATH), arguments);
    process_.waitForStarted(5000);
    while (!process_.canReadLine() && process_.waitForReadyRead(5000)) {
    }
    device_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
    if (device_.isEmpty()) {
      std::fprintf(stderr, "trakon6-sim did not start\n");
      std::exit(2);
    }
  }
  ~Simulator() {
    process_.terminate();
    process_.waitForFinished(3000);
  }
  const QString& device() const { return device_; }

  // The lines heard since the last call, with the simulator's time in milliseconds.
  QList<std::pair<double, QByteArray>> heard() {
    log_ += process_.readAllStandardError();
    static const QRegularExpression line(QStringLiteral("^([0-9.]+) trakon6-sim: heard \"(.*)\"$"),
                                         QRegularExpression::MultilineOption);
    QList<std::pair<double, QByteArray>> lines;
    auto it = line.globalMatch(QString::fromLatin1(log_));
    while (it.hasNext()) {
      const auto match = it.next();
      lines.append({match.captured(1).toDouble(), match.captured(2).toLatin1()});
    }
    log_.clear();
    return lines;
  }

 private:
  QProcess process_;
  QString device_;
  QByteArray log_;
};

// The window's model and operations on a real serial link and the real clock.
struct Program {
  explicit Program(const QString& device)
      : settings(directory.filePath(QStringLiteral("Sertavo.ini"))),
        operations(form, std::make_unique<SerialLink>(), settings, clock) {
    form.CmbCommPort.setText(device);
    settings.storePort(device);
  }

  // Starts a dialogue and runs the event loop until it has ended; CPU and wall seconds.
  std::pair<double, double> run(const std::function<void()>& start) {
    QSignalSpy finished(&operations, &Operations::finished);
    const double cpuBefore = processCpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    start();
    if (!finished.wait(60000)) {
      std::fprintf(stderr, "a dialogue did not end\n");
      std::exit(2);
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallBefore;
    return {processCpuSeconds() - cpuBefore, wall.count()};
  }

  QTemporaryDir directory;
  PortSettings settings;
  Form form;
  RealClock clock;
  Operations operations;
};

// The lines of a dialogue as the simulator hears them, with the sum of the pauses before each
// one since the dialogue's first line.
struct PlannedLine {
  QByteArray line;
  double offset;  // milliseconds
};

void addLines(QList<PlannedLine>& plan, const QByteArray& bytes, double offset) {
  for (const QByteArray& part : QByteArray(bytes).replace('\r', '\n').split('\n'))
    if (!part.isEmpty()) plan.append({part, offset});
}

QList<PlannedLine> planOf(const WriteSequence& sequence) {
  QList<PlannedLine> plan;
  double offset = 0;
  for (const WriteRow& row : sequence.rows) {
    QByteArray bytes;
    for (const QByteArray& piece : row.pieces) bytes += piece;
    // A NUL ends the texts of some lines; the simulator logs the line as it heard it.
    addLines(plan, bytes, offset);
    offset += double(row.pause.count());
  }
  return plan;
}

QList<PlannedLine> planOf(const ModemSteps& steps) {
  QList<PlannedLine> plan;
  double offset = 0;
  for (const ModemStep& step : steps) {
    addLines(plan, step.bytes, offset);
    offset += double(step.pause.count());
  }
  return plan;
}

// Compares what the simulator heard with the plan: how far each pause ran over (one figure per
// pause, from consecutive lines with a pause between them), and how many lines came sooner
// after the first than planned.
void measurePauses(const QList<std::pair<double, QByteArray>>& heard,
                   const QList<PlannedLine>& plan, std::vector<double>& overshoots, int& early,
                   const char* dialogue) {
  // The plan's lines in the order heard, matched by their place. A pseudo-terminal loses what
  // the program wrote right before it closed its side (a serial port drains it first): the last
  // "SETUP" of a failed handshake may not be heard.
  if (heard.size() < plan.size())
    std::printf("  %s: %lld of %lld lines heard\n", dialogue, static_cast<long long>(heard.size()),
                static_cast<long long>(plan.size()));
  if (heard.isEmpty()) std::exit(2);
  const double first = heard[0].first;
  for (qsizetype i = 0; i < std::min(plan.size(), heard.size()); ++i) {
    // Within half a millisecond, the resolution the pauses are asked for in.
    if (heard[i].first - first < plan[i].offset - plan[0].offset - 0.5) ++early;
    if (i == 0) continue;
    const double planned = plan[i].offset - plan[i - 1].offset;
    if (planned <= 0) continue;
    overshoots.push_back(heard[i].first - heard[i - 1].first - planned);
  }
}

double percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const std::size_t at =
      std::min(values.size() - 1, std::size_t(std::ceil(share * values.size())) - 1);
  return values[at];
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  programClock.start();
  QLoggingCategory::setFilterRules(QStringLiteral("trakon6.wire.debug=true"));
  qInstallMessageHandler(recordWrites);
  std::vector<double> overshoots;
  std::vector<double> programOvershoots;
  int early = 0;
  int programEarly = 0;
  bool met = true;
  std::printf("dialogues against trakon6-sim on a pseudo-terminal, in real time\n");

  {
    Simulator simulator({});
    Program program(simulator.device());
    QCoro::waitFor(program.operations.loadDefault());
    const QList<PlannedLine> plan = planOf(writeSequence(program.form));
    const auto [cpu, wall] = program.run([&] { program.operations.write(false); });
    std::printf("  Write Config: %.3f s, %.1f ms of CPU, \"%s\"\n", wall, cpu * 1e3,
                qPrintable(program.form.Label19.text()));
    met &= bench::report("CPU / wall, Write Config", 100 * cpu / wall, "%", "<=", 1.0);
    measurePauses(simulator.heard(), plan, overshoots, early, "Write Config");
    measurePauses(programLines(), plan, programOvershoots, programEarly, "Write Config");

    program.run([&] { program.operations.enterGprsTab(); });
    simulator.heard();
    programLines();
    const GprsSettings settings{QStringLiteral("BG7ABC"), QStringLiteral("9"),
                                QStringLiteral("12345"), QStringLiteral("euro.aprs2.net")};
    ModemSteps steps = gprsWriteSteps(settings);
    steps += gprsWriteQuerySteps();
    const auto [gprsCpu, gprsWall] = program.run([&] { program.operations.gprsWrite(settings); });
    std::printf("  GPRS Save and Write: %.3f s, %.1f ms of CPU\n", gprsWall, gprsCpu * 1e3);
    met &=
        bench::report("CPU / wall, GPRS Save and Write", 100 * gprsCpu / gprsWall, "%", "<=", 1.0);
    measurePauses(simulator.heard(), planOf(steps), overshoots, early, "Save and Write");
    measurePauses(programLines(), planOf(steps), programOvershoots, programEarly, "Save and Write");
  }
  {
    Simulator simulator({QStringLiteral("--silent")});
    Program program(simulator.device());
    const auto [cpu, wall] = program.run([&] { program.operations.read(); });
    std::printf("  failed handshake: %.3f s, %.1f ms of CPU\n", wall, cpu * 1e3);
    met &=
        bench::report("CPU / wall, failed 30-attempt handshake", 100 * cpu / wall, "%", "<=", 1.0);
    QList<PlannedLine> plan;
    for (int n = 0; n < 30; ++n) plan.append({"SETUP", 500.0 * n});
    measurePauses(simulator.heard(), plan, overshoots, early, "handshake");
    measurePauses(programLines(), plan, programOvershoots, programEarly, "handshake");
  }

  std::printf("  %zu pauses measured; largest overrun %.2f ms, smallest %.2f ms\n",
              overshoots.size(), *std::max_element(overshoots.begin(), overshoots.end()),
              *std::min_element(overshoots.begin(), overshoots.end()));
  met &= bench::report("lines heard sooner than their pauses allow", early, "lines", "<=", 0);
  met &= bench::report("pause overrun, 99th percentile", percentile(overshoots, 0.99), "ms",
                       "<=", 5.0);
  std::printf("  the same at the program, as it hands each write to the port:\n");
  std::printf("  %zu pauses measured; largest overrun %.2f ms, smallest %.2f ms\n",
              programOvershoots.size(),
              *std::max_element(programOvershoots.begin(), programOvershoots.end()),
              *std::min_element(programOvershoots.begin(), programOvershoots.end()));
  met &=
      bench::report("program: lines sent sooner than pauses allow", programEarly, "lines", "<=", 0);
  met &= bench::report("program: pause overrun, 99th percentile",
                       percentile(programOvershoots, 0.99), "ms", "<=", 5.0);
  return met ? 0 : 1;
}
