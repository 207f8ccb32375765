#include "ui/pointer_watch.h"

#include <QEvent>
#include <QWidget>

#include "form/hover_hints.h"

namespace trakon6 {

PointerWatch::PointerWatch(Form& form, Field& field, QWidget* widget)
    : QObject(widget), form_(form), field_(field) {
  watch(widget);
}

// Qt delivers a movement without a pressed button only to a widget that tracks the mouse, and
// does not pass it on to the parent, so every part of the control has to be watched.
void PointerWatch::watch(QWidget* widget) {
  widget->setMouseTracking(true);
  widget->installEventFilter(this);
  for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!child->isWindow()) watch(child);
}

bool PointerWatch::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
      pointerMovedOver(form_, field_);
      break;
    case QEvent::Leave:
      pointerLeft(form_, field_);
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace trakon6
