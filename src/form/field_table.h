#pragma once
// The table of every control of the window: kind, name, frame, caption, limits, items and
// start state. The Form, the start-up state and the widget binding all read it.

#include <vector>

#include "form/field_row.h"

namespace trakon6 {

// In the order of the window's inventory; list items in the order they are filled at start-up.
const std::vector<FieldRow>& fieldTable();

}  // namespace trakon6
