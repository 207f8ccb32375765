#pragma once
// Binders keep a widget of the window and its field of the Form in step, both ways: one binder
// per kind of field. They hide where Qt's widgets differ from the fields (typed limits that must
// not cut program-set text, clamping sliders, check boxes that turn tristate, option groups that
// cannot show "none selected").

#include <QFont>
#include <QList>
#include <QObject>
#include <QPalette>

#include "form/field.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSlider;
class QTabWidget;
class QAbstractButton;
class QWidget;

namespace trakon6 {

class Form;

// Binds every field of `form` to the widget below `root` whose objectName is the field's control
// name (option buttons: name_index), by kind, and watches the pointer over each of them for the
// hover hints. Returns the names of the fields that found no widget of their kind. The form must
// outlive the widgets.
QStringList bindAll(Form& form, QWidget* root);

// Follows the field's enabled state on the widgets.
void bindEnabled(Field& field, const QList<QWidget*>& widgets);

// Text box: the user's edits go to the field with the typed limit applied; the field's text,
// whoever set it, shows in the box uncut.
class TextBinder : public QObject {
  Q_OBJECT
 public:
  TextBinder(TextField& field, QLineEdit* edit);

 private:
  void show();
  void widgetChanged();

  TextField& field_;
  QLineEdit* edit_;
  bool updating_ = false;
};

// Editable list: a line edit bound like a text box, plus the field's items in the drop-down.
class EditableListBinder : public QObject {
  Q_OBJECT
 public:
  EditableListBinder(TextField& field, QComboBox* combo);

 private:
  void show();
  void widgetChanged();
  void appendItem(int index);

  TextField& field_;
  QComboBox* combo_;
  bool updating_ = false;
};

// Multi-line display (traffic display, GPRS display): read-only, line ends shown as breaks, the
// newest text kept in view. What the field gains or becomes is shown once per pass of the event
// loop: a received piece of a serial port echoes byte by byte into the GPRS display, and laying
// out the display's last line for every byte would cost that line's length each time. Text
// appended to the field is appended to the widget.
class DisplayBinder : public QObject {
  Q_OBJECT
 public:
  DisplayBinder(TextField& field, QPlainTextEdit* display);

 private:
  void gather(const QString& more);
  void replaceAll();
  void scheduleShow();
  void show();
  void keepNewestInView();

  TextField& field_;
  QPlainTextEdit* display_;
  QString gathered_;               // appended since the display was last shown
  bool wholeTextChanged_ = false;  // the field's text is not the display's plus gathered_
  bool appendGathered_ = false;    // the next `changed` is the appended text's
  bool showScheduled_ = false;
  bool endsWithCarriageReturn_ = false;  // the shown text ends with CR
};

// Fixed list: the selected item is the field's text; empty text selects nothing.
class FixedListBinder : public QObject {
  Q_OBJECT
 public:
  FixedListBinder(FixedListField& field, QComboBox* combo);

 private:
  void show();

  FixedListField& field_;
  QComboBox* combo_;
};

// Check box: shows the three states, but the user's clicks only tick and clear.
class CheckBinder : public QObject {
  Q_OBJECT
 public:
  CheckBinder(CheckField& field, QCheckBox* box);

 private:
  void show();

  CheckField& field_;
  QCheckBox* box_;
};

// Option group: one radio button per index; none selected is shown as none checked.
class OptionGroupBinder : public QObject {
  Q_OBJECT
 public:
  OptionGroupBinder(OptionGroupField& field, QList<QRadioButton*> buttons);

 private:
  void show();

  OptionGroupField& field_;
  QList<QRadioButton*> buttons_;
};

// Slider: range and value from the field.
class SliderBinder : public QObject {
  Q_OBJECT
 public:
  SliderBinder(SliderField& field, QSlider* slider);

 private:
  void show();

  SliderField& field_;
  QSlider* slider_;
  bool updating_ = false;
};

// Label: caption (line ends as breaks) and the blue, underlined hover look.
class LabelBinder : public QObject {
  Q_OBJECT
 public:
  LabelBinder(CaptionField& field, QLabel* label);

 private:
  void show();
  void showHighlight();

  CaptionField& field_;
  QLabel* label_;
  QPalette normalPalette_;
  QFont normalFont_;
};

// Button: caption from the field; a click presses the field's button.
class ButtonBinder : public QObject {
  Q_OBJECT
 public:
  ButtonBinder(CaptionField& field, QAbstractButton* button);

 private:
  void show();

  CaptionField& field_;
  QAbstractButton* button_;
};

// Tab control: the shown tab both ways, and which tabs can be chosen.
class TabsBinder : public QObject {
  Q_OBJECT
 public:
  TabsBinder(TabsField& field, QTabWidget* tabs);

 private:
  void show();
  void showSelectable();
  void widgetChanged(int index);

  TabsField& field_;
  QTabWidget* tabs_;
  bool updating_ = false;
};

}  // namespace trakon6
