#pragma once
// The fields that Write Config carries to the tracker and Read Config gives back, for tests of
// the round trip over the wire.

#include <QStringList>

#include "../config/form_expectations.h"

namespace trakon6::testing {

inline const QStringList kWireFields = {
    "Text1",   "Combo5",  "Combo2",  "Text4",   "Combo7",  "Check1",  "Option2", "Combo3",
    "Text10",  "Text6",   "Text7",   "Check2",  "Combo8",  "Check5",  "Check4",  "Combo6",
    "Combo4",  "Check6",  "Text2",   "Text3",   "Check3",  "Text8",   "Text9",   "Text11",
    "Text12",  "Text13",  "Text14",  "Text15",  "Check7",  "Check8",  "Slider2", "Slider1",
    "Option1", "Check9",  "Combo1",  "Combo9",  "Combo10", "Combo11", "Combo12", "Combo13",
    "Combo14", "Check10", "Check11", "Check12", "Slider3", "Check15", "Check13", "Text16",
    "Check14", "Text17",  "Check16", "Combo16"};

// The values and enabled states of the wire fields.
inline FormSnapshot wireSnapshot(const Form& form) {
  const FormSnapshot all = snapshot(form);
  FormSnapshot some;
  for (const QString& name : kWireFields) some.insert(name, all.value(name));
  return some;
}

// Load Default, then changes to every kind of field, as a user would make them before a write.
// Each path in use keeps its SSID; the empty Path3 has none.
// clang-format off
inline const QStringList kEditedFactorySet = {
    "Text1=DL1AB", "Combo5=12", "Combo2=480ms", "Text6=NEXT EXIT 5", "Text7=Hello 73",
    "Text10=45", "Check2=1", "Combo8=WIDE1+WIDE2", "Check4=1", "Combo6=-45", "Combo4=45",
    "Check6=1", "Text2=!5130.00N/00010.00W-PHG2360", "Combo1=WIDE2", "Combo9=2",
    "Combo12=Non", "Combo13=", "Option1=1", "Check9=1", "Slider2=3", "Slider3=5",
    "Combo14=Emergency", "Check13=1", "Text16=25", "Combo16=30", "Check16=1"};
// clang-format on

}  // namespace trakon6::testing
