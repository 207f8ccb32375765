#pragma once
// The main window's controls as a model, every one reachable by its control name. Built from
// the field table in its start-up state; the dependent-field rules are live from construction,
// so they run for the interpreter, files and defaults exactly as for the user's edits.

#include <QAnyStringView>
#include <memory>
#include <vector>

#include "form/dependent_rules.h"
#include "form/field.h"

namespace trakon6 {

class Form {
 public:
  Form();
  ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Every field in table order.
  const std::vector<Field*>& fields() const { return fields_; }
  // The field of that control name, or nullptr.
  Field* find(QAnyStringView name) const;

 private:
  std::vector<std::unique_ptr<Field>> owned_;
  std::vector<Field*> fields_;

  template <typename Kind>
  Kind& get(const char* name);

 public:
  TabsField& SSTab1;   // tabs "RF RADIO" and "GPRS SETUP"
  TextField& TxtDisp;  // traffic display, right of the designed client area

  // Tab "RF RADIO", frame "Main"
  TextField& Text1;         // "Callsign"
  TextField& Combo5;        // "SSID"
  TextField& Combo1;        // "Path1"
  TextField& Combo9;        // "-" SSID of path 1
  TextField& Combo10;       // "Path2"
  TextField& Combo11;       // "-" SSID of path 2
  TextField& Combo12;       // "Path3"
  TextField& Combo13;       // "-" SSID of path 3
  TextField& Text4;         // "Overlay"
  FixedListField& Combo7;   // "Symbol"
  CheckField& Check1;       // "MIC-E"
  FixedListField& Combo14;  // MIC-E status, below "MIC-E"
  FixedListField& Combo2;   // "PTT Delay ms"

  // Frame "Decode Output"
  OptionGroupField& Option2;  // "KISS Out", "Waypoint", "UI Out"

  // Frame "TX setup"
  OptionGroupField& Option1;  // "1W", "0.5W"
  CheckField& Check5;         // "Auto Power off"
  CheckField& Check7;         // "Hight altitude"
  CheckField& Check8;         // "Busy Wait free"
  CheckField& Check9;         // "Tx serial UI out"
  CheckField& Check15;        // "Blue LED "
  CheckField& Check3;         // "Beep"
  CheckField& Check10;        // "Volt"
  CheckField& Check11;        // "Temp"
  CheckField& Check12;        // "TF/X"

  // Frame "CHINA Only"
  CheckField& Check4;  // "Map Offset"
  TextField& Combo6;   // "Lon"
  TextField& Combo4;   // "Lat"

  // Frame "Text"
  TextField& Text7;  // "Comment Text"
  TextField& Text6;  // "Status Text"

  // Frame "Digipeater"
  CheckField& Check2;      // "Digi Enable"
  FixedListField& Combo8;  // "ALIAS"

  // Frame "FREQ Tx/RX CTCSS"
  CaptionField& Label2;   // "Tx/Rx"
  TextField& Text3;       // Tx/Rx frequency in MHz
  CaptionField& Label1;   // "MHz"
  CaptionField& Label21;  // "CTCSS"
  TextField& Text5;       // CTCSS
  CheckField& Check16;    // "DCD"
  CaptionField& Label37;  // "Sque"
  SliderField& Slider3;   // squelch

  // Frame "Trans"
  TextField& Combo3;      // "Trans Mode"
  TextField& Text10;      // "Delay Time(s)"
  CheckField& Check13;    // "Telemetry"
  CaptionField& Label38;  // "Every"
  TextField& Text16;      // "Every"
  CheckField& Check14;    // "Enable slot"
  CaptionField& Label39;  // "Timeslot/m"
  TextField& Text17;      // "Timeslot/m"
  CheckField& Check6;     // "Virtual GPS"
  TextField& Text2;       // virtual GPS position text

  // Frame "Smart beaconing"
  TextField& Text8;   // "Low speed"
  TextField& Text9;   // "Slow rate"
  TextField& Text14;  // "Turn angle"
  TextField& Text11;  // "Hight speed"
  TextField& Text12;  // "Fast rate"
  TextField& Text13;  // "Turn slope"
  TextField& Text15;  // "Turn time"

  // Frame "Backlight"
  FixedListField& Combo16;  // backlight time, "Sec"

  // Frame "Volume"
  SliderField& Slider2;   // "Tx" volume
  CaptionField& Label31;  // "Rx"
  SliderField& Slider1;   // "Rx" volume

  // Frame "Config" and its frame "VER"
  TextField& CmbCommPort;  // serial port
  CaptionField& Command1;  // "Read Config" ("Stop" while a read runs)
  CaptionField& Command2;  // "Write Config"
  CaptionField& Command0;  // "Load Default"
  CaptionField& Command4;  // "Load file"
  CaptionField& Command5;  // "Save to file"
  CaptionField& Label29;   // "Config Ver 20150214"
  CaptionField& Label17;   // firmware version, "Trakon6 Ver" until a version line arrives

  CaptionField& Label19;   // status label in the frame "DISPLAY"
  CaptionField& Label20;   // title label " Trakon6 APRS Tracker"
  CaptionField& Command3;  // "Exit"

  // Tab "GPRS SETUP"
  TextField& Text27;       // "Callsign"
  TextField& Combo17;      // "SSID"
  TextField& Text25;       // "Pass"
  TextField& Combo15;      // "Server:"
  TextField& Text20;       // "PORT"
  CaptionField& Command8;  // "Load file"
  CaptionField& Command6;  // "Read"
  CaptionField& Command7;  // "Save and Write"
  TextField& Text24;       // GPRS display

 private:
  DependentFieldRules rules_;
};

}  // namespace trakon6
