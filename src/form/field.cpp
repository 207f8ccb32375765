#include "form/field.h"

#include "form/text_rules.h"

namespace trakon6 {

Field::Field(const FieldSpec& spec) : spec_(spec), enabled_(spec.startEnabled) {}

void Field::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  emit enabledChanged(enabled);
}

TextField::TextField(const FieldSpec& spec)
    : Field(spec), text_(spec.startText), items_(spec.items), toolTips_(spec.items.size()) {}

void TextField::addItem(const QString& item, const QString& toolTip) {
  items_.append(item);
  toolTips_.append(toolTip);
  emit itemAdded(items_.size() - 1);
}

bool TextField::setText(const QString& text) {
  QString next = spec().trimsBlanks ? trimBlanks(text) : text;
  if (spec().emptiedPast > 0 && next.size() > spec().emptiedPast) next.clear();
  if (next == text_) return true;
  text_ = next;
  emit changed();
  return true;
}

FixedListField::FixedListField(const FieldSpec& spec) : Field(spec), text_(spec.startText) {}

bool FixedListField::setText(const QString& text) {
  // Checked first, so that "" is refused also while nothing is selected: a reading that fails
  // on a list must fail whatever the list showed before.
  if (!items().contains(text)) return false;
  if (text == text_) return true;
  text_ = text;
  emit changed();
  return true;
}

CheckField::CheckField(const FieldSpec& spec) : Field(spec) {}

bool CheckField::setState(int state) {
  if (state < Clear || state > Grayed) return false;
  if (state == state_) return true;
  state_ = state;
  emit changed();
  return true;
}

OptionGroupField::OptionGroupField(const FieldSpec& spec) : Field(spec) {}

bool OptionGroupField::setSelected(int index, bool selected) {
  if (index < 0 || index >= count()) return false;
  const int next = selected ? index : (selected_ == index ? -1 : selected_);
  if (next == selected_) return true;
  selected_ = next;
  emit changed();
  return true;
}

SliderField::SliderField(const FieldSpec& spec) : Field(spec), value_(spec.minimum) {}

bool SliderField::setSliderValue(int value) {
  if (value < minimum() || value > maximum()) return false;
  if (value == value_) return true;
  value_ = value;
  emit changed();
  return true;
}

CaptionField::CaptionField(const FieldSpec& spec) : Field(spec), text_(spec.startText) {}

void CaptionField::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  emit changed();
}

void CaptionField::setHighlighted(bool highlighted) {
  if (highlighted == highlighted_) return;
  highlighted_ = highlighted;
  emit highlightedChanged(highlighted);
}

void CaptionField::click() {
  if (isEnabled()) emit clicked();
}

TabsField::TabsField(const FieldSpec& spec) : Field(spec), selectable_(spec.items.size(), true) {}

bool TabsField::setCurrentIndex(int index) {
  if (index < 0 || index >= count()) return false;
  if (index == current_) return true;
  current_ = index;
  emit changed();
  return true;
}

void TabsField::setTabSelectable(int index, bool selectable) {
  if (index < 0 || index >= count() || selectable_[index] == selectable) return;
  selectable_[index] = selectable;
  emit selectableChanged(index, selectable);
}

FieldSpec FieldSpec::limit(int characters) const {
  FieldSpec s = *this;
  s.typedLimit = characters;
  return s;
}

FieldSpec FieldSpec::withItems(QStringList list) const {
  FieldSpec s = *this;
  s.items = std::move(list);
  return s;
}

FieldSpec FieldSpec::range(int min, int max) const {
  FieldSpec s = *this;
  s.minimum = min;
  s.maximum = max;
  return s;
}

FieldSpec FieldSpec::startingAs(QString text) const {
  FieldSpec s = *this;
  s.startText = std::move(text);
  return s;
}

FieldSpec FieldSpec::disabled() const {
  FieldSpec s = *this;
  s.startEnabled = false;
  return s;
}

FieldSpec FieldSpec::keys(KeyFilter filter) const {
  FieldSpec s = *this;
  s.keyFilter = filter;
  return s;
}

FieldSpec FieldSpec::trimmed() const {
  FieldSpec s = *this;
  s.trimsBlanks = true;
  return s;
}

FieldSpec FieldSpec::emptiedWhenLongerThan(int characters) const {
  FieldSpec s = *this;
  s.emptiedPast = characters;
  return s;
}

FieldSpec FieldSpec::masked() const {
  FieldSpec s = *this;
  s.secret = true;
  return s;
}

}  // namespace trakon6
