#include "ui/accessibility.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>

#include "form/form.h"
#include "form/hover_hints.h"
#include "ui/translation.h"

namespace trakon6 {

namespace {

constexpr const char* kContext = "Accessibility";

struct NamedControl {
  const char* control;
  const char* name;
};

// Controls whose caption alone does not say what they are, or which have none.
constexpr NamedControl kNames[] = {
    {"Combo5", QT_TRANSLATE_NOOP("Accessibility", "SSID of the callsign")},
    {"Combo9", QT_TRANSLATE_NOOP("Accessibility", "SSID of Path1")},
    {"Combo11", QT_TRANSLATE_NOOP("Accessibility", "SSID of Path2")},
    {"Combo13", QT_TRANSLATE_NOOP("Accessibility", "SSID of Path3")},
    {"Combo14", QT_TRANSLATE_NOOP("Accessibility", "MIC-E status")},
    {"Combo6", QT_TRANSLATE_NOOP("Accessibility", "Map offset Lon")},
    {"Combo4", QT_TRANSLATE_NOOP("Accessibility", "Map offset Lat")},
    {"Text3", QT_TRANSLATE_NOOP("Accessibility", "Tx/Rx frequency, MHz")},
    {"Slider3", QT_TRANSLATE_NOOP("Accessibility", "Squelch")},
    {"Text16", QT_TRANSLATE_NOOP("Accessibility", "Telemetry every")},
    {"Text2", QT_TRANSLATE_NOOP("Accessibility", "Virtual GPS position")},
    {"Combo16", QT_TRANSLATE_NOOP("Accessibility", "Backlight, seconds")},
    {"Slider2", QT_TRANSLATE_NOOP("Accessibility", "Tx volume")},
    {"Slider1", QT_TRANSLATE_NOOP("Accessibility", "Rx volume")},
    {"CmbCommPort", QT_TRANSLATE_NOOP("Accessibility", "Serial port")},
    {"TxtDisp", QT_TRANSLATE_NOOP("Accessibility", "Traffic display")},
    {"Text27", QT_TRANSLATE_NOOP("Accessibility", "GPRS Callsign")},
    {"Combo17", QT_TRANSLATE_NOOP("Accessibility", "GPRS SSID")},
    {"Text25", QT_TRANSLATE_NOOP("Accessibility", "APRS-IS passcode")},
    {"Combo15", QT_TRANSLATE_NOOP("Accessibility", "APRS-IS server")},
    {"Text20", QT_TRANSLATE_NOOP("Accessibility", "APRS-IS port")},
    {"Text24", QT_TRANSLATE_NOOP("Accessibility", "GPRS display")},
    {"readProgress", QT_TRANSLATE_NOOP("Accessibility", "Progress")},
    {"SSTab1", QT_TRANSLATE_NOOP("Accessibility", "Tabs")},
};

// Each label and the control it names.
constexpr NamedControl kBuddies[] = {
    {"labelCallsign", "Text1"},    {"labelSsidDash", "Combo5"},   {"labelSsid", "Combo5"},
    {"labelPath1", "Combo1"},      {"labelPath1Dash", "Combo9"},  {"labelPath2", "Combo10"},
    {"labelPath2Dash", "Combo11"}, {"labelPath3", "Combo12"},     {"labelPath3Dash", "Combo13"},
    {"labelOverlay", "Text4"},     {"labelSymbol", "Combo7"},     {"labelPttDelay", "Combo2"},
    {"labelLon", "Combo6"},        {"labelLat", "Combo4"},        {"labelCommentText", "Text7"},
    {"labelStatusText", "Text6"},  {"labelAlias", "Combo8"},      {"Label2", "Text3"},
    {"Label1", "Text3"},           {"Label21", "Text5"},          {"Label37", "Slider3"},
    {"labelTransMode", "Combo3"},  {"labelDelayTime", "Text10"},  {"Label38", "Text16"},
    {"Label39", "Text17"},         {"labelLowSpeed", "Text8"},    {"labelSlowRate", "Text9"},
    {"labelTurnAngle", "Text14"},  {"labelHightSpeed", "Text11"}, {"labelFastRate", "Text12"},
    {"labelTurnSlope", "Text13"},  {"labelTurnTime", "Text15"},   {"labelSec", "Combo16"},
    {"labelTx", "Slider2"},        {"Label31", "Slider1"},        {"labelGprsCallsign", "Text27"},
    {"labelGprsDash", "Combo17"},  {"labelGprsSsid", "Combo17"},  {"labelPass", "Text25"},
    {"labelServer", "Combo15"},    {"labelPort", "Text20"},
};

QString tableName(const QString& control) {
  for (const NamedControl& entry : kNames)
    if (control == QLatin1String(entry.control))
      return QCoreApplication::translate(kContext, entry.name);
  return QString();
}

// The widgets of a field: one, or an option group's buttons (name_index).
QList<QWidget*> widgetsOf(QWidget* window, const QString& name) {
  if (auto* widget = window->findChild<QWidget*>(name)) return {widget};
  QList<QWidget*> buttons;
  for (int i = 0;; ++i) {
    auto* button = window->findChild<QWidget*>(name + u'_' + QString::number(i));
    if (!button) return buttons;
    buttons << button;
  }
}

// Controls the user works with; labels and frames take no focus.
bool isControl(const QWidget* widget) {
  return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget) ||
         qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSlider*>(widget);
}

}  // namespace

