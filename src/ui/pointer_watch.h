#pragma once
// Reports the mouse pointer over a field's widget to the hover hints: every movement over it,
// and leaving it.

#include <QObject>

class QWidget;

namespace trakon6 {

class Field;
class Form;

class PointerWatch : public QObject {
  Q_OBJECT
 public:
  // Watches `widget` and the widgets inside it (the line edit of a list, the viewport of a text
  // box) with mouse tracking on. Owned by `widget`; the form must outlive it.
  PointerWatch(Form& form, Field& field, QWidget* widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void watch(QWidget* widget);

  Form& form_;
  Field& field_;
};

}  // namespace trakon6
