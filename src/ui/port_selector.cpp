/*
 * Emits aboutToShowPopup before the base class opens the list.
 */
#include "ui/port_selector.h"

namespace trakon6 {

void PortSelector::showPopup() {
  emit aboutToShowPopup();
  QComboBox::showPopup();
}

}  // namespace trakon6
