/*
 * Applies the factory row values to all lines, then reports success in Label19 and enables
 * Command1 and Command2.
 */
#include "transfer/factory_set.h"

#include "config/line_pieces.h"
#include "form/form.h"

namespace trakon6 {

void loadDefault(Form& form, ConfigurationLines lines) {
  setRowValues(form, lines, RowValues::Factory);
  form.Label19.setText(QStringLiteral("Default Load Successed"));
  form.Command1.setEnabled(true);
  form.Command2.setEnabled(true);
}

}  // namespace trakon6
