#pragma once
// Hover hints: pointing at one of the less obvious fields shows its range, default or meaning in
// the status label; the title label takes a blue, underlined look while the pointer is on it.

#include <QString>

namespace trakon6 {

class Field;
class Form;

// The hint text of a control, or an empty text when it has none.
QString hoverHint(const QString& controlName);

// The pointer moved over `field` (called on every movement). Disabled fields do not react.
void pointerMovedOver(Form& form, Field& field);
// The pointer left `field`.
void pointerLeft(Form& form, Field& field);

}  // namespace trakon6
