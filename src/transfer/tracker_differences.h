#pragma once
// What the tracker holds, as far as the program knows, and the fields that differ from it: the
// values a successful read found or a successful write sent, and, as the user edits, every field
// whose value a write would now change. Knows nothing before the first read or write, and
// forgets when a read begins.

#include <optional>

#include <QObject>
#include <QStringList>

#include "transfer/carried_values.h"

namespace trakon6 {

class Form;

class TrackerDifferences : public QObject {
  Q_OBJECT
 public:
  // Follows every field of `form`, which must outlive this object.
  explicit TrackerDifferences(const Form& form, QObject* parent = nullptr);

  const std::optional<CarriedValues>& trackerValues() const { return tracker_; }
  // The control names of the fields that differ from what the tracker holds, in the order of
  // the write; empty while nothing is known.
  const QStringList& differingFields() const { return differing_; }

  // The tracker holds `values` now (a read found them, a write sent them).
  void setTrackerValues(CarriedValues values);
  // What the tracker holds is no longer known.
  void forget();

 signals:
  void differingFieldsChanged(const QStringList& fields);

 private:
  void update();

  const Form& form_;
  std::optional<CarriedValues> tracker_;
  QStringList differing_;
};

}  // namespace trakon6
