#pragma once
// A value for a control given the way the user gives it in the window: typed into a text box or
// a list, picked from a list, ticked, selected or slid to. The command-line twin's --set and
// the tests of the setup file use it, so what they set is what the window lets a user set.

#include <QString>
#include <optional>

namespace trakon6 {

class Form;

struct UserEdit {
  QString control;
  QString value;
};

// "CONTROL=VALUE", split at the first "="; nothing without a "=" or a control name.
std::optional<UserEdit> parseUserEdit(const QString& assignment);

// Gives the control the value as the window takes it from the user: the control's key filter,
// typed limit and change reaction for typed text (a list's entry counts as picked), only
// entries for fixed lists, 0 (clear) or 1 (ticked) for check boxes, an option's index for
// option groups, a value within range for sliders; the dependent-field rules follow. A disabled
// control, a display, and a value the user could not give are refused: the result is then the
// reason, naming the control, and the form is unchanged.
std::optional<QString> applyUserEdit(Form& form, const UserEdit& edit);

}  // namespace trakon6
