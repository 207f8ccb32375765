// Throughput of the receive path: bytes a second through line assembly, the interpreter in
// receive mode, the flag tests and the GPRS reply tests, in the pieces a serial port delivers.
// Fed a tracker's dump, random noise, and noise without line ends (a wrong baud rate), first to
// the core alone, then with the window's widgets bound and painted, on either tab. Goals: at
// least 5 MB/s for the core, 100 KB/s with the window; a 9600-baud line brings under 1 KB/s.
// Seconds are seconds of CPU time, so that a busy machine does not make the figures smaller.
//
//   bench_receive [MEGABYTES [core|window]]   (default 4 MB for the core, a tenth of it for the
//                                             window, and both)

#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include <QApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "bench_report.h"
#include "form/form.h"
#include "gprs/reply_watch.h"
#include "serial/loopback_link.h"
#include "serial/port_settings.h"
#include "serial/session.h"
#include "serial/virtual_clock.h"
#include "sim/simulated_tracker.h"
#include "ui/main_window.h"

using namespace trakon6;

namespace {

// What a serial port hands over at once at 9600 baud, give or take.
constexpr qsizetype kPieceSize = 32;
constexpr double kMegabyte = 1e6;

QByteArray repeatedTo(const QByteArray& unit, qsizetype size) {
  QByteArray bytes;
  bytes.reserve(size + unit.size());
  while (bytes.size() < size) bytes += unit;
  return bytes;
}

QByteArray dumpBytes(qsizetype size) {
  QByteArray dump = "SETUP MODE\r\n00=A3.0T 20150214\r\n";
  for (const auto& [number, line] : SimulatedTracker::factoryConfiguration()) dump += line + "\r\n";
  dump +=
      "OK\r\n+CIPPACK: 1, \"user NOCALL-9 pass 12345 vers Trakon6 GPRS Filter b/Trakon6\"\r\n"
      "+CIPSTART: \"TCP\", \"asia.aprs2.net\", 14580, 2, C\r\n";
  return repeatedTo(dump, size);
}

QByteArray noiseBytes(qsizetype size, bool withLineEnds) {
  QRandomGenerator random(20150214);
  QByteArray bytes(size, '\0');
  for (char& byte : bytes) {
    byte = char(random.bounded(256));
    if (!withLineEnds && (byte == '\r' || byte == '\n')) byte = '~';
  }
  return bytes;
}

struct Receiver {
  Receiver()
      : settings(directory.filePath("Sertavo.ini")),
        link(new LoopbackLink),
        session(form, std::unique_ptr<Link>(link), settings, clock) {
    session.gprsReplyTests = GprsReplyWatch(form);
    link->open(QStringLiteral("COM1"));
  }
  QTemporaryDir directory;
  PortSettings settings;
  VirtualClock clock;
  Form form;
  LoopbackLink* link;
  Session session;
};

double processCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Bytes a second of the process's CPU time (not of the wall clock, which on a shared machine
// also counts the time others had the processor) for delivering `bytes` piece by piece;
// `betweenPieces` runs after each piece.
double throughput(Receiver& receiver, const QByteArray& bytes,
                  const std::function<void()>& betweenPieces = {}) {
  const double start = processCpuSeconds();
  for (qsizetype at = 0; at < bytes.size(); at += kPieceSize) {
    receiver.link->deliverFromPeer(bytes.mid(at, kPieceSize));
    if (betweenPieces) betweenPieces();
  }
  return double(bytes.size()) / (processCpuSeconds() - start);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const double megabytes = argc > 1 ? std::atof(argv[1]) : 4.0;
  const qsizetype coreSize = qsizetype(megabytes * kMegabyte);
  const qsizetype windowSize = coreSize / 10;
  const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

  struct Feed {
    const char* name;
    QByteArray (*make)(qsizetype);
  };
  const Feed feeds[] = {
      {"dump", [](qsizetype size) { return dumpBytes(size); }},
      {"random noise", [](qsizetype size) { return noiseBytes(size, true); }},
      {"noise without line ends", [](qsizetype size) { return noiseBytes(size, false); }},
  };

  std::printf("receive path, %zd-byte pieces; core fed %.1f MB, the window %.1f MB\n",
              static_cast<ssize_t>(kPieceSize), coreSize / kMegabyte, windowSize / kMegabyte);
  bool met = true;
  char what[96];
  for (const Feed& feed : feeds) {
    if (only == QLatin1String("window")) break;
    for (const int tab : {0, 1}) {
      Receiver receiver;
      receiver.form.SSTab1.setCurrentIndex(tab);
      const double rate = throughput(receiver, feed.make(coreSize));
      std::snprintf(what, sizeof what, "core, %s, %s tab", feed.name, tab ? "GPRS" : "RF");
      met &= bench::report(what, rate / kMegabyte, "MB/s", ">=", 5.0);
    }
  }
  for (const Feed& feed : feeds) {
    if (only == QLatin1String("core")) break;
    for (const int tab : {0, 1}) {
      Receiver receiver;
      MainWindow window(receiver.form);
      window.show();
      receiver.form.SSTab1.setCurrentIndex(tab);
      QApplication::processEvents();
      // The window repaints between pieces, as it does between receive events.
      const double rate =
          throughput(receiver, feed.make(windowSize), [] { QApplication::processEvents(); });
      std::snprintf(what, sizeof what, "window, %s, %s tab", feed.name, tab ? "GPRS" : "RF");
      met &= bench::report(what, rate / 1e3, "KB/s", ">=", 100.0);
    }
  }
  return met ? 0 : 1;
}
