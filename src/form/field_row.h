#pragma once
// One row of the field table: what a control is, where it sits and how it starts.

#include <QChar>
#include <QString>
#include <QStringList>

namespace trakon6 {

enum class FieldKind {
  Text,          // text box
  EditableList,  // drop-down whose text may be typed freely
  FixedList,     // drop-down list: only its items can be chosen
  Check,         // check box 0/1/2
  OptionGroup,   // option buttons sharing a name, told apart by index
  Slider,        // integer within a fixed range
  Label,         // caption only
  Button,        // caption only; its click starts an operation
  Tabs,          // the tab control
};

enum class Tab { Window, RfRadio, GprsSetup };

// The pages of the tab control SSTab1 by index, in the order its row lists their captions.
inline constexpr int kRfRadioPage = 0;
inline constexpr int kGprsSetupPage = 1;

// A key filter gets one typed character and returns the character to enter, or a null QChar
// (code 0) to drop it.
using KeyFilter = QChar (*)(QChar typed);

struct FieldRow {
  QString name;
  FieldKind kind = FieldKind::Text;
  Tab tab = Tab::RfRadio;
  QString frame;       // caption of the frame that holds the control ("" for a page or the window)
  QString caption;     // the control's own caption, or the text of the label beside it
  int typedLimit = 0;  // characters the user may type; 0 for no limit
  QStringList items;   // list items, option button captions or tab captions, in order
  int minimum = 0;     // sliders
  int maximum = 0;
  QString startText;  // text or caption after start-up
  bool startEnabled = true;
  KeyFilter keyFilter = nullptr;
  bool trimsBlanks = false;  // change reaction: leading and trailing blanks are removed
  int emptiedPast = 0;       // change reaction: a text longer than this is emptied; 0 for never
  bool secret = false;       // shown masked while not being edited
  int keptNewest = 0;    // change reaction: past this many characters the oldest text is dropped
  bool display = false;  // a display: the program writes it, the user only reads it
  // What pointing at the control shows in the status label ("" for nothing): its range, default
  // or meaning.
  QString hint;
  // How messages name the field where its caption alone would not do (a caption shared with
  // another field, or none); "" names it by its caption.
  QString title;

  FieldRow limit(int characters) const;
  FieldRow withItems(QStringList list) const;
  FieldRow range(int min, int max) const;
  FieldRow startingAs(QString text) const;
  FieldRow disabled() const;
  FieldRow keys(KeyFilter filter) const;
  FieldRow trimmed() const;
  FieldRow emptiedWhenLongerThan(int characters) const;
  FieldRow masked() const;
  FieldRow keepingNewest(int characters) const;
  FieldRow displayOnly() const;
  FieldRow hinted(QString text) const;
  FieldRow titled(QString text) const;
};

}  // namespace trakon6
