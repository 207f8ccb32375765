/*
 * Names a field for status texts: the row's own title first, else its quoted caption, prefixed for
 * the GPRS tab.
 */
#include "form/field_titles.h"

#include "form/field.h"

namespace trakon6 {

QString fieldTitle(const Field& field) {
  if (!field.row().title.isEmpty()) return field.row().title;
  if (field.caption().isEmpty()) return QString();
  const QString quoted = u'"' + field.caption() + u'"';
  if (field.row().tab == Tab::GprsSetup) return QStringLiteral("the GPRS ") + quoted;
  return quoted;
}

}  // namespace trakon6
