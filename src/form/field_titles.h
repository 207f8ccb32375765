#pragma once
// How status texts name a field: by its caption as the window shows it, quoted.

#include <QString>

namespace trakon6 {

class Field;

// The title its row gives the field (the SSID of "Path1", the "Virtual GPS" position, the MIC-E
// status, "Backlight" for the list that only has "Sec" beside it), otherwise the caption in
// quotes ("Callsign"); a field of the "GPRS SETUP" tab is "the GPRS" field (the GPRS
// "Callsign"). Empty for a display or label without a caption.
QString fieldTitle(const Field& field);

}  // namespace trakon6
