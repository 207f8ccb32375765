#pragma once
// The marks on the fields whose value differs from what the tracker holds, so the user sees what
// a write will change: a small notch in the field's top left corner, in the palette's highlight
// colour and outlined in its text colour (a shape, not a colour alone, and drawn from the theme),
// and an accessible description that says the same to a screen reader. Status texts and hover
// hints are left alone.

#include <QHash>
#include <QObject>
#include <QStringList>

class QWidget;

namespace trakon6 {

class ChangedMarks : public QObject {
  Q_OBJECT
 public:
  // What a marked field's accessible description says (followed by its hover hint, if any).
  static inline const QString kDescription = QString::fromUtf8(
      QT_TRANSLATE_NOOP("Accessibility", "Differs from the tracker: Write Config will change it"));

  // Marks the widgets below `root` named after the fields (option buttons: name_index).
  explicit ChangedMarks(QWidget* root, QObject* parent = nullptr);

  // The control names of the fields marked now.
  QStringList marked() const { return marked_; }

 public slots:
  // Marks exactly the fields of these control names.
  void show(const QStringList& fieldNames);

 private:
  QList<QWidget*> widgetsOf(const QString& fieldName) const;
  void mark(QWidget* widget);
  void unmark(QWidget* widget);

  QWidget* root_;
  QStringList marked_;
  // The accessible descriptions the marked widgets had before.
  QHash<QWidget*, QString> descriptionsBefore_;
};

}  // namespace trakon6
