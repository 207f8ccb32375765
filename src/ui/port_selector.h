#pragma once
// The port selector's list box: says when its list is about to open, so the list can be
// brought up to date with the ports the system has just then.

#include <QComboBox>

namespace trakon6 {

class PortSelector : public QComboBox {
  Q_OBJECT
 public:
  using QComboBox::QComboBox;

  // Opened by mouse or keys: the list is refreshed first.
  void showPopup() override;

 signals:
  void aboutToShowPopup();
};

}  // namespace trakon6
