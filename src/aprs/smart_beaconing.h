#pragma once
// The standard smart beaconing arithmetic for the seven figures of the frame "Smart beaconing":
// how often a moving tracker beacons and how sharp a turn must be to send a beacon at once.
// A tracker's firmware may differ in details; this is the algorithm as commonly published.

#include <QString>
#include <QStringList>
#include <optional>

namespace trakon6 {
class Form;
}

namespace trakon6::aprs {

struct SmartBeaconing {
  int lowSpeed = 0;   // km/h: below it the tracker beacons at the slow rate
  int slowRate = 0;   // s between beacons when slow or standing
  int highSpeed = 0;  // km/h: above it the tracker beacons at the fast rate
  int fastRate = 0;   // s between beacons when fast
  int turnSlope = 0;  // degrees × km/h: added to the turn angle, divided by the speed
  int turnAngle = 0;  // degrees: the smallest turn that counts at high speed
  int turnTime = 0;   // s: the least time between two beacons sent for turns

  // Seconds between beacons at `speed` km/h: the slow rate below the low speed, the fast rate
  // above the high speed, fast rate × high speed ÷ speed between them.
  double secondsBetweenBeacons(double speed) const;
  // The smallest change of course, in degrees, that sends a beacon at `speed`: turn angle +
  // turn slope ÷ speed. Turns count only while moving faster than the low speed: nothing below.
  std::optional<double> turnThreshold(double speed) const;
  // Figures that contradict each other, in words. Warnings, not refusals.
  QStringList warnings() const;
  // "at 30 km/h: every 280 s; a turn of more than 36°"
  QString workedLine(double speed) const;
};

// The speeds the worked examples are given for (km/h).
inline constexpr int kWorkedSpeeds[] = {0, 5, 10, 20, 30, 50, 70, 90, 120};

// The figures of the form's seven fields, or nothing with the names of those that are no
// whole number greater than 0 in `missing`.
std::optional<SmartBeaconing> smartBeaconingOf(const Form& form, QStringList* missing = nullptr);

}  // namespace trakon6::aprs
