#include "form/hover_hints.h"

#include <QHash>

#include "form/form.h"

namespace trakon6 {

namespace {

// Shown exactly as written: double blanks and trailing blanks belong to the texts.
const QHash<QString, QString>& hintTexts() {
  static const QHash<QString, QString> texts = [] {
    const QString every = QStringLiteral(
        "(01-99) Once every time Tx. For example 10  :if tx 10 time  then transmit telemetry ");
    const QString timeslot = QStringLiteral(
        "00-60    For example, if you set timeslot 12, it will transmit at 12 seconds transmit of "
        "every minute");
    return QHash<QString, QString>{
        {"Text8", "Low speed : 1-999 km/h  default 10"},
        {"Text9", "Slow rate: 1-9999 s  default 300"},
        {"Text11", "Hight speed : 1-999 km/h  default 60"},
        {"Text12", "Fast rate : 1-999 s  default 60"},
        {"Text13", "Turn slope : 1-999   default 240"},
        {"Text14", "Turn angle : 1-999   default 28"},
        {"Text15", "Turn time : 1-999 s  default 5"},
        {"Text3",
         "TX/RX Freq  :XXX.XXXX  Example :144.6400(136.0000-174.0000MHz)  step:6.25KHz or 5KHz"},
        {"Text16", every},
        {"Label38", every},
        {"Text17", timeslot},
        {"Label39", timeslot},
        {"Check13", "Telemetry  0:Disable  1:Enble"},
        {"Check14", "Timeslotting  0:Disable  1:Enble"},
        {"Check15",
         "Blue LED 0:if GPS positioning then blue LED off, 1:if GPS positioning then blue LED on"},
        {"Check16",
         "Software DCD: 0:  Blue led  display squelch  1: Blue led  display  Software DCD "},
        {"Check5",
         "manual  mode  Auto save power--Pelvar will power off  when last  trans over 90 minute"},
        {"Slider1", "Rx Volume 1-9   (Default 8)"},
        {"Slider2", "Tx Volume 1-6   (Default 6)"},
        {"Slider3", "Squelch 0-8 (0 = Disabled, default 1)"},
    };
  }();
  return texts;
}

}  // namespace

QString hoverHint(const QString& controlName) {
  return hintTexts().value(controlName);
}

void pointerMovedOver(Form& form, Field& field) {
  if (!field.isEnabled()) return;
  if (&field == &form.Label20) {
    form.Label20.setHighlighted(true);
    return;
  }
  const QString hint = hoverHint(field.name());
  if (!hint.isEmpty()) form.Label19.setText(hint);
}

void pointerLeft(Form& form, Field& field) {
  if (&field == &form.Label20) form.Label20.setHighlighted(false);
}

}  // namespace trakon6
