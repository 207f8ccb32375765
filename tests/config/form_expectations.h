#pragma once
// Test helpers: compare fields of a Form with short written expectations, and whole forms
// with each other.

#include <QMap>
#include <QPair>
#include <QStringList>
#include <QVariant>

#include "form/form.h"

namespace trakon6::testing {

// Expectations are "Name=value" (the value as Field::value() gives it, as text), "+Name"
// (enabled) or "-Name" (disabled). Returns the mismatches, one per line; empty when all hold.
inline QString mismatches(const Form& form, const QStringList& expectations) {
  QStringList found;
  for (const QString& expectation : expectations) {
    const bool enabledTest = expectation.startsWith(u'+') || expectation.startsWith(u'-');
    const qsizetype equals = expectation.indexOf(u'=');
    const QString name = enabledTest ? expectation.mid(1) : expectation.left(equals);
    const Field* field = form.find(name);
    if (!field) {
      found << QStringLiteral("no field %1").arg(name);
    } else if (enabledTest) {
      const bool wanted = expectation.startsWith(u'+');
      if (field->isEnabled() != wanted)
        found << QStringLiteral("%1 is %2").arg(name, wanted ? "disabled" : "enabled");
    } else {
      const QString wanted = expectation.mid(equals + 1);
      const QString actual = field->value().toString();
      if (actual != wanted)
        found << QStringLiteral("%1 is \"%2\", not \"%3\"").arg(name, actual, wanted);
    }
  }
  return found.join(u'\n');
}

// Sets fields through their setters from "Name=value" assignments: the text of text boxes and
// lists, the state of check boxes, the value of sliders, the selected index of option groups.
// Returns the assignments that could not be made.
inline QString assign(Form& form, const QStringList& assignments) {
  QStringList refused;
  for (const QString& assignment : assignments) {
    const qsizetype equals = assignment.indexOf(u'=');
    const QString value = assignment.mid(equals + 1);
    Field* field = form.find(assignment.left(equals));
    bool done = false;
    if (auto* text = qobject_cast<TextField*>(field))
      done = text->setText(value);
    else if (auto* list = qobject_cast<FixedListField*>(field))
      done = list->setText(value);
    else if (auto* box = qobject_cast<CheckField*>(field))
      done = box->setState(value.toInt());
    else if (auto* slider = qobject_cast<SliderField*>(field))
      done = slider->setSliderValue(value.toInt());
    else if (auto* group = qobject_cast<OptionGroupField*>(field))
      done = group->setSelected(value.toInt(), true);
    if (!done) refused << assignment;
  }
  return refused.join(u'\n');
}

// Every field's value and enabled state.
using FormSnapshot = QMap<QString, QPair<QVariant, bool>>;

inline FormSnapshot snapshot(const Form& form) {
  FormSnapshot all;
  for (const Field* field : form.fields())
    all.insert(field->name(), {field->value(), field->isEnabled()});
  return all;
}

enum Compare { ValuesAndEnabled, Values };

// The fields whose value (or enabled state) differ, one per line.
inline QString differences(const FormSnapshot& a, const FormSnapshot& b,
                           Compare compare = ValuesAndEnabled) {
  QStringList found;
  for (auto it = a.cbegin(); it != a.cend(); ++it) {
    const auto other = b.value(it.key());
    if (it.value().first != other.first)
      found << QStringLiteral("%1: \"%2\" against \"%3\"")
                   .arg(it.key(), it.value().first.toString(), other.first.toString());
    if (compare == ValuesAndEnabled && it.value().second != other.second)
      found << QStringLiteral("%1: enabled %2 against %3")
                   .arg(it.key())
                   .arg(it.value().second)
                   .arg(other.second);
  }
  return found.join(u'\n');
}

}  // namespace trakon6::testing
