/*
 * Builds one field object per row of the field table, owns them in table order beside a list of
 * plain pointers to them, and binds each named reference member to its field by control name.
 * Members are initialised in declaration order, so owned_ and fields_ exist before any lookup, and
 * rules_ is made last, once every reference is bound. A missing or mistyped row stops the program
 * during construction.
 */
#include "form/form.h"

#include <type_traits>

#include "form/field_table.h"

namespace trakon6 {

namespace {

// Text and EditableList rows share TextField, and Label and Button rows share CaptionField; the
// final return is reached only for a kind outside the listed enumerators.
std::unique_ptr<Field> makeField(const FieldRow& row) {
  switch (row.kind) {
    case FieldKind::Text:
    case FieldKind::EditableList:
      return std::make_unique<TextField>(row);
    case FieldKind::FixedList:
      return std::make_unique<FixedListField>(row);
    case FieldKind::Check:
      return std::make_unique<CheckField>(row);
    case FieldKind::OptionGroup:
      return std::make_unique<OptionGroupField>(row);
    case FieldKind::Slider:
      return std::make_unique<SliderField>(row);
    case FieldKind::Label:
    case FieldKind::Button:
      return std::make_unique<CaptionField>(row);
    case FieldKind::Tabs:
      return std::make_unique<TabsField>(row);
  }
  return nullptr;
}

// One field per table row, in the table's order, which fields() and find() keep.
std::vector<std::unique_ptr<Field>> makeFields() {
  std::vector<std::unique_ptr<Field>> fields;
  for (const FieldRow& row : fieldTable()) fields.push_back(makeField(row));
  return fields;
}

// A non-owning view of the same objects in the same order, valid while owned_ holds them.
std::vector<Field*> pointersTo(const std::vector<std::unique_ptr<Field>>& owned) {
  std::vector<Field*> fields;
  for (const auto& field : owned) fields.push_back(field.get());
  return fields;
}

}  // namespace

// Looks the name up and casts it to the member's type; a null result, from an absent name or a row
// of another kind, ends the program through qFatal, so no reference is ever bound to nothing.
template <typename Kind>
Kind& Form::get(const char* name) {
  auto* field = dynamic_cast<Kind*>(find(QLatin1StringView(name)));
  if (!field) qFatal("field table: %s is missing or of another kind", name);
  return *field;
}

// Binds a member to the field of the same control name.
#define TRAKON6_FIELD(name) name(get<std::remove_reference_t<decltype(name)>>(#name))

// C++ initialises in the member order of form.h, not in this list's order; a reference member
// declared before owned_ and fields_ would search an empty list.
Form::Form()
    : owned_(makeFields()),
      fields_(pointersTo(owned_)),
      TRAKON6_FIELD(SSTab1),
      TRAKON6_FIELD(TxtDisp),
      TRAKON6_FIELD(Text1),
      TRAKON6_FIELD(Combo5),
      TRAKON6_FIELD(Combo1),
      TRAKON6_FIELD(Combo9),
      TRAKON6_FIELD(Combo10),
      TRAKON6_FIELD(Combo11),
      TRAKON6_FIELD(Combo12),
      TRAKON6_FIELD(Combo13),
      TRAKON6_FIELD(Text4),
      TRAKON6_FIELD(Combo7),
      TRAKON6_FIELD(Check1),
      TRAKON6_FIELD(Combo14),
      TRAKON6_FIELD(Combo2),
      TRAKON6_FIELD(Option2),
      TRAKON6_FIELD(Option1),
      TRAKON6_FIELD(Check5),
      TRAKON6_FIELD(Check7),
      TRAKON6_FIELD(Check8),
      TRAKON6_FIELD(Check9),
      TRAKON6_FIELD(Check15),
      TRAKON6_FIELD(Check3),
      TRAKON6_FIELD(Check10),
      TRAKON6_FIELD(Check11),
      TRAKON6_FIELD(Check12),
      TRAKON6_FIELD(Check4),
      TRAKON6_FIELD(Combo6),
      TRAKON6_FIELD(Combo4),
      TRAKON6_FIELD(Text7),
      TRAKON6_FIELD(Text6),
      TRAKON6_FIELD(Check2),
      TRAKON6_FIELD(Combo8),
      TRAKON6_FIELD(Label2),
      TRAKON6_FIELD(Text3),
      TRAKON6_FIELD(Label1),
      TRAKON6_FIELD(Label21),
      TRAKON6_FIELD(Text5),
      TRAKON6_FIELD(Check16),
      TRAKON6_FIELD(Label37),
      TRAKON6_FIELD(Slider3),
      TRAKON6_FIELD(Combo3),
      TRAKON6_FIELD(Text10),
      TRAKON6_FIELD(Check13),
      TRAKON6_FIELD(Label38),
      TRAKON6_FIELD(Text16),
      TRAKON6_FIELD(Check14),
      TRAKON6_FIELD(Label39),
      TRAKON6_FIELD(Text17),
      TRAKON6_FIELD(Check6),
      TRAKON6_FIELD(Text2),
      TRAKON6_FIELD(Text8),
      TRAKON6_FIELD(Text9),
      TRAKON6_FIELD(Text14),
      TRAKON6_FIELD(Text11),
      TRAKON6_FIELD(Text12),
      TRAKON6_FIELD(Text13),
      TRAKON6_FIELD(Text15),
      TRAKON6_FIELD(Combo16),
      TRAKON6_FIELD(Slider2),
      TRAKON6_FIELD(Label31),
      TRAKON6_FIELD(Slider1),
      TRAKON6_FIELD(CmbCommPort),
      TRAKON6_FIELD(Command1),
      TRAKON6_FIELD(Command2),
      TRAKON6_FIELD(Command0),
      TRAKON6_FIELD(Command4),
      TRAKON6_FIELD(Command5),
      TRAKON6_FIELD(Label29),
      TRAKON6_FIELD(Label17),
      TRAKON6_FIELD(Label19),
      TRAKON6_FIELD(Label20),
      TRAKON6_FIELD(Command3),
      TRAKON6_FIELD(Text27),
      TRAKON6_FIELD(Combo17),
      TRAKON6_FIELD(Text25),
      TRAKON6_FIELD(Combo15),
      TRAKON6_FIELD(Text20),
      TRAKON6_FIELD(Command8),
      TRAKON6_FIELD(Command6),
      TRAKON6_FIELD(Command7),
      TRAKON6_FIELD(Text24),
      rules_(*this) {}

#undef TRAKON6_FIELD

// Members go in reverse declaration order: rules_ first, then the pointer list, then the owned
// fields.
Form::~Form() = default;

// A linear scan in table order with a case-sensitive comparison; the first match wins, and an
// unknown name gives nullptr.
Field* Form::find(QAnyStringView name) const {
  for (Field* field : fields_)
    if (QAnyStringView::equal(field->name(), name)) return field;
  return nullptr;
}

}  // namespace trakon6
