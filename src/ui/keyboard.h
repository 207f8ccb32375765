#pragma once
// The window's keyboard conventions: shortcuts for the main buttons, named in their tooltips;
// Enter presses a focused button as Space does; Tab goes through the controls frame by frame.

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace trakon6 {

// A main button's shortcut, and what its tooltip says the button does.
struct ButtonShortcut {
  QString button;  // control name
  QKeySequence keys;
  QString does;
};

// Load file (on both tabs), Save to file, Read Config, Write Config and Exit. A button takes its
// shortcut only while it can be clicked: shown on the current tab and enabled.
const QList<ButtonShortcut>& buttonShortcuts();

// The tooltip of a main button: the hover hint, when the control has one, then what it does and
// its shortcut.
QString shortcutToolTip(const ButtonShortcut& shortcut);

// Gives the main buttons below `root` their shortcuts and tooltips, and lets Enter press any
// push button that has the focus.
void addButtonKeys(QWidget* root);

// The controls that take the focus by Tab below `page`, in the order Tab should go: the controls
// inside each frame of `frames` (object names, in this order), then the rest of the page; within
// each group row by row, left to right. Controls placed on the page but shown inside a frame
// belong to the frame.
QList<QWidget*> tabOrder(QWidget* page, const QStringList& frames);

// Tab goes from each widget to the next.
void chainForTab(const QList<QWidget*>& widgets);

// Tab leaves the multi-line displays below `root` instead of staying in them.
void letTabLeaveDisplays(QWidget* root);

}  // namespace trakon6
