#include "form/dependent_rules.h"

#include <initializer_list>

#include "form/form.h"

namespace trakon6 {

namespace {

void setEnabled(std::initializer_list<Field*> fields, bool enabled) {
  for (Field* field : fields) field->setEnabled(enabled);
}

// Enables `dependents` while `box` is ticked; clear and grayed both count as not ticked.
void enableWhileTicked(CheckField& box, std::initializer_list<Field*> dependents) {
  QObject::connect(&box, &Field::changed, &box, [&box, list = std::vector<Field*>(dependents)] {
    for (Field* field : list) field->setEnabled(box.isTicked());
  });
}

}  // namespace

bool isSmartMode(QStringView transModeText) {
  return transModeText == u"Smart" || transModeText == u"Smart+Manual";
}

bool isEmptyPath(QStringView pathText) {
  return pathText.isEmpty() || pathText == kNoPath;
}

DependentFieldRules::DependentFieldRules(Form& form) : form_(form) {
  enableWhileTicked(form.Check1, {&form.Combo14});
  enableWhileTicked(form.Check2, {&form.Combo8});
  enableWhileTicked(form.Check13, {&form.Label38, &form.Text16});
  enableWhileTicked(form.Check14, {&form.Label39, &form.Text17});
  // "DCD" (Check16) affects no other field.

  QObject::connect(&form.Check6, &Field::changed, &form.Check6, [this] { virtualGpsRule(); });
  // The list rules run on every change of the list's text and on every pick of an entry, also
  // of the entry the list shows already.
  const auto onChangeOrPick = [](TextField& list, auto rule) {
    QObject::connect(&list, &Field::changed, &list, rule);
    QObject::connect(&list, &TextField::picked, &list, rule);
  };
  onChangeOrPick(form.Combo3, [this] { transmitModeRule(); });
  onChangeOrPick(form.Combo1, [this] { path1Rule(); });
  onChangeOrPick(form.Combo10, [this] { path2Rule(); });
  onChangeOrPick(form.Combo12, [this] { path3Rule(); });
}

// A virtual position excludes the overlay, the status text, the transmit mode, MIC-E, automatic
// power off and the symbol; the beacon delay then always applies.
void DependentFieldRules::virtualGpsRule() {
  Form& f = form_;
  if (f.Check6.isTicked()) {
    f.Text2.setEnabled(true);
    setEnabled({&f.Text4, &f.Text6}, false);
    f.Text10.setEnabled(true);
    setEnabled({&f.Combo3, &f.Check1, &f.Check5, &f.Combo7}, false);
  } else {
    f.Text2.setEnabled(false);
    setEnabled({&f.Text4, &f.Text6, &f.Combo3, &f.Check1, &f.Check5, &f.Combo7}, true);
    f.Text10.setEnabled(!isSmartMode(f.Combo3.text()));
  }
}

// Smart beaconing replaces the fixed beacon delay. Runs on every change of the mode's text, so a
// mode read from the tracker or a file enables the same fields as a mode picked by the user.
void DependentFieldRules::transmitModeRule() {
  Form& f = form_;
  const bool smart = isSmartMode(f.Combo3.text());
  f.Text10.setEnabled(!smart);
  setEnabled({&f.Text8, &f.Text9, &f.Text11, &f.Text12, &f.Text13, &f.Text14, &f.Text15}, smart);
}

// The three paths form a chain: a path and its SSID can only be used behind a set path.
void DependentFieldRules::path1Rule() {
  Form& f = form_;
  if (isEmptyPath(f.Combo1.text())) {
    setEnabled({&f.Combo9, &f.Combo10, &f.Combo11, &f.Combo12, &f.Combo13}, false);
    return;
  }
  setEnabled({&f.Combo9, &f.Combo10}, true);
  path2Rule();
}

// The tail of the chain from Path2 on; it does not look at Path1.
void DependentFieldRules::path2Rule() {
  Form& f = form_;
  f.Combo11.setEnabled(!isEmptyPath(f.Combo10.text()));
  if (isEmptyPath(f.Combo10.text()))
    setEnabled({&f.Combo12, &f.Combo13}, false);
  else
    f.Combo12.setEnabled(true);
  f.Combo13.setEnabled(!isEmptyPath(f.Combo12.text()) && f.Combo12.isEnabled());
}

// Does not look at whether Path3 itself is enabled.
void DependentFieldRules::path3Rule() {
  form_.Combo13.setEnabled(!isEmptyPath(form_.Combo12.text()));
}

}  // namespace trakon6
