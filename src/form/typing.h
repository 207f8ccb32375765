#pragma once
// The typed-length limit of text boxes as plain arithmetic: what the user's edit may add to the
// field's text, so that the window can apply it after the text box has taken the edit.

#include <QString>

#include "form/field_row.h"

namespace trakon6 {

// A text box's text after an edit, with the caret (a character index) where it belongs.
struct TypedText {
  QString text;
  qsizetype caret = 0;
};

// The user changed `before` into `after` by one edit (typing, pasting, dropping, deleting) that
// left the caret at `caret` (the end of the inserted text). Returns `after` with the inserted
// text cut so that the whole text holds at most `limit` characters (0 for no limit); with the
// caret after what was kept. What was there before is never cut, so a text set by the program
// longer than the limit stays and can still be shortened.
TypedText limitTypedEdit(const QString& before, const QString& after, qsizetype caret, int limit);

// Where the caret belongs once a change reaction turned `typed` into `shown` (for example by
// removing blanks at its ends): at the same character if `shown` is a piece of `typed`, else at
// the end.
qsizetype caretAfterReaction(const QString& typed, qsizetype caret, const QString& shown);

// The characters a key filter lets through for the text of one key press, each one as the filter
// turned it; a character the filter drops (a null QChar) is left out.
QString filterTypedText(const QString& typed, KeyFilter filter);

}  // namespace trakon6
