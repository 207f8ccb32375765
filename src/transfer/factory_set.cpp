#include "transfer/factory_set.h"

#include "config/catalogue.h"
#include "form/form.h"

namespace trakon6 {

void loadDefault(Form& f) {
  f.Text1.setText(QStringLiteral("NOCALL"));
  f.Combo5.setText(QStringLiteral("9"));

  f.Combo1.setText(QStringLiteral("WIDE1"));
  f.Combo9.setText(QStringLiteral("1"));
  f.Combo10.setText(QStringLiteral("WIDE2"));
  f.Combo11.setText(QStringLiteral("1"));
  f.Combo12.setText(QStringLiteral("WIDE3"));
  f.Combo13.setText(QStringLiteral("1"));

  f.Combo14.setText(QStringLiteral("Off Duty"));
  f.Combo16.setText(QStringLiteral("ON"));
  f.Combo7.setText(QStringLiteral("/"));
  f.Text4.setText(QStringLiteral(">"));
  f.Combo2.setText(QStringLiteral("300ms"));

  f.Check1.setState(CheckField::Ticked);
  f.Text6.setText(QStringLiteral("Trakon6"));
  f.Text7.setText(QStringLiteral("144.640MHz"));

  // The digipeater starts off; its alias is kept but cannot be edited.
  f.Check2.setState(CheckField::Clear);
  f.Combo8.setText(QStringLiteral("WIDE1"));
  f.Combo8.setEnabled(false);

  f.Combo3.setText(QStringLiteral("Manual+Auto"));
  f.Text10.setText(QStringLiteral("0030"));
  f.Option2.setSelected(0, true);  // "KISS Out"

  f.Check4.setState(CheckField::Clear);
  f.Combo6.setText(QStringLiteral("0"));
  f.Combo4.setText(QStringLiteral("0"));
  f.Check5.setState(CheckField::Clear);

  f.Text8.setText(QStringLiteral("10"));
  f.Text9.setText(QStringLiteral("300"));
  f.Text11.setText(QStringLiteral("60"));
  f.Text12.setText(QStringLiteral("10"));
  f.Text13.setText(QStringLiteral("240"));
  f.Text14.setText(QStringLiteral("28"));
  f.Text15.setText(QStringLiteral("5"));

  f.Check7.setState(CheckField::Clear);
  f.Check8.setState(CheckField::Clear);
  f.Option1.setSelected(kOneWattOption, true);

  constexpr int kTxVolume = 6;
  constexpr int kRxVolume = 8;
  constexpr int kSquelch = 1;
  f.Slider2.setSliderValue(kTxVolume);
  f.Slider1.setSliderValue(kRxVolume);
  f.Slider3.setSliderValue(kSquelch);

  f.Check9.setState(CheckField::Clear);
  f.Check10.setState(CheckField::Ticked);
  f.Check11.setState(CheckField::Ticked);
  f.Check12.setState(CheckField::Ticked);
  f.Check13.setState(CheckField::Clear);
  f.Check16.setState(CheckField::Clear);

  // Telemetry and time slots keep their values but start locked.
  f.Text16.setText(QStringLiteral("10"));
  f.Text16.setEnabled(false);
  f.Check14.setEnabled(false);
  f.Text17.setText(QStringLiteral("01"));

  f.Check15.setState(CheckField::Ticked);
  f.Check6.setState(CheckField::Clear);
  f.Text2.setText(kDefaultVirtualPosition);
  f.Text2.setEnabled(false);

  f.Label19.setText(QStringLiteral("Default Load Successed"));
  f.Command1.setEnabled(true);
  f.Command2.setEnabled(true);

  f.Text3.setText(QStringLiteral("144.6400"));
  f.Check3.setState(CheckField::Ticked);
}

}  // namespace trakon6
