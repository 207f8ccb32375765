#pragma once
// The fields of the main window as a model: one object per control, named by its control name.
//
// Each kind holds its value the way the control does. A setter returns false when the control
// would refuse the value (a fixed list given a text that is no item, a slider given a value
// outside its range) and leaves the field as it was. `changed` is emitted only when the value
// really changes, so reactions run the same for the user's edits and for values set by the
// program (interpreter, files, defaults).

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "form/field_row.h"

namespace trakon6 {

class Field : public QObject {
  Q_OBJECT
 public:
  explicit Field(const FieldRow& row);

  const QString& name() const { return row_.name; }
  FieldKind kind() const { return row_.kind; }
  const FieldRow& row() const { return row_; }
  // The field's own caption, or the label beside it.
  const QString& caption() const { return row_.caption; }

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Held: another conversation with the tracker holds the port, so this control must not start
  // one. Separate from the enabled state, which stays what the program's own steps made it: a
  // held button ignores clicks and a held tab control keeps its tab, and the window shows them
  // dimmed until they are let go.
  bool isHeld() const { return held_; }
  void setHeld(bool held);
  // Enabled and not held: what the window offers the user.
  bool isOffered() const { return enabled_ && !held_; }

  // The value as the command-line twin and the tests see it: the text of text boxes, lists and
  // captions, the state 0/1/2 of check boxes, the value of sliders, the selected index (or -1)
  // of option groups and tabs.
  virtual QVariant value() const = 0;

 signals:
  void changed();
  void enabledChanged(bool enabled);
  void heldChanged(bool held);

 private:
  const FieldRow& row_;
  bool enabled_;
  bool held_ = false;
};

// Text box or editable list. A typed-length limit applies to typing only: text set by the
// program is never cut. Fields that trim drop leading and trailing blanks on every change; the
// GPRS display is emptied on a change that makes it longer than its size.
class TextField : public Field {
  Q_OBJECT
 public:
  explicit TextField(const FieldRow& row);

  const QString& text() const { return text_; }
  // Always accepted; returns true. A text other than the one shown is a change: the change
  // reaction (trimming, emptying) runs, then `changed` comes, also when the reaction gives the
  // old text back (a blank added to a trimmed field).
  bool setText(const QString& text);
  // An entry picked from the list: its text is set, then `picked` comes, also when the list
  // showed that entry already.
  void pick(const QString& item);
  // Adds text at the end, as a display collects what arrives. Costs the added text's length;
  // `appended` comes before `changed` when the text only grew by `more`.
  void append(const QString& more);

  int typedLimit() const { return row().typedLimit; }
  KeyFilter keyFilter() const { return row().keyFilter; }

  // List items (editable lists); most are fixed by the table, the port list grows at start-up
  // and follows the ports the system has.
  const QStringList& items() const { return items_; }
  // Adds an item at the end, with a tooltip that describes it (for example a port's device).
  void addItem(const QString& item, const QString& toolTip = QString());
  // Replaces all items and their tooltips (one per item); the text stays as it is.
  void setItems(const QStringList& items, const QStringList& toolTips);
  QString itemToolTip(int index) const { return toolTips_.value(index); }

  QVariant value() const override { return text_; }

 signals:
  void itemAdded(int index);
  void picked();
  void appended(const QString& more);
  void itemsReplaced();

 private:
  void applyChangeReaction();

  QString text_;
  QStringList items_;
  QStringList toolTips_;
};

// Drop-down list whose text can only be one of its items.
class FixedListField : public Field {
  Q_OBJECT
 public:
  explicit FixedListField(const FieldRow& row);

  const QString& text() const { return text_; }
  // Refuses (returns false, keeps the selection) a text that is no item.
  bool setText(const QString& text);
  // Shows no entry again, as a list does at start-up before anything has been chosen.
  void clearSelection();
  const QStringList& items() const { return row().items; }

  QVariant value() const override { return text_; }

 private:
  QString text_;
};

// Check box: 0 clear, 1 ticked, 2 grayed (shown ticked but dimmed).
class CheckField : public Field {
  Q_OBJECT
 public:
  enum State { Clear = 0, Ticked = 1, Grayed = 2 };
  explicit CheckField(const FieldRow& row);

  int state() const { return state_; }
  bool isTicked() const { return state_ == Ticked; }
  // Refuses a state other than 0, 1 or 2.
  bool setState(int state);

  QVariant value() const override { return state_; }

 private:
  int state_ = Clear;
};

// Option buttons sharing one name, told apart by index; at most one is selected.
class OptionGroupField : public Field {
  Q_OBJECT
 public:
  explicit OptionGroupField(const FieldRow& row);

  int count() const { return row().items.size(); }
  const QString& buttonCaption(int index) const { return row().items.at(index); }
  int selectedIndex() const { return selected_; }
  bool isSelected(int index) const { return selected_ == index; }
  // Selecting a button clears the others; clearing a button that is selected leaves none.
  bool setSelected(int index, bool selected);

  QVariant value() const override { return selected_; }

 private:
  int selected_ = -1;
};

// Slider with a fixed range; a value outside it is refused, not clamped.
class SliderField : public Field {
  Q_OBJECT
 public:
  explicit SliderField(const FieldRow& row);

  int minimum() const { return row().minimum; }
  int maximum() const { return row().maximum; }
  int sliderValue() const { return value_; }
  // Refuses a value outside minimum..maximum.
  bool setSliderValue(int value);

  QVariant value() const override { return value_; }

 private:
  int value_;
};

// Label or button: a caption that the program may change. A label can also take the hover look
// (blue and underlined) that the title label shows under the pointer. A button's click reaches
// the operation behind it through `clicked`, whether the window or a test pressed it.
class CaptionField : public Field {
  Q_OBJECT
 public:
  explicit CaptionField(const FieldRow& row);

  const QString& text() const { return text_; }
  void setText(const QString& text);
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool highlighted);
  // Presses the button; a disabled or held button does not react.
  void click();

  QVariant value() const override { return text_; }

 signals:
  void highlightedChanged(bool highlighted);
  void clicked();

 private:
  QString text_;
  bool highlighted_ = false;
};

// The tab control: which tab is shown, and which tabs can be selected.
class TabsField : public Field {
  Q_OBJECT
 public:
  explicit TabsField(const FieldRow& row);

  int count() const { return row().items.size(); }
  int currentIndex() const { return current_; }
  // Refuses a tab that does not exist or cannot be selected now, and any other tab while held.
  bool setCurrentIndex(int index);
  bool isTabSelectable(int index) const { return selectable_.value(index, false); }
  void setTabSelectable(int index, bool selectable);

  QVariant value() const override { return current_; }

 signals:
  void selectableChanged(int index, bool selectable);

 private:
  int current_ = 0;
  QList<bool> selectable_;
};

}  // namespace trakon6
