/*
 * Implements the field model's setters, and all of them work the same way. Each setter checks the
 * value as the control would, returns early without a signal when nothing changes, and otherwise
 * stores the value and emits changed or the kind's own signal. Every field reads its fixed
 * properties through a reference to its FieldRow, so the row must outlive the field. Text fields
 * run the row's change reaction (trim, empty, drop the oldest text) before emitting, so listeners
 * only ever see the final text. The FieldRow builders at the end each return a changed copy, which
 * lets a table row be written as one chain.
 */
#include "form/field.h"

#include "form/text_rules.h"

namespace trakon6 {

// Keeps a reference to the row, not a copy. Enabled starts as the row says; held starts off.
Field::Field(const FieldRow& row) : row_(row), enabled_(row.startEnabled) {}

void Field::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  emit enabledChanged(enabled);
}

void Field::setHeld(bool held) {
  if (held_ == held) return;
  held_ = held;
  emit heldChanged(held);
}

// One empty tooltip per starting item, so itemToolTip(i) lines up with items()[i]. For an index
// out of range it gives an empty string.
TextField::TextField(const FieldRow& row)
    : Field(row), text_(row.startText), items_(row.items), toolTips_(row.items.size()) {}

void TextField::addItem(const QString& item, const QString& toolTip) {
  items_.append(item);
  toolTips_.append(toolTip);
  emit itemAdded(items_.size() - 1);
}

void TextField::setItems(const QStringList& items, const QStringList& toolTips) {
  // Equal lists emit nothing. The text is left as it is, even when it is no longer one of the
  // items.
  if (items == items_ && toolTips == toolTips_) return;
  items_ = items;
  toolTips_ = toolTips;
  emit itemsReplaced();
}

bool TextField::setText(const QString& text) {
  // A text that differs from the shown one is a change even when the change reaction brings
  // the shown text back (a blank added to a trimmed field): the reactions run for it.
  if (text == text_) return true;
  text_ = text;
  applyChangeReaction();
  emit changed();
  return true;
}

void TextField::pick(const QString& item) {
  // setText may already have emitted changed. A listener on both signals, as the list rules are,
  // therefore runs twice when the pick changes the text and once when it does not.
  setText(item);
  emit picked();
}

void TextField::append(const QString& more) {
  // An empty piece changes nothing and emits no signal.
  if (more.isEmpty()) return;
  const qsizetype before = text_.size();
  text_ += more;
  applyChangeReaction();
  // appended comes only when the reaction left the new piece whole at the end. After a trim or a
  // cut the length differs, so listeners get only changed and must read the whole text again.
  if (text_.size() == before + more.size()) emit appended(more);
  emit changed();
}

void TextField::applyChangeReaction() {
  // The order is trim, then empty, then drop the oldest text. For example, the GPRS display
  // (emptiedPast 2000) becomes "" as soon as a piece takes it to 2001 characters.
  if (row().trimsBlanks) text_ = trimBlanks(text_);
  if (row().emptiedPast > 0 && text_.size() > row().emptiedPast) text_.clear();
  if (row().keptNewest > 0 && text_.size() > row().keptNewest) {
    // The oldest text goes a quarter of the size at a time, so that a long stream of appended
    // pieces costs their own length and not the display's for each; the cut goes after a line
    // end where there is one, so the display starts with a whole line.
    const qsizetype kept = row().keptNewest - row().keptNewest / 4;
    // Example with keptNewest 65536 and a text of 65540 characters: kept is 65536 - 16384 = 49152,
    // so the cut starts at 65540 - 49152 = 16388. It then moves past the first line end at or
    // after that point; if there is none, it stays at 16388.
    qsizetype cut = text_.size() - kept;
    const qsizetype lineEnd = text_.indexOf(u'\n', cut);
    if (lineEnd >= 0) cut = lineEnd + 1;
    text_.remove(0, cut);
  }
}

FixedListField::FixedListField(const FieldRow& row) : Field(row), text_(row.startText) {}

bool FixedListField::setText(const QString& text) {
  // Checked first, so that "" is refused also while nothing is selected: a reading that fails
  // on a list must fail whatever the list showed before.
  if (!items().contains(text)) return false;
  if (text == text_) return true;
  text_ = text;
  emit changed();
  return true;
}

