#include "form/field_titles.h"

#include "form/field.h"
#include "form/field_table.h"

namespace trakon6 {

namespace {

QString quoted(const QString& caption) {
  return u'"' + caption + u'"';
}

QString captionOf(const char* control) {
  for (const FieldRow& row : fieldTable())
    if (row.name == QLatin1StringView(control)) return row.caption;
  return QString();
}

}  // namespace

QString fieldTitle(const Field& field) {
  const QString& name = field.name();
  if (name == u"Combo9") return QStringLiteral("the SSID of ") + quoted(captionOf("Combo1"));
  if (name == u"Combo11") return QStringLiteral("the SSID of ") + quoted(captionOf("Combo10"));
  if (name == u"Combo13") return QStringLiteral("the SSID of ") + quoted(captionOf("Combo12"));
  if (name == u"Text2") return QStringLiteral("the ") + quoted(captionOf("Check6")) + " position";
  if (name == u"Combo14") return QStringLiteral("the MIC-E status");
  if (name == u"Combo16") return quoted(field.row().frame);
  if (field.caption().isEmpty()) return QString();
  if (field.row().tab == Tab::GprsSetup)
    return QStringLiteral("the GPRS ") + quoted(field.caption());
  return quoted(field.caption());
}

}  // namespace trakon6
