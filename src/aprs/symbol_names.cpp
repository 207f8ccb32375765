/*
 * Names APRS symbols from two "|"-separated lists, one per table, indexed by how far the code lies
 * from the first symbol code. An overlay character takes the alternate list's name and appends the
 * overlay. isNamedSymbol is built on symbolName, so an empty or reserved name means the pair is no
 * named symbol.
 */
#include "aprs/symbol_names.h"

#include <QStringList>

namespace trakon6::aprs {

namespace {

// This text must match the reserved entries of both lists exactly, because symbolName and
// isNamedSymbol compare against it.
const QString kReserved = QStringLiteral("(reserved)");

// One name per code, "!" first.
const QStringList& primaryNames() {
  // The list is built once, on the first call. Its position in the list is the index, so it must
  // keep one entry per code in code order; a lost "|" would shift every later name. value() gives
  // an empty text past the end of the list.
  static const QStringList names =
      QStringLiteral(
          "Police, sheriff|(reserved)|Digipeater|Phone|DX cluster|HF gateway|Small aircraft|"
          "Mobile satellite station|Wheelchair (handicapped)|Snowmobile|Red Cross|Boy Scouts|"
          "House QTH (VHF)|X|Red dot|Numbered circle 0|Numbered circle 1|Numbered circle 2|"
          "Numbered circle 3|Numbered circle 4|Numbered circle 5|Numbered circle 6|"
          "Numbered circle 7|Numbered circle 8|Numbered circle 9|Fire|Campground (portable "
          "operation)|Motorcycle|Railroad engine|Car|Server for files|Hurricane future prediction "
          "(dot)|Aid station|BBS or PBBS|Canoe|(reserved)|Eyeball (eye catcher)|Farm vehicle "
          "(tractor)|Grid square (6 characters)|Hotel (blue bed)|TCP/IP station|(reserved)|School|"
          "PC user|MacAPRS|NTS station|Balloon|Police|(reserved)|Recreational vehicle|Space "
          "shuttle|SSTV|Bus|ATV|National Weather Service site|Helicopter|Yacht (sail boat)|WinAPRS|"
          "Person (jogger)|Triangle (DF station)|Post office|Large aircraft|Weather station|Dish "
          "antenna|Ambulance|Bicycle|Incident command post|Fire department|Horse (equestrian)|Fire "
          "truck|Glider|Hospital|IOTA (islands on the air)|Jeep|Truck|Laptop|Mic-E repeater|Node|"
          "Emergency operations centre|Rover (dog)|Grid square (shown above 128 m)|Repeater|Ship "
          "(power boat)|Truck stop|Truck (18-wheeler)|Van|Water station|X-APRS (Unix)|Yagi at "
          "QTH|(reserved)|(reserved)|TNC stream switch|(reserved)|TNC stream switch")
          .split(u'|');
  return names;
}

const QStringList& alternateNames() {
  // Also read for overlays, whose names then lose their "(with overlay)" marker.
  static const QStringList names =
      QStringLiteral(
          "Emergency (with overlay)|(reserved)|Digipeater (with overlay)|Bank or ATM|Power "
          "plant|Gateway (with overlay)|Crash site|Cloudy|MEO (Earth observation)|Snow|Church|Girl "
          "Scouts|House (HF)|Ambiguous position (question mark)|Waypoint destination|Circle (with "
          "overlay)|(reserved)|(reserved)|(reserved)|(reserved)|(reserved)|(reserved)|(reserved)|"
          "(reserved)|Gas station|Hail|Park, picnic area|Weather advisory (gale flag)|(reserved)|"
          "Car (with overlay)|Information kiosk|Hurricane, tropical storm|Box (with overlay)|"
          "Blowing snow|Coast Guard|Drizzle|Smoke|Freezing rain|Snow shower|Haze|Rain shower|"
          "Lightning|Kenwood|Lighthouse|(reserved)|Navigation buoy|Rocket|Parking|Earthquake|"
          "Restaurant|Satellite, PACsat|Thunderstorm|Sunny|VORTAC navigation aid|Weather service "
          "site (with overlay)|Pharmacy|(reserved)|(reserved)|Wall cloud|(reserved)|(reserved)|"
          "Aircraft (with overlay)|Weather station with digipeater (with overlay)|Rain|ARES, RACES "
          "and others (with overlay)|Blowing dust or sand|Civil defence (with overlay)|DX spot|"
          "Sleet|Funnel cloud|Gale flags|Ham store|Indoor short range digipeater (with overlay)|"
          "Work zone (steam shovel)|Special vehicle (SUV)|Area symbols|Value signpost|Triangle "
          "(with overlay)|Small circle|Partly cloudy|(reserved)|Restrooms|Ship or boat (with "
          "overlay)|Tornado|Truck (with overlay)|Van (with overlay)|Flooding|(reserved)|Skywarn|"
          "Shelter (with overlay)|Fog|TNC stream switch|(reserved)|TNC stream switch")
          .split(u'|');
  return names;
}

bool isOverlay(QChar c) {
  // Only ASCII digits and capital letters count; lowercase letters and other characters give no
  // table.
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z');
}

}  // namespace

QString symbolName(QChar table, QChar code) {
  if (code.unicode() < kFirstSymbolCode || code.unicode() > kLastSymbolCode) return {};
  // For example, "!" gives index 0, and ">" (code 62) gives 29, which is "Car" in the primary
  // list.
  const qsizetype index = code.unicode() - kFirstSymbolCode;
  if (table == kPrimaryTable) return primaryNames().value(index);
  if (table == kAlternateTable) return alternateNames().value(index);
  if (isOverlay(table)) {
    QString name = alternateNames().value(index);
    // Reserved codes stay "(reserved)" without the overlay text, so isNamedSymbol still rejects
    // them.
    if (name == kReserved) return name;
    // For example, overlay "5" with code "#" (index 2, "Digipeater (with overlay)") gives
    // "Digipeater with overlay 5". A name without the marker, such as "Snow", just gets the
    // suffix.
    return name.remove(QStringLiteral(" (with overlay)")) + QStringLiteral(" with overlay ") +
           table;
  }
  return {};
}

bool isNamedSymbol(QChar table, QChar code) {
  const QString name = symbolName(table, code);
  return !name.isEmpty() && name != kReserved;
}

}  // namespace trakon6::aprs
