#include "ui/binders.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTextCursor>

#include "form/form.h"
#include "form/typing.h"
#include "ui/pointer_watch.h"
#include "ui/translation.h"
#include "ui/typed_keys.h"

namespace trakon6 {

namespace {

// Status texts and received lines end their lines with CR LF (sometimes a lone CR or LF); the
// widgets break lines at LF only.
QString withLineBreaks(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

// The line edit's text changed, and not by the binder: the user typed, pasted, dropped, cut or
// undid something, or the line edit emptied itself (a masked box does that on the first key).
// The field gets the edit with the typed limit applied; if the field's reaction (or the limit)
// made its text differ from what the line edit shows, the line edit shows the field's text.
void takeUserEdit(TextField& field, QLineEdit* edit, bool& updating) {
  if (updating) return;
  const QString typed = edit->text();
  if (typed == field.text()) return;
  const TypedText kept =
      limitTypedEdit(field.text(), typed, edit->cursorPosition(), field.typedLimit());
  QScopedValueRollback guard(updating, true);
  field.setText(kept.text);
  if (edit->text() == field.text()) return;
  edit->setText(field.text());
  edit->setCursorPosition(int(caretAfterReaction(kept.text, kept.caret, field.text())));
}

// Text from the program replaces what the line edit shows, uncut (setText would only cut at
// maxLength, which the binders never set). The caret goes to the start, so a text longer than
// the box shows its beginning.
void showText(const TextField& field, QLineEdit* edit) {
  if (edit->text() == field.text()) return;
  edit->setText(field.text());
  edit->setCursorPosition(0);
}

Qt::CheckState checkStateOf(int state) {
  switch (state) {
    case CheckField::Ticked:
      return Qt::Checked;
    case CheckField::Grayed:
      return Qt::PartiallyChecked;
    default:
      return Qt::Unchecked;
  }
}

template <typename Widget>
Widget* widgetNamed(QWidget* root, const QString& name) {
  if (root->objectName() == name) return qobject_cast<Widget*>(root);
  return root->findChild<Widget*>(name);
}

// Binds one field to its widget; returns the widgets bound, none when they are missing.
QList<QWidget*> bindField(Field& field, QWidget* root) {
  const QString& name = field.name();
  switch (field.kind()) {
    case FieldKind::Text: {
      auto& text = static_cast<TextField&>(field);
      if (auto* display = widgetNamed<QPlainTextEdit>(root, name)) {
        new DisplayBinder(text, display);
        return {display};
      }
      if (auto* edit = widgetNamed<QLineEdit>(root, name)) {
        new TextBinder(text, edit);
        return {edit};
      }
      return {};
    }
    case FieldKind::EditableList: {
      auto* combo = widgetNamed<QComboBox>(root, name);
      if (!combo || !combo->isEditable()) return {};
      new EditableListBinder(static_cast<TextField&>(field), combo);
      return {combo};
    }
    case FieldKind::FixedList: {
      auto* combo = widgetNamed<QComboBox>(root, name);
      if (!combo || combo->isEditable()) return {};
      new FixedListBinder(static_cast<FixedListField&>(field), combo);
      return {combo};
    }
    case FieldKind::Check: {
      auto* box = widgetNamed<QCheckBox>(root, name);
      if (!box) return {};
      new CheckBinder(static_cast<CheckField&>(field), box);
      return {box};
    }
    case FieldKind::OptionGroup: {
      auto& group = static_cast<OptionGroupField&>(field);
      QList<QRadioButton*> buttons;
      for (int i = 0; i < group.count(); ++i) {
        auto* button = widgetNamed<QRadioButton>(root, name + u'_' + QString::number(i));
        if (!button) return {};
        buttons << button;
      }
      new OptionGroupBinder(group, buttons);
      return {buttons.cbegin(), buttons.cend()};
    }
    case FieldKind::Slider: {
      auto* slider = widgetNamed<QSlider>(root, name);
      if (!slider) return {};
      new SliderBinder(static_cast<SliderField&>(field), slider);
      return {slider};
    }
    case FieldKind::Label: {
      auto* label = widgetNamed<QLabel>(root, name);
      if (!label) return {};
      new LabelBinder(static_cast<CaptionField&>(field), label);
      return {label};
    }
    case FieldKind::Button: {
      auto* button = widgetNamed<QAbstractButton>(root, name);
      if (!button) return {};
      new ButtonBinder(static_cast<CaptionField&>(field), button);
      return {button};
    }
    case FieldKind::Tabs: {
      auto* tabs = widgetNamed<QTabWidget>(root, name);
      if (!tabs) return {};
      new TabsBinder(static_cast<TabsField&>(field), tabs);
      return {tabs};
    }
  }
  return {};
}

}  // namespace

QStringList bindAll(Form& form, QWidget* root) {
  QStringList missing;
  for (Field* field : form.fields()) {
    const QList<QWidget*> widgets = bindField(*field, root);
    if (widgets.isEmpty()) {
      missing << field->name();
      continue;
    }
    bindEnabled(*field, widgets);
    // The tab control holds every other widget: watching it would report them all as the tabs.
    if (field->kind() == FieldKind::Tabs) continue;
    for (QWidget* widget : widgets) new PointerWatch(form, *field, widget);
  }
  return missing;
}

void bindEnabled(Field& field, const QList<QWidget*>& widgets) {
  for (QWidget* widget : widgets) {
    // The tab control stays usable while held: only its other tabs are dimmed (TabsBinder).
    const bool tabs = field.kind() == FieldKind::Tabs;
    const auto show = [&field, widget, tabs] {
      widget->setEnabled(tabs ? field.isEnabled() : field.isOffered());
    };
    show();
    QObject::connect(&field, &Field::enabledChanged, widget, show);
    QObject::connect(&field, &Field::heldChanged, widget, show);
  }
}

TextBinder::TextBinder(TextField& field, QLineEdit* edit)
    : QObject(edit), field_(field), edit_(edit) {
  // The typed limit is applied in takeUserEdit: maxLength would also cut the program's text.
  edit->setMaxLength(32767);
  if (field.row().secret) edit->setEchoMode(QLineEdit::PasswordEchoOnEdit);
  if (field.keyFilter()) new TypedKeys(field.keyFilter(), edit, edit);
  show();
  // textChanged rather than textEdited: a masked box empties itself on the first typed key
  // without reporting an edit, and the field must still follow what the box shows.
  connect(edit, &QLineEdit::textChanged, this, &TextBinder::widgetChanged);
  connect(&field, &Field::changed, this, &TextBinder::show);
}

void TextBinder::show() {
  if (updating_) return;
  QScopedValueRollback guard(updating_, true);
  showText(field_, edit_);
}

void TextBinder::widgetChanged() {
  takeUserEdit(field_, edit_, updating_);
}

EditableListBinder::EditableListBinder(TextField& field, QComboBox* combo)
    : QObject(combo), field_(field), combo_(combo) {
  // The list's text is the user's own: no inline completion, no items added on Enter.
  combo->setCompleter(nullptr);
  combo->setInsertPolicy(QComboBox::NoInsert);
  QLineEdit* edit = combo->lineEdit();
  edit->setMaxLength(32767);
  if (field.keyFilter()) {
    // Keys reach the line edit either directly or through the list, which forwards them.
    new TypedKeys(field.keyFilter(), edit, combo);
    new TypedKeys(field.keyFilter(), edit, edit);
  }
  {
    QScopedValueRollback guard(updating_, true);
    combo->clear();
    for (int i = 0; i < field.items().size(); ++i) appendItem(i);
  }
  show();
  connect(edit, &QLineEdit::textChanged, this, &EditableListBinder::widgetChanged);
  connect(combo, &QComboBox::textActivated, this, [this](const QString& item) {
    field_.pick(item);
    show();
  });
  connect(&field, &Field::changed, this, &EditableListBinder::show);
  connect(&field, &TextField::itemAdded, this, [this](int index) {
    {
      QScopedValueRollback guard(updating_, true);
      appendItem(index);
    }
    show();
  });
  connect(&field, &TextField::itemsReplaced, this, [this] {
    {
      // Emptying the list empties its line edit too; show() puts the field's text back.
      QScopedValueRollback guard(updating_, true);
      combo_->clear();
      for (int i = 0; i < field_.items().size(); ++i) appendItem(i);
    }
    show();
  });
}

void EditableListBinder::appendItem(int index) {
  combo_->addItem(field_.items().at(index));
  const QString tip = field_.itemToolTip(index);
  if (!tip.isEmpty()) combo_->setItemData(combo_->count() - 1, tip, Qt::ToolTipRole);
}

// The item with the field's text becomes current, so the drop-down opens at it; the line edit
// shows the field's text whether it is an item or not.
void EditableListBinder::show() {
  if (updating_) return;
  QScopedValueRollback guard(updating_, true);
  const int index = combo_->findText(field_.text());
  if (combo_->currentIndex() != index) combo_->setCurrentIndex(index);
  showText(field_, combo_->lineEdit());
}

void EditableListBinder::widgetChanged() {
  takeUserEdit(field_, combo_->lineEdit(), updating_);
}

DisplayBinder::DisplayBinder(TextField& field, QPlainTextEdit* display)
    : QObject(display), field_(field), display_(display) {
  display->setReadOnly(true);
  display->setUndoRedoEnabled(false);
  wholeTextChanged_ = true;
  show();
  connect(&field, &TextField::appended, this, &DisplayBinder::gather);
  connect(&field, &Field::changed, this, &DisplayBinder::replaceAll);
}

// Text that arrives is added at the end, at the cost of its own length.
void DisplayBinder::gather(const QString& more) {
  if (!wholeTextChanged_) gathered_ += more;
  appendGathered_ = true;
  scheduleShow();
}

void DisplayBinder::replaceAll() {
  if (appendGathered_) {
    appendGathered_ = false;  // the `changed` of an append: gathered already
    return;
  }
  wholeTextChanged_ = true;
  gathered_.clear();
  scheduleShow();
}

void DisplayBinder::scheduleShow() {
  if (showScheduled_) return;
  showScheduled_ = true;
  QMetaObject::invokeMethod(this, &DisplayBinder::show, Qt::QueuedConnection);
}

void DisplayBinder::show() {
  showScheduled_ = false;
  if (wholeTextChanged_) {
    display_->setPlainText(withLineBreaks(field_.text()));
    endsWithCarriageReturn_ = field_.text().endsWith(u'\r');
  } else if (!gathered_.isEmpty()) {
    QString piece = gathered_;
    // A CR LF split over two pieces is one line break: its CR already gave the break.
    if (endsWithCarriageReturn_ && piece.startsWith(u'\n')) piece.remove(0, 1);
    endsWithCarriageReturn_ = gathered_.endsWith(u'\r');
    QTextCursor end(display_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(withLineBreaks(piece));
  } else {
    return;
  }
  wholeTextChanged_ = false;
  gathered_.clear();
  keepNewestInView();
}

void DisplayBinder::keepNewestInView() {
  display_->moveCursor(QTextCursor::End);
  display_->ensureCursorVisible();
  display_->verticalScrollBar()->setValue(display_->verticalScrollBar()->maximum());
}

FixedListBinder::FixedListBinder(FixedListField& field, QComboBox* combo)
    : QObject(combo), field_(field), combo_(combo) {
  combo->clear();
  combo->addItems(field.items());
  show();
  // `activated` comes from the user only (mouse, keys, wheel); the field may refuse, and the
  // list then goes back to the field's item.
  connect(combo, &QComboBox::activated, this, [this](int index) {
    field_.setText(combo_->itemText(index));
    show();
  });
  connect(&field, &Field::changed, this, &FixedListBinder::show);
}

void FixedListBinder::show() {
  const int index = field_.text().isEmpty() ? -1 : combo_->findText(field_.text());
  if (combo_->currentIndex() != index) combo_->setCurrentIndex(index);
}

CheckBinder::CheckBinder(CheckField& field, QCheckBox* box)
    : QObject(box), field_(field), box_(box) {
  show();
  // `clicked` comes after the box has moved on by itself (through grayed, once it is tristate);
  // the user's click only ticks a clear box and clears a ticked or grayed one.
  connect(box, &QAbstractButton::clicked, this, [this] {
    field_.setState(field_.state() == CheckField::Clear ? CheckField::Ticked : CheckField::Clear);
    show();
  });
  connect(&field, &Field::changed, this, &CheckBinder::show);
}

void CheckBinder::show() {
  box_->setTristate(field_.state() == CheckField::Grayed);
  box_->setCheckState(checkStateOf(field_.state()));
}

OptionGroupBinder::OptionGroupBinder(OptionGroupField& field, QList<QRadioButton*> buttons)
    : QObject(buttons.value(0)), field_(field), buttons_(std::move(buttons)) {
  show();
  for (int i = 0; i < buttons_.size(); ++i) {
    connect(buttons_[i], &QAbstractButton::clicked, this, [this, i] {
      field_.setSelected(i, true);
      show();
    });
  }
  connect(&field, &Field::changed, this, &OptionGroupBinder::show);
}

void OptionGroupBinder::show() {
  for (int i = 0; i < buttons_.size(); ++i) {
    QRadioButton* button = buttons_[i];
    const bool selected = field_.isSelected(i);
    if (button->isChecked() == selected) continue;
    if (selected) {
      button->setChecked(true);
    } else {
      // An auto-exclusive button cannot be cleared while it is the checked one of its frame.
      const bool exclusive = button->autoExclusive();
      button->setAutoExclusive(false);
      button->setChecked(false);
      button->setAutoExclusive(exclusive);
    }
  }
}

SliderBinder::SliderBinder(SliderField& field, QSlider* slider)
    : QObject(slider), field_(field), slider_(slider) {
  {
    QScopedValueRollback guard(updating_, true);
    slider->setRange(field.minimum(), field.maximum());
  }
  show();
  connect(slider, &QSlider::valueChanged, this, [this](int value) {
    if (updating_) return;
    field_.setSliderValue(value);
    show();
  });
  connect(&field, &Field::changed, this, &SliderBinder::show);
}

// The field refuses values outside its range, so the slider never has to clamp one.
void SliderBinder::show() {
  QScopedValueRollback guard(updating_, true);
  if (slider_->value() != field_.sliderValue()) slider_->setValue(field_.sliderValue());
}

LabelBinder::LabelBinder(CaptionField& field, QLabel* label)
    : QObject(label),
      field_(field),
      label_(label),
      normalPalette_(label->palette()),
      normalFont_(label->font()) {
  label->setTextFormat(Qt::PlainText);
  show();
  showHighlight();
  connect(&field, &Field::changed, this, &LabelBinder::show);
  connect(&field, &CaptionField::highlightedChanged, this, &LabelBinder::showHighlight);
}

void LabelBinder::show() {
  label_->setText(withLineBreaks(shownText(field_.text())));
}

void LabelBinder::showHighlight() {
  if (!field_.isHighlighted()) {
    label_->setPalette(normalPalette_);
    label_->setFont(normalFont_);
    return;
  }
  QPalette palette = normalPalette_;
  palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
  label_->setPalette(palette);
  QFont font = normalFont_;
  font.setUnderline(true);
  label_->setFont(font);
}

ButtonBinder::ButtonBinder(CaptionField& field, QAbstractButton* button)
    : QObject(button), field_(field), button_(button) {
  show();
  connect(button, &QAbstractButton::clicked, this, [this] { field_.click(); });
  connect(&field, &Field::changed, this, &ButtonBinder::show);
}

void ButtonBinder::show() {
  // QAbstractButton::setText replaces the button's shortcut with the caption's mnemonic (none
  // here), so every caption the program gives ("Stop", "Read Config") would drop its keys.
  const QKeySequence shortcut = button_->shortcut();
  button_->setText(shownText(field_.text()));
  if (button_->shortcut() != shortcut) button_->setShortcut(shortcut);
}

TabsBinder::TabsBinder(TabsField& field, QTabWidget* tabs)
    : QObject(tabs), field_(field), tabs_(tabs) {
  showSelectable();
  show();
  connect(tabs, &QTabWidget::currentChanged, this, &TabsBinder::widgetChanged);
  connect(&field, &Field::changed, this, &TabsBinder::show);
  connect(&field, &TabsField::selectableChanged, this, &TabsBinder::showSelectable);
  connect(&field, &Field::heldChanged, this, &TabsBinder::showSelectable);
}

void TabsBinder::showSelectable() {
  {
    // Making the shown tab unselectable moves the tab bar to another tab by itself; the field
    // decides which tab is shown. While the tab control is held, only the shown tab is offered.
    QScopedValueRollback guard(updating_, true);
    for (int i = 0; i < field_.count() && i < tabs_->count(); ++i)
      tabs_->setTabEnabled(
          i, field_.isTabSelectable(i) && (!field_.isHeld() || i == field_.currentIndex()));
  }
  show();
}

void TabsBinder::show() {
  QScopedValueRollback guard(updating_, true);
  if (tabs_->currentIndex() != field_.currentIndex()) tabs_->setCurrentIndex(field_.currentIndex());
}

void TabsBinder::widgetChanged(int index) {
  if (updating_) return;
  field_.setCurrentIndex(index);
  show();
}

}  // namespace trakon6
