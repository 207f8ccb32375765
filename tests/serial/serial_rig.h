#pragma once
// A window model with its operations on virtual time and the simulated tracker behind a loopback
// link: everything a dialogue test needs, with the bytes the program sent recorded with their
// times. The buttons are bound as in the window: a test clicks them.

#include <memory>

#include <QTemporaryDir>
#include <QtTest>

#include "form/form.h"
#include "operations/operations.h"
#include "serial/loopback_link.h"
#include "serial/port_settings.h"
#include "serial/session.h"
#include "serial/virtual_clock.h"
#include "sim/loopback_peer.h"
#include "sim/simulated_tracker.h"

namespace trakon6 {

struct SentChunk {
  std::chrono::milliseconds at;
  QByteArray bytes;
};

class SerialRig {
 public:
  explicit SerialRig(TrackerBehaviour behaviour = {})
      : settings(directory.filePath("Sertavo.ini")),
        link(new LoopbackLink),
        operations(form, std::unique_ptr<Link>(link), settings, clock),
        session(operations.session()),
        tracker(clock, std::move(behaviour)) {
    attachTracker(tracker, *link);
    QObject::connect(link, &LoopbackLink::sent, [this](const QByteArray& bytes) {
      sent.append({clock.now(), bytes});
    });
  }

  // The stored port, as Read Config would have left it.
  void storePort(const QString& port) {
    settings.WriteCommSet(port, "9600", "1", "n", "8", "0", "2048", "2048");
  }

  // How many times exactly these bytes were sent.
  int sentCount(const QByteArray& bytes) const {
    int count = 0;
    for (const SentChunk& chunk : sent) count += chunk.bytes == bytes ? 1 : 0;
    return count;
  }
  // The times at which exactly these bytes were sent.
  QList<std::chrono::milliseconds> sentTimes(const QByteArray& bytes) const {
    QList<std::chrono::milliseconds> times;
    for (const SentChunk& chunk : sent) {
      if (chunk.bytes == bytes) times.append(chunk.at);
    }
    return times;
  }

  QTemporaryDir directory;
  Form form;
  VirtualClock clock;
  PortSettings settings;
  LoopbackLink* link;  // owned by the session
  Operations operations;
  Session& session;
  SimulatedTracker tracker;
  QList<SentChunk> sent;
};

}  // namespace trakon6