void FixedListField::clearSelection() {
  if (text_.isEmpty()) return;
  text_.clear();
  emit changed();
}

CheckField::CheckField(const FieldRow& row) : Field(row) {}

bool CheckField::setState(int state) {
  if (state < Clear || state > Grayed) return false;
  if (state == state_) return true;
  state_ = state;
  emit changed();
  return true;
}

OptionGroupField::OptionGroupField(const FieldRow& row) : Field(row) {}

bool OptionGroupField::setSelected(int index, bool selected) {
  if (index < 0 || index >= count()) return false;
  // Example with button 2 selected: setSelected(1, false) keeps 2 and returns true, while
  // setSelected(2, false) leaves -1.
  const int next = selected ? index : (selected_ == index ? -1 : selected_);
  if (next == selected_) return true;
  selected_ = next;
  emit changed();
  return true;
}

// Starts at the range's minimum, so Slider2 (range 1..6) starts at 1.
SliderField::SliderField(const FieldRow& row) : Field(row), value_(row.minimum) {}

bool SliderField::setSliderValue(int value) {
  if (value < minimum() || value > maximum()) return false;
  if (value == value_) return true;
  value_ = value;
  emit changed();
  return true;
}

CaptionField::CaptionField(const FieldRow& row) : Field(row), text_(row.startText) {}

void CaptionField::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  emit changed();
}

void CaptionField::setHighlighted(bool highlighted) {
  if (highlighted == highlighted_) return;
  highlighted_ = highlighted;
  emit highlightedChanged(highlighted);
}

void CaptionField::click() {
  if (isOffered()) emit clicked();
}

// Every tab starts selectable.
TabsField::TabsField(const FieldRow& row) : Field(row), selectable_(row.items.size(), true) {}

bool TabsField::setCurrentIndex(int index) {
  if (index < 0 || index >= count()) return false;
  // Asking for the tab already shown succeeds even while held or not selectable.
  if (index != current_ && (!isTabSelectable(index) || isHeld())) return false;
  if (index == current_) return true;
  current_ = index;
  emit changed();
  return true;
}

void TabsField::setTabSelectable(int index, bool selectable) {
  // An index out of range is ignored without a signal.
  if (index < 0 || index >= count() || selectable_[index] == selectable) return;
  selectable_[index] = selectable;
  emit selectableChanged(index, selectable);
}

FieldRow FieldRow::limit(int characters) const {
  // Each builder copies the row, sets one property and returns the copy; the row it is called on
  // stays as it was.
  FieldRow s = *this;
  s.typedLimit = characters;
  return s;
}

FieldRow FieldRow::withItems(QStringList list) const {
  FieldRow s = *this;
  s.items = std::move(list);
  return s;
}

FieldRow FieldRow::range(int min, int max) const {
  FieldRow s = *this;
  s.minimum = min;
  s.maximum = max;
  return s;
}

FieldRow FieldRow::startingAs(QString text) const {
  FieldRow s = *this;
  s.startText = std::move(text);
  return s;
}

FieldRow FieldRow::disabled() const {
  FieldRow s = *this;
  s.startEnabled = false;
  return s;
}

FieldRow FieldRow::keys(KeyFilter filter) const {
  FieldRow s = *this;
  s.keyFilter = filter;
  return s;
}

FieldRow FieldRow::trimmed() const {
  FieldRow s = *this;
  s.trimsBlanks = true;
  return s;
}

// Zero, the default, means the text is never emptied.
FieldRow FieldRow::emptiedWhenLongerThan(int characters) const {
  FieldRow s = *this;
  s.emptiedPast = characters;
  return s;
}

FieldRow FieldRow::keepingNewest(int characters) const {
  FieldRow s = *this;
  s.keptNewest = characters;
  return s;
}

FieldRow FieldRow::displayOnly() const {
  FieldRow s = *this;
  s.display = true;
  return s;
}

FieldRow FieldRow::hinted(QString text) const {
  FieldRow s = *this;
  s.hint = std::move(text);
  return s;
}

FieldRow FieldRow::titled(QString text) const {
  FieldRow s = *this;
  s.title = std::move(text);
  return s;
}

FieldRow FieldRow::masked() const {
  FieldRow s = *this;
  s.secret = true;
  return s;
}

}  // namespace trakon6
