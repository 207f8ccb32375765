/*
 * Turns a "CONTROL=VALUE" text into a change made the way the user would make it. findControl
 * resolves a control name, then a caption. applyUserEdit refuses labels, buttons, tabs, displays
 * and disabled fields, then passes the value to the setter for the field's kind. A refusal returns
 * a message naming the control, built by named() from fieldTitle, and a success returns nothing.
 */
#include "form/user_edit.h"

#include "form/field_titles.h"
#include "form/form.h"
#include "form/text_rules.h"

namespace trakon6 {

namespace {

// "Text10 ("Delay Time(s)")": the control and how the window names it.
QString named(const Field& field) {
  const QString title = fieldTitle(field);
  // A label or display without a caption is named by its control name alone.
  if (title.isEmpty()) return field.name();
  return QStringLiteral("%1 (%2)").arg(field.name(), title);
}

std::optional<int> wholeNumberIn(const QString& text, int lowest, int highest) {
  bool isNumber = false;
  const int number = text.toInt(&isNumber);
  // The round trip through QString::number refuses spellings such as "01" or "+1" that convert to
  // an accepted number.
  if (!isNumber || number < lowest || number > highest || text != QString::number(number))
    return std::nullopt;
  return number;
}

// Typing enters printable characters, each through the key filter, up to the typed limit. An
// entry of a list is picked, which passes no key filter.
std::optional<QString> typeInto(TextField& field, const QString& value) {
  // Only an exact, case-sensitive entry counts as picked, and it bypasses the key filter and the
  // typed limit.
  if (field.kind() == FieldKind::EditableList && field.items().contains(value)) {
    field.pick(value);
    return std::nullopt;
  }
  QString entered;
  for (const QChar c : value) {
    // Any non-printable character refuses the whole value before anything is set.
    if (!c.isPrint())
      return named(field) + QStringLiteral(
                                " cannot be given a line break or another control "
                                "character by typing");
    const QChar kept = field.keyFilter() ? field.keyFilter()(c) : c;
    // A dropped character refuses the whole value instead of being left out, so the field stays
    // unchanged.
    if (kept.isNull())
      return named(field) + QStringLiteral(" does not take the character \"%1\"").arg(c);
    entered += kept;
  }
  // Blanks typed at the ends of a trimming field vanish as they are typed.
  const QString kept = field.row().trimsBlanks ? trimBlanks(entered) : entered;
  // The limit is measured on the trimmed text, so with a limit of 3, "  ABC  " passes on a
  // trimming field; a limit of 0 means none.
  if (field.typedLimit() > 0 && kept.size() > field.typedLimit())
    return named(field) + QStringLiteral(" takes at most %1 characters").arg(field.typedLimit());
  field.setText(entered);
  return std::nullopt;
}

}  // namespace

std::optional<UserEdit> parseUserEdit(const QString& assignment) {
  const qsizetype equals = assignment.indexOf(u'=');
  // indexOf gives -1 without a "=" and 0 for a leading "=", and both are refused. "a=b=c" gives
  // control "a" and value "b=c", and "Text7=" gives an empty value.
  if (equals <= 0) return std::nullopt;
  return UserEdit{assignment.left(equals), assignment.mid(equals + 1)};
}

QString captionForNaming(const Field& field) {
  // A GPRS-tab "Callsign" becomes "GPRS Callsign" and so no longer collides with the RF tab's
  // "Callsign".
  if (field.caption().isEmpty() || field.row().tab != Tab::GprsSetup) return field.caption();
  return QStringLiteral("GPRS ") + field.caption();
}

ControlLookup findControl(Form& form, const QString& name) {
  for (Field* field : form.fields())
    if (field->name().compare(name, Qt::CaseInsensitive) == 0) return {field, QString(), {}};
  QList<Field*> captioned;
  for (Field* field : form.fields()) {
    const QString caption = captionForNaming(*field);
    if (!caption.isEmpty() && caption.compare(name, Qt::CaseInsensitive) == 0) captioned << field;
  }
  // Only a caption that exactly one control has resolves; none or several give a problem, and
  // several also fill sharing.
  if (captioned.size() == 1) return {captioned.front(), QString(), {}};
  if (captioned.isEmpty())
    return {nullptr, QStringLiteral("there is no control named \"%1\"").arg(name), {}};
  QStringList names;
  for (const Field* field : captioned) names << field->name();
  return {nullptr,
          QStringLiteral("\"%1\" is the caption of several controls: name one of %2")
              .arg(name, names.join(QStringLiteral(", "))),
          names};
}

std::optional<QString> applyUserEdit(Form& form, const UserEdit& edit) {
  const ControlLookup lookup = findControl(form, edit.control);
  if (!lookup.field) return lookup.problem;
  Field* field = lookup.field;
  const QString& value = edit.value;
  // Kinds without a user value are refused before the display and enabled checks, so their message
  // says so rather than "disabled".
  switch (field->kind()) {
    case FieldKind::Label:
    case FieldKind::Button:
    case FieldKind::Tabs:
      return named(*field) + QStringLiteral(" holds no value the user sets");
    default:
      break;
  }
  if (field->row().display)
    return named(*field) + QStringLiteral(" is a display the user only reads");
  if (!field->isEnabled()) return named(*field) + QStringLiteral(" is disabled");

  switch (field->kind()) {
    case FieldKind::Text:
    case FieldKind::EditableList:
      // kind() picks the concrete class the same way makeField built it, where Text and
      // EditableList both became TextField.
      return typeInto(static_cast<TextField&>(*field), value);
    case FieldKind::FixedList: {
      auto& list = static_cast<FixedListField&>(*field);
      // setText reports false for a value that is not an entry, and the message then lists every
      // entry.
      if (!list.setText(value))
        return named(list) + QStringLiteral(" has no entry \"%1\"; its entries are %2")
                                 .arg(value, list.items().join(QStringLiteral(", ")));
      return std::nullopt;
    }
    case FieldKind::Check: {
      // Only states from Clear to Ticked are accepted; the message gives them as 0 and 1.
      const auto state = wholeNumberIn(value, CheckField::Clear, CheckField::Ticked);
      if (!state) return named(*field) + QStringLiteral(" takes 0 (clear) or 1 (ticked)");
      static_cast<CheckField&>(*field).setState(*state);
      return std::nullopt;
    }
    case FieldKind::OptionGroup: {
      auto& group = static_cast<OptionGroupField&>(*field);
      // With three options the accepted range is 0 to 2; a group with no options accepts nothing.
      const auto index = wholeNumberIn(value, 0, group.count() - 1);
      if (!index) {
        QStringList options;
        for (int i = 0; i < group.count(); ++i)
          options << QStringLiteral("%1 %2").arg(i).arg(group.buttonCaption(i));
        return named(group) + QStringLiteral(" takes the index of an option: ") +
               options.join(QStringLiteral(", "));
      }
      group.setSelected(*index, true);
      return std::nullopt;
    }
    case FieldKind::Slider: {
      auto& slider = static_cast<SliderField&>(*field);
      // Both ends of the slider's range are accepted.
      const auto position = wholeNumberIn(value, slider.minimum(), slider.maximum());
      if (!position)
        return named(slider) + QStringLiteral(" takes a value from %1 to %2")
                                   .arg(slider.minimum())
                                   .arg(slider.maximum());
      slider.setSliderValue(*position);
      return std::nullopt;
    }
    // Reached for any kind the cases above do not list.
    default:
      return named(*field) + QStringLiteral(" holds no value the user sets");
  }
}

}  // namespace trakon6
