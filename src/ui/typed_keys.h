#pragma once
// Applies a text field's key filter to the keys the user types into its line edit. Pasted and
// dropped text does not pass through it, and neither do Backspace, Delete, Enter and the cursor
// keys, which carry no printable text.

#include <QObject>

#include "form/field_row.h"

class QLineEdit;
class QWidget;

namespace trakon6 {

class TypedKeys : public QObject {
  Q_OBJECT
 public:
  // Typed keys reaching `widget` go through `filter`; what the filter changes is entered into
  // `target` (the widget itself, or the line edit of an editable list). Owned by `widget`.
  TypedKeys(KeyFilter filter, QLineEdit* target, QWidget* widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  KeyFilter filter_;
  QLineEdit* target_;
};

}  // namespace trakon6
