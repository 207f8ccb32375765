#pragma once
// "Load Default" (Command0): fills the "RF RADIO" tab with the tracker's factory settings and
// enables both tracker buttons.

namespace trakon6 {

class Form;

// Sets every value through the field's setter, in an order that matters: each value runs the
// field's change reactions, and the explicit enable and disable steps follow the reactions
// they override.
void loadDefault(Form& form);

}  // namespace trakon6