QString accessibleNameOf(const Field& field) {
  const QString named = tableName(field.name());
  if (!named.isEmpty()) return named;
  switch (field.kind()) {
    case FieldKind::Button:
    case FieldKind::Check:
    case FieldKind::OptionGroup:
    case FieldKind::Label:
    case FieldKind::Tabs:
      return QString();  // their own text is their name, and follows it ("Read Config", "Stop")
    default:
      // The caption shown beside the control, in the window's language.
      // A translation may break a long caption into lines; the name is one line.
      return QCoreApplication::translate("MainWindow", field.caption().toUtf8().constData())
          .simplified();
  }
}

void makeAccessible(QWidget* window, Form& form) {
  for (Field* field : form.fields()) {
    const QString name = accessibleNameOf(*field);
    QString hint = hoverHint(field->name());
    if (!hint.isEmpty()) hint = shownText(hint).trimmed();
    for (QWidget* widget : widgetsOf(window, field->name())) {
      if (!name.isEmpty()) widget->setAccessibleName(name);
      // The text part of an editable list is an object of its own to assistive technology.
      if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
        combo->lineEdit()->setAccessibleName(name);
      if (!hint.isEmpty()) widget->setAccessibleDescription(hint);
    }
  }
  // Qt itself tells assistive technology of a new status text (the label's name) and of the
  // progress bar's moves (its value), once each; the bar needs a name to be told apart.
  if (auto* progress = window->findChild<QProgressBar*>(QStringLiteral("readProgress")))
    progress->setAccessibleName(tableName(QStringLiteral("readProgress")));

  for (const NamedControl& entry : kBuddies) {
    auto* label = window->findChild<QLabel*>(QLatin1String(entry.control));
    auto* buddy = window->findChild<QWidget*>(QLatin1String(entry.name));
    if (label && buddy) label->setBuddy(buddy);
  }

  // Every control can be reached with Tab, and shows where the focus is (the style draws the
  // focus frame only for widgets that accept focus). The displays decide for themselves: the
  // traffic display takes the focus only while it is in view.
  for (Field* field : form.fields()) {
    if (field->row().display) continue;
    for (QWidget* widget : widgetsOf(window, field->name())) {
      if (isControl(widget) && !(widget->focusPolicy() & Qt::TabFocus))
        widget->setFocusPolicy(Qt::StrongFocus);
    }
  }
}

}  // namespace trakon6
