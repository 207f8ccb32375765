#include "ui/typed_keys.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "form/typing.h"

namespace trakon6 {

namespace {

// Text that a key press would enter: printable characters, no shortcut (Ctrl+V and the like stay
// shortcuts and reach the line edit as they are).
bool entersText(const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = key.text();
  if (text.isEmpty()) return false;
  for (const QChar c : text)
    if (!c.isPrint()) return false;
  return true;
}

}  // namespace

TypedKeys::TypedKeys(KeyFilter filter, QLineEdit* target, QWidget* widget)
    : QObject(widget), filter_(filter), target_(target) {
  widget->installEventFilter(this);
}

bool TypedKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (!entersText(key)) return false;
  const QString entered = filterTypedText(key.text(), filter_);
  if (entered == key.text()) return false;
  // The key is taken here; a character the filter changed is entered in place of the typed one,
  // as an ordinary edit of the line edit (so the typed limit still applies).
  if (!entered.isEmpty() && !target_->isReadOnly()) target_->insert(entered);
  return true;
}

}  // namespace trakon6
