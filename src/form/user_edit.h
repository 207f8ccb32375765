#pragma once
// A value for a control given the way the user gives it in the window: typed into a text box or
// a list, picked from a list, ticked, selected or slid to. The command-line twin's --set and
// the tests of the setup file use it, so what they set is what the window lets a user set.

#include <QString>
#include <QStringList>
#include <optional>

namespace trakon6 {

class Field;
class Form;

struct UserEdit {
  QString control;
  QString value;
};

// "CONTROL=VALUE", split at the first "="; nothing without a "=" or a control name.
std::optional<UserEdit> parseUserEdit(const QString& assignment);

// The caption a control is named by: the caption the window shows for it ("Comment Text"), with
// "GPRS " before the captions of the "GPRS SETUP" tab ("GPRS Callsign"), which repeat some of the
// other tab's.
QString captionForNaming(const Field& field);

// The control that `name` names: its control name ("Text7") or its caption for naming, either
// without regard to case. A caption that several controls share names none of them: the problem
// then names the control names to use instead.
struct ControlLookup {
  Field* field = nullptr;
  QString problem;      // why there is no field, when there is none
  QStringList sharing;  // the controls whose caption `name` is, when there are several
};
ControlLookup findControl(Form& form, const QString& name);

// Gives the control (named as findControl takes it) the value as the window takes it from the user:
// the control's key filter, typed limit and change reaction for typed text (a list's entry counts
// as picked), only entries for fixed lists, 0 (clear) or 1 (ticked) for check boxes, an option's
// index for option groups, a value within range for sliders; the dependent-field rules follow. A
// disabled control, a display, and a value the user could not give are refused: the result is then
// the reason, naming the control, and the form is unchanged.
std::optional<QString> applyUserEdit(Form& form, const UserEdit& edit);

}  // namespace trakon6
