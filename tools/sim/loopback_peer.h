#pragma once
// Puts the simulated tracker behind a loopback link, in the same process.

namespace trakon6 {

class LoopbackLink;
class SimulatedTracker;

// What the program writes reaches the tracker; what the tracker sends reaches the program while
// the port is open; the tracker vanishing fails the open port.
void attachTracker(SimulatedTracker& tracker, LoopbackLink& link);

}  // namespace trakon6
