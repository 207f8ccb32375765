/*
 * Implements the smart beaconing arithmetic on the seven figures and reads those figures from the
 * form. smartBeaconingOf returns figures only when every field holds a whole number above 0. The
 * other methods compute rates, turn thresholds, contradictions and worked lines from those figures
 * for a given speed.
 */
#include "aprs/smart_beaconing.h"

#include <cmath>

#include "form/form.h"

namespace trakon6::aprs {

double SmartBeaconing::secondsBetweenBeacons(double speed) const {
  // Zero or negative speeds take the slow rate whatever lowSpeed is, which also keeps the division
  // below from ever dividing by zero. Example with fast rate 60 and high speed 90: at 30 km/h this
  // gives 60 × 90 ÷ 30 = 180 s.
  if (speed < lowSpeed || speed <= 0) return slowRate;
  if (speed > highSpeed) return fastRate;
  return double(fastRate) * highSpeed / speed;
}

std::optional<double> SmartBeaconing::turnThreshold(double speed) const {
  // At exactly the low speed there is no threshold, although secondsBetweenBeacons already uses
  // the middle rate there. Example with turn angle 28 and turn slope 240: at 30 km/h the threshold
  // is 28 + 8 = 36°.
  if (speed <= lowSpeed || speed <= 0) return std::nullopt;
  return turnAngle + double(turnSlope) / speed;
}

QStringList SmartBeaconing::warnings() const {
  QStringList found;
  if (lowSpeed >= highSpeed)
    found << QStringLiteral(
                 "The low speed (%1 km/h) is not below the high speed (%2 km/h): the rate "
                 "between them never applies.")
                 .arg(lowSpeed)
                 .arg(highSpeed);
  if (fastRate > slowRate)
    found << QStringLiteral(
                 "The fast rate (%1 s) is longer than the slow rate (%2 s): moving fast "
                 "beacons less often than standing still.")
                 .arg(fastRate)
                 .arg(slowRate);
  // The middle rate is longest just above the low speed. For example, fast rate 60, high speed 90
  // and low speed 2 give 2700 s, which is longer than a slow rate of 1800 s.
  if (lowSpeed > 0 && lowSpeed<highSpeed&& double(fastRate) * highSpeed / lowSpeed> slowRate)
    found << QStringLiteral(
                 "Just above the low speed the tracker beacons every %1 s, less often than "
                 "standing still (slow rate %2 s): fast rate × high speed ÷ low speed should "
                 "not exceed the slow rate.")
                 .arg(std::lround(double(fastRate) * highSpeed / lowSpeed))
                 .arg(slowRate);
  return found;
}

QString SmartBeaconing::workedLine(double speed) const {
  QString line = QStringLiteral("at %1 km/h: every %2 s")
                     .arg(speed)
                     .arg(std::lround(secondsBetweenBeacons(speed)));
  if (const auto threshold = turnThreshold(speed))
    line += QStringLiteral("; a turn of more than %1°").arg(std::lround(*threshold));
  else
    line += QStringLiteral("; turns send no beacon");
  return line;
}

std::optional<SmartBeaconing> smartBeaconingOf(const Form& form, QStringList* missing) {
  QStringList unusable;
  const auto number = [&unusable](const TextField& field) {
    bool isNumber = false;
    const int value = field.text().toInt(&isNumber);
    // A text that is not a number, or a value at or below 0, records the field and puts 0 in its
    // place. All seven fields are read before deciding, so the list names every bad field, not
    // only the first.
    if (!isNumber || value <= 0) {
      unusable << QStringLiteral("%1 (\"%2\")").arg(field.name(), field.caption());
      return 0;
    }
    return value;
  };
  // The fields fill the aggregate by position, so their order must follow the member order: low
  // speed, slow rate, high speed, fast rate, turn slope, turn angle, turn time.
  const SmartBeaconing figures{number(form.Text8),  number(form.Text9),  number(form.Text11),
                               number(form.Text12), number(form.Text13), number(form.Text14),
                               number(form.Text15)};
  // `missing` is written even on success, and then it is empty.
  if (missing) *missing = unusable;
  if (!unusable.isEmpty()) return std::nullopt;
  return figures;
}

}  // namespace trakon6::aprs
