/*
 * Looks up a control's hint in the field table and shows it in the status label on hover, while
 * the title label highlights instead.
 */
#include "form/hover_hints.h"

#include "form/field_table.h"
#include "form/form.h"

namespace trakon6 {

QString hoverHint(const QString& controlName) {
  for (const FieldRow& row : fieldTable())
    if (row.name == controlName) return row.hint;
  return QString();
}

void pointerMovedOver(Form& form, Field& field) {
  // A disabled title label is not highlighted either.
  if (!field.isEnabled()) return;
  if (&field == &form.Label20) {
    form.Label20.setHighlighted(true);
    return;
  }
  const QString hint = hoverHint(field.name());
  // A control without a hint leaves the previous status text in place.
  if (!hint.isEmpty()) form.Label19.setText(hint);
}

void pointerLeft(Form& form, Field& field) {
  if (&field == &form.Label20) form.Label20.setHighlighted(false);
}

}  // namespace trakon6
