/*
 * Paints the smart beaconing figures as two curves over speed: the interval between beacons on the
 * left axis and the turn threshold on the right axis. The three axis tops come from the figures,
 * with headroom, and niceStep turns each into round grid steps. Each curve is sampled at least
 * once per pixel of width and clipped to the plot area. Without figures only a note is drawn.
 */
#include "ui/smart_beaconing_plot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace trakon6 {

namespace {

// A round step for an axis that shows up to `highest` in about five steps.
double niceStep(double highest) {
  // Example: highest 73 gives rough 14.6 and power 10; factor 1 gives 10, too small, factor 2
  // gives 20, which is returned. The max with 1 keeps log10 away from zero and negatives.
  const double rough = std::max(highest, 1.0) / 5;
  const double power = std::pow(10, std::floor(std::log10(rough)));
  for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0})
    if (factor * power >= rough) return factor * power;
  return 10 * power;
}

const QColor kIntervalColour(0x1f, 0x5f, 0xbf);
const QColor kTurnColour(0xc0, 0x50, 0x10);

}  // namespace

SmartBeaconingPlot::SmartBeaconingPlot(QWidget* parent) : QWidget(parent) {
  setMinimumSize(360, 200);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

void SmartBeaconingPlot::setFigures(const std::optional<aprs::SmartBeaconing>& figures) {
  figures_ = figures;
  update();
}

void SmartBeaconingPlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QFontMetrics metrics(font());
  // Margins: left for five digits of seconds, right for "000°", top for the two curve titles,
  // bottom for the speed numbers and the axis caption.
  const QRect area = rect().adjusted(
      metrics.horizontalAdvance(QStringLiteral("00000")) + 8, metrics.height() + 6,
      -(metrics.horizontalAdvance(QStringLiteral("000°")) + 8), -(2 * metrics.height() + 8));
  painter.setPen(palette().color(QPalette::Text));
  if (!figures_) {
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                     QStringLiteral("Fill in the seven smart beaconing figures to see them "
                                    "plotted."));
    return;
  }
  const aprs::SmartBeaconing& f = *figures_;
  // 40% above the larger speed, rounded up to ten: highSpeed 90 gives 126, then 130.
  const double topSpeed =
      std::max(1.0, std::ceil(std::max(f.highSpeed, f.lowSpeed) * 1.4 / 10) * 10);
  // 10% above the largest of both rates and the interval at the low speed; the speed is at least
  // 1.
  const double topSeconds = std::max({double(f.slowRate), double(f.fastRate),
                                      f.secondsBetweenBeacons(std::max(1, f.lowSpeed))}) *
                            1.1;
  // Taken from the threshold just above the low speed, or turnAngle plus turnSlope when there is
  // none, plus 10% and one degree, never above 360.
  const double topTurn = std::min(
      360.0,
      f.turnThreshold(std::max(f.lowSpeed, 0) + 1).value_or(f.turnAngle + double(f.turnSlope)) *
              1.1 +
          1);
  const auto x = [&](double speed) { return area.left() + area.width() * speed / topSpeed; };
  const auto ySeconds = [&](double s) { return area.bottom() - area.height() * s / topSeconds; };
  // Thresholds above the top are drawn on the top edge instead of outside.
  const auto yTurn = [&](double d) {
    return area.bottom() - area.height() * std::min(d, topTurn) / topTurn;
  };

  // Axes, grid and their numbers.
  const QColor grid = palette().color(QPalette::Mid);
  const double speedStep = niceStep(topSpeed);
  // The small tolerance lets the line at the axis top still be drawn when repeated addition falls
  // just past it.
  for (double speed = 0; speed <= topSpeed + 1e-9; speed += speedStep) {
    painter.setPen(QPen(grid, 0, Qt::DotLine));
    painter.drawLine(QPointF(x(speed), area.top()), QPointF(x(speed), area.bottom()));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRectF(x(speed) - 30, area.bottom() + 2, 60, metrics.height()),
                     Qt::AlignHCenter, QString::number(speed));
  }
  const double secondsStep = niceStep(topSeconds);
  for (double s = 0; s <= topSeconds + 1e-9; s += secondsStep) {
    painter.setPen(QPen(grid, 0, Qt::DotLine));
    painter.drawLine(QPointF(area.left(), ySeconds(s)), QPointF(area.right(), ySeconds(s)));
    painter.setPen(kIntervalColour);
    painter.drawText(
        QRectF(0, ySeconds(s) - metrics.height() / 2.0, area.left() - 4, metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, QString::number(s));
  }
  const double turnStep = niceStep(topTurn);
  painter.setPen(kTurnColour);
  // The turn axis gets numbers only, no grid lines of its own.
  for (double d = 0; d <= topTurn + 1e-9; d += turnStep)
    painter.drawText(
        QRectF(area.right() + 4, yTurn(d) - metrics.height() / 2.0, 60, metrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("%1°").arg(d));
  painter.setPen(palette().color(QPalette::Text));
  painter.drawRect(area);
  painter.drawText(
      QRectF(area.left(), area.bottom() + metrics.height() + 4, area.width(), metrics.height()),
      Qt::AlignHCenter, QStringLiteral("speed (km/h)"));
  painter.setPen(kIntervalColour);
  painter.drawText(QRectF(0, 0, width() / 2, metrics.height() + 4),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("seconds between beacons"));
  painter.setPen(kTurnColour);
  painter.drawText(QRectF(width() / 2, 0, width() / 2, metrics.height() + 4),
                   Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("turn that sends a beacon"));

  // The two curves, sampled finely enough to show the steps at the low and high speeds.
  QPainterPath interval;
  QPainterPath turn;
  bool turnStarted = false;
  // At least one sample per pixel of width, and never fewer than 50.
  const int samples = std::max(50, area.width());
  for (int i = 0; i <= samples; ++i) {
    const double speed = topSpeed * i / samples;
    const QPointF point(x(speed), ySeconds(f.secondsBetweenBeacons(speed)));
    if (i == 0)
      interval.moveTo(point);
    else
      interval.lineTo(point);
    // Speeds with no threshold add no point; the path starts at the first speed that has one.
    if (const auto threshold = f.turnThreshold(speed)) {
      const QPointF turnPoint(x(speed), yTurn(*threshold));
      if (!turnStarted)
        turn.moveTo(turnPoint);
      else
        turn.lineTo(turnPoint);
      turnStarted = true;
    }
  }
  // Clipped to the plot area, with one extra pixel above and below so the 2-pixel lines at its
  // edges are not cut.
  painter.setClipRect(area.adjusted(0, -1, 0, 1));
  painter.setPen(QPen(kIntervalColour, 2));
  painter.drawPath(interval);
  painter.setPen(QPen(kTurnColour, 2, Qt::DashLine));
  painter.drawPath(turn);
}

}  // namespace trakon6
