#pragma once
// What a screen reader says about the window: every control gets a name that tells it apart
// (its caption, or more where the caption alone is ambiguous: the "SSID" of the callsign and of
// each path, the "Rx" volume, the unlabeled MIC-E status list), its hover hint as description,
// its label as buddy, and a place in the Tab order with a visible focus. Changes of the status
// label and the progress bar are told to assistive technology as they happen.

#include <QString>

class QWidget;

namespace trakon6 {

class Field;
class Form;

// The accessible name of a field's control: its caption, made unique and meaningful. Empty for
// controls whose own text says what they are (buttons, check boxes, option buttons).
QString accessibleNameOf(const Field& field);

// Names, describes and links the controls of `window`, whose widgets are named after the fields
// of `form`. Call once the window is built and bound.
void makeAccessible(QWidget* window, Form& form);

}  // namespace trakon6
