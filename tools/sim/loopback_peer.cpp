/*
 * Joins a simulated tracker and a loopback link with three Qt connections, each ending when its
 * receiver or context object is destroyed.
 */
#include "sim/loopback_peer.h"

#include "serial/loopback_link.h"
#include "sim/simulated_tracker.h"

namespace trakon6 {

void attachTracker(SimulatedTracker& tracker, LoopbackLink& link) {
  QObject::connect(&link, &LoopbackLink::sent, &tracker, &SimulatedTracker::receive);
  QObject::connect(&tracker, &SimulatedTracker::transmit, &link, &LoopbackLink::deliverFromPeer);
  QObject::connect(&tracker, &SimulatedTracker::unplugged, &link, [&link] { link.unplug(); });
}

}  // namespace trakon6
