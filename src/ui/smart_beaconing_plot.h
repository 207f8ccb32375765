#pragma once
// A painted plot of the standard smart beaconing rules for a set of figures: the seconds between
// beacons against speed (left axis) and the smallest turn that sends a beacon (right axis).

#include <QWidget>
#include <optional>

#include "aprs/smart_beaconing.h"

namespace trakon6 {

class SmartBeaconingPlot : public QWidget {
  Q_OBJECT
 public:
  explicit SmartBeaconingPlot(QWidget* parent = nullptr);

  // Nothing draws an empty plot with a note.
  void setFigures(const std::optional<aprs::SmartBeaconing>& figures);

  QSize sizeHint() const override { return {460, 260}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<aprs::SmartBeaconing> figures_;
};

}  // namespace trakon6
