#include "ui/changed_marks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace trakon6 {

namespace {

const QString kMarkName = QStringLiteral("changedMark");
// The notch's side, in pixels: seen at a glance, small enough to hide no text.
constexpr int kNotch = 7;

// The notch, laid over the top left corner of its field; the pointer passes through it.
class Notch : public QWidget {
 public:
  explicit Notch(QWidget* field) : QWidget(field) {
    setObjectName(kMarkName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, kNotch, kNotch);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath corner;
    corner.moveTo(0.5, 0.5);
    corner.lineTo(kNotch - 0.5, 0.5);
    corner.lineTo(0.5, kNotch - 0.5);
    corner.closeSubpath();
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.setBrush(palette().color(QPalette::Highlight));
    painter.drawPath(corner);
  }
  void changeEvent(QEvent* event) override {
    // A new theme draws the notch in its own colours.
    if (event->type() == QEvent::PaletteChange) update();
    QWidget::changeEvent(event);
  }
};

}  // namespace

ChangedMarks::ChangedMarks(QWidget* root, QObject* parent) : QObject(parent), root_(root) {}

void ChangedMarks::show(const QStringList& fieldNames) {
  for (const QString& name : std::as_const(marked_))
    if (!fieldNames.contains(name))
      for (QWidget* widget : widgetsOf(name)) unmark(widget);
  for (const QString& name : fieldNames)
    if (!marked_.contains(name))
      for (QWidget* widget : widgetsOf(name)) mark(widget);
  marked_ = fieldNames;
}

QList<QWidget*> ChangedMarks::widgetsOf(const QString& fieldName) const {
  if (auto* widget = root_->findChild<QWidget*>(fieldName)) return {widget};
  QList<QWidget*> buttons;
  for (int i = 0;; ++i) {
    auto* button = root_->findChild<QWidget*>(fieldName + u'_' + QString::number(i));
    if (!button) return buttons;
    buttons << button;
  }
}

void ChangedMarks::mark(QWidget* widget) {
  if (widget->findChild<QWidget*>(kMarkName, Qt::FindDirectChildrenOnly)) return;
  const QString before = widget->accessibleDescription();
  descriptionsBefore_.insert(widget, before);
  // The mark comes first; the field's hint, if it has one, still follows.
  const QString said =
      QCoreApplication::translate("Accessibility", kDescription.toUtf8().constData());
  widget->setAccessibleDescription(before.isEmpty() ? said : said + QStringLiteral(". ") + before);
  auto* notch = new Notch(widget);
  notch->show();
  notch->raise();
}

void ChangedMarks::unmark(QWidget* widget) {
  delete widget->findChild<QWidget*>(kMarkName, Qt::FindDirectChildrenOnly);
  widget->setAccessibleDescription(descriptionsBefore_.take(widget));
}

}  // namespace trakon6
