#pragma once
// "Load Default" (Command0): fills the "RF RADIO" tab with the tracker's factory settings and
// enables both tracker buttons.

#include "config/configuration_lines.h"

namespace trakon6 {

class Form;

// Sets every value the rows give the factory set through the field's setter, line by line: each
// value runs the field's change reactions, and a piece's enabled state follows its value, so it
// overrides what the reactions did. `lines` are the tracker's unless a test gives others.
void loadDefault(Form& form, ConfigurationLines lines = configurationLines());

}  // namespace trakon6
