#pragma once
// What Write Config carries to the tracker, setting by setting: for every field the lines carry,
// its value as the tracker receives it. Two forms that give the same values write the same
// configuration, so differences that no line can show vanish here: the zeros that lead a
// number, a path not in use shown as "Non" or left empty, the position of a switched-off
// virtual GPS. These values tell what a write will change, and whether a read gives back what
// a write sent.

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "config/configuration_lines.h"

namespace trakon6 {

class Form;

struct CarriedValue {
  QString field;                 // the control name
  std::optional<QString> value;  // nothing when the write sends nothing for it
  // A box the tracker's firmware does not offer: the read grays it, and the write leaves its
  // piece out.
  bool grayed = false;
  bool operator==(const CarriedValue&) const = default;
};

// One value per field the lines carry, in the order of the write.
using CarriedValues = QList<CarriedValue>;

CarriedValues carriedValues(const Form& form, ConfigurationLines lines = configurationLines());

// The control names of the fields whose value in `now` is not the one in `before`.
QStringList changedFields(const CarriedValues& before, const CarriedValues& now);

// The control names of the settings that a read (`read`) does not give back as a write sent them
// (`written`). A setting the write did not send is not looked at, nor a box the read grays.
QStringList fieldsNotGivenBack(const CarriedValues& written, const CarriedValues& read);

}  // namespace trakon6
