#pragma once
// One Form per fuzzing process, put back into its start-up state before every input: building
// a form costs far more than an input does, and a form reused without a reset would make a
// finding depend on the inputs before it.

#include <cstdio>
#include <cstdlib>

#include <QHash>
#include <QString>
#include <QVariant>
#include <vector>

#include "form/form.h"

namespace trakon6::fuzzing {

// Every field's value, enabled state and list items, for comparing two forms.
struct FieldState {
  QVariant value;
  bool enabled = false;
  QStringList items;
  bool operator==(const FieldState&) const = default;
};
using FormState = std::vector<FieldState>;

inline FormState stateOf(const Form& form) {
  FormState state;
  state.reserve(form.fields().size());
  for (const Field* field : form.fields()) {
    const auto* text = qobject_cast<const TextField*>(field);
    state.push_back({field->value(), field->isEnabled(), text ? text->items() : QStringList()});
  }
  return state;
}

// The fields whose state differs, by name; empty when the forms are alike.
inline QString differences(const Form& a, const Form& b) {
  const FormState left = stateOf(a);
  const FormState right = stateOf(b);
  QString found;
  for (std::size_t i = 0; i < left.size(); ++i) {
    if (left[i] == right[i]) continue;
    found += a.fields()[i]->name() + QStringLiteral(": \"") + left[i].value.toString() +
             QStringLiteral("\" (") + (left[i].enabled ? u'+' : u'-') +
             QStringLiteral(") against \"") + right[i].value.toString() + QStringLiteral("\" (") +
             (right[i].enabled ? u'+' : u'-') + QStringLiteral(")\n");
  }
  return found;
}

// Puts the field's value back to its row's start state.
inline void resetValue(Field* field) {
  const FieldRow& row = field->row();
  {
    if (auto* text = qobject_cast<TextField*>(field)) {
      text->setItems(row.items, QStringList(row.items.size()));
      text->setText(row.startText);
    } else if (auto* list = qobject_cast<FixedListField*>(field)) {
      // A fixed list refuses an empty text: one that starts with no entry is cleared.
      if (row.startText.isEmpty())
        list->clearSelection();
      else
        list->setText(row.startText);
    } else if (auto* box = qobject_cast<CheckField*>(field)) {
      box->setState(CheckField::Clear);
    } else if (auto* group = qobject_cast<OptionGroupField*>(field)) {
      if (group->selectedIndex() >= 0) group->setSelected(group->selectedIndex(), false);
    } else if (auto* slider = qobject_cast<SliderField*>(field)) {
      slider->setSliderValue(row.minimum);
    } else if (auto* caption = qobject_cast<CaptionField*>(field)) {
      caption->setText(row.startText);
      caption->setHighlighted(false);
    } else if (auto* tabs = qobject_cast<TabsField*>(field)) {
      for (int i = 0; i < tabs->count(); ++i) tabs->setTabSelectable(i, true);
      tabs->setCurrentIndex(0);
    }
  }
}

// Puts every field back to its row's start state. Values first: the dependent-field rules may
// change enabled states meanwhile, so those are set afterwards, from the rows.
inline void resetToStartState(Form& form) {
  for (Field* field : form.fields()) resetValue(field);
  for (Field* field : form.fields()) field->setEnabled(field->row().startEnabled);
}

// Stops the process when `form` does not match a form just built; for the checks a target
// makes once at start-up that its reset is complete.
inline void requireStartState(const Form& form) {
  const Form fresh;
  const QString found = differences(form, fresh);
  if (found.isEmpty()) return;
  std::fprintf(stderr, "reset form differs from a new one:\n%s", qPrintable(found));
  std::abort();
}

// A form that notes which fields an input changed, so that a reset puts back only those: most
// inputs change a handful of the form's fields, and a reset of them all would cost more than
// the input itself. A field says every change of its state by a signal, so none goes unnoticed.
class ResettableForm {
 public:
  ResettableForm() {
    for (Field* field : form_.fields()) {
      const auto mark = [this, field] { touched(field); };
      QObject::connect(field, &Field::changed, mark);
      QObject::connect(field, &Field::enabledChanged, mark);
      if (auto* text = qobject_cast<TextField*>(field)) {
        QObject::connect(text, &TextField::itemAdded, mark);
        QObject::connect(text, &TextField::itemsReplaced, mark);
      } else if (auto* caption = qobject_cast<CaptionField*>(field)) {
        QObject::connect(caption, &CaptionField::highlightedChanged, mark);
      } else if (auto* tabs = qobject_cast<TabsField*>(field)) {
        QObject::connect(tabs, &TabsField::selectableChanged, mark);
      }
    }
  }

  Form& form() { return form_; }

  // Back to the start state; the dependent-field rules may touch more fields on the way. Now
  // and then the whole form is compared with a new one, so a missed field cannot hide.
  void reset() {
    resetTouched();
    if (++resets_ % kFullCheckEvery == 0) requireStartState(form_);
  }

 private:
  static constexpr quint64 kFullCheckEvery = 1 << 16;

  void resetTouched() {
    const std::vector<Field*> changed = std::move(touched_);
    touched_.clear();
    for (Field* field : changed) resetValue(field);
    std::vector<Field*> all = changed;
    all.insert(all.end(), touched_.begin(), touched_.end());
    for (Field* field : all) field->setEnabled(field->row().startEnabled);
    for (Field* field : all) marked_[field] = false;
    for (Field* field : touched_) marked_[field] = false;
    touched_.clear();
  }

  void touched(Field* field) {
    bool& marked = marked_[field];
    if (marked) return;
    marked = true;
    touched_.push_back(field);
  }

  Form form_;
  std::vector<Field*> touched_;
  QHash<Field*, bool> marked_;
  quint64 resets_ = 0;
};

}  // namespace trakon6::fuzzing
