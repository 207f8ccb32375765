#pragma once
// The window's controls that are no setting of the tracker, bound to the operations: the
// "Verify" box beside Write Config (remembered for the user), the "Test" button of the "GPRS
// SETUP" tab, and the marks of the fields that differ from what the tracker holds.

class QWidget;

namespace trakon6 {

class Operations;
class UserSettings;

// Binds the controls below `window`; `settings` (may be null) keeps the Verify box's state
// between runs. `operations` and `settings` must outlive the window.
void bindExtraControls(QWidget* window, Operations& operations, UserSettings* settings);

}  // namespace trakon6
