#include "ui/keyboard.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

#include "form/hover_hints.h"

namespace trakon6 {

namespace {

// Enter and the keypad's Enter click the push button that has the focus, once per press.
class EnterPresses : public QObject {
 public:
  explicit EnterPresses(QAbstractButton* button) : QObject(button) {
    button->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!enter || !plain) return false;
    if (!key->isAutoRepeat()) static_cast<QAbstractButton*>(watched)->click();
    return true;
  }
};

QRect rectOn(const QWidget* widget, const QWidget* page) {
  return QRect(widget->mapTo(page, QPoint(0, 0)), widget->size());
}

// Row by row (a control whose middle lies below the first control of the row starts the next
// row), left to right within a row.
void sortByRows(QList<QWidget*>& controls, const QWidget* page) {
  std::stable_sort(controls.begin(), controls.end(), [page](QWidget* a, QWidget* b) {
    return rectOn(a, page).top() < rectOn(b, page).top();
  });
  QList<QWidget*> sorted;
  qsizetype rowStart = 0;
  while (rowStart < controls.size()) {
    const QRect first = rectOn(controls[rowStart], page);
    qsizetype rowEnd = rowStart + 1;
    while (rowEnd < controls.size() &&
           rectOn(controls[rowEnd], page).center().y() <= first.bottom())
      ++rowEnd;
    QList<QWidget*> row = controls.mid(rowStart, rowEnd - rowStart);
    std::stable_sort(row.begin(), row.end(), [page](QWidget* a, QWidget* b) {
      return rectOn(a, page).left() < rectOn(b, page).left();
    });
    sorted << row;
    rowStart = rowEnd;
  }
  controls = sorted;
}

// Controls that Tab stops at: not the inner parts of a compound control (the line edit of an
// editable list hands its focus to the list).
bool takesTabFocus(const QWidget* widget) {
  return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy();
}

// The platform's own keys for `key`, or `otherwise` where it has none (Windows has no Quit).
QKeySequence standardOr(QKeySequence::StandardKey key, const QKeySequence& otherwise) {
  const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
  return bindings.isEmpty() ? otherwise : bindings.first();
}

}  // namespace

const QList<ButtonShortcut>& buttonShortcuts() {
  static const QList<ButtonShortcut> shortcuts = {
      {QStringLiteral("Command4"),
       standardOr(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)),
       QStringLiteral(QT_TRANSLATE_NOOP("Keyboard", "Load a setup file"))},
      {QStringLiteral("Command8"),
       standardOr(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)),
       QStringLiteral(QT_TRANSLATE_NOOP("Keyboard", "Load a setup file"))},
      {QStringLiteral("Command5"),
       standardOr(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)),
       QStringLiteral(QT_TRANSLATE_NOOP("Keyboard", "Save the settings to a setup file"))},
      {QStringLiteral("Command1"), QKeySequence(Qt::CTRL | Qt::Key_R),
       QStringLiteral(QT_TRANSLATE_NOOP("Keyboard",
                                        "Read the configuration from the tracker; again to stop"))},
      // Not Ctrl+W, which closes windows elsewhere: a habit must not write to the tracker.
      {QStringLiteral("Command2"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W),
       QStringLiteral(QT_TRANSLATE_NOOP("Keyboard", "Write the configuration to the tracker"))},
      {QStringLiteral("Command3"),
       standardOr(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)),
       QStringLiteral(
           QT_TRANSLATE_NOOP("Keyboard", "Take the tracker out of setup and end the program"))},
  };
  return shortcuts;
}

QString shortcutToolTip(const ButtonShortcut& shortcut) {
  QString tip = hoverHint(shortcut.button);
  if (!tip.isEmpty()) tip += u'\n';
  return tip + QStringLiteral("%1 (%2)").arg(
                   QCoreApplication::translate("Keyboard", shortcut.does.toUtf8().constData()),
                   shortcut.keys.toString(QKeySequence::NativeText));
}

void addButtonKeys(QWidget* root) {
  for (const ButtonShortcut& shortcut : buttonShortcuts()) {
    auto* button = root->findChild<QAbstractButton*>(shortcut.button);
    if (!button) continue;
    button->setShortcut(shortcut.keys);
    button->setToolTip(shortcutToolTip(shortcut));
  }
  for (QPushButton* button : root->findChildren<QPushButton*>()) new EnterPresses(button);
}

QList<QWidget*> tabOrder(QWidget* page, const QStringList& frames) {
  QList<QWidget*> rest;
  for (QWidget* widget : page->findChildren<QWidget*>())
    // Not the drop-downs of the lists, which are windows of their own.
    if (takesTabFocus(widget) && widget->window() == page->window()) rest << widget;

  QList<QWidget*> ordered;
  for (const QString& name : frames) {
    const QWidget* frame = page->findChild<QWidget*>(name);
    if (!frame) continue;
    const QRect area = rectOn(frame, page);
    QList<QWidget*> inside;
    for (QWidget* widget : std::as_const(rest))
      if (area.contains(rectOn(widget, page).center())) inside << widget;
    for (QWidget* widget : std::as_const(inside)) rest.removeOne(widget);
    sortByRows(inside, page);
    ordered << inside;
  }
  sortByRows(rest, page);
  return ordered << rest;
}

void chainForTab(const QList<QWidget*>& widgets) {
  for (qsizetype i = 1; i < widgets.size(); ++i) QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

void letTabLeaveDisplays(QWidget* root) {
  for (QPlainTextEdit* display : root->findChildren<QPlainTextEdit*>())
    display->setTabChangesFocus(true);
}

}  // namespace trakon6
