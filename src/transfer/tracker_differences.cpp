#include "transfer/tracker_differences.h"

#include "form/form.h"

namespace trakon6 {

TrackerDifferences::TrackerDifferences(const Form& form, QObject* parent)
    : QObject(parent), form_(form) {
  // A path counts as not in use on the wire once its list is disabled, so the enabled states
  // matter as much as the values. Captions, tabs and displays carry no setting.
  for (Field* field : form_.fields()) {
    const FieldKind kind = field->kind();
    if (kind == FieldKind::Label || kind == FieldKind::Button || kind == FieldKind::Tabs ||
        field->row().display)
      continue;
    connect(field, &Field::changed, this, &TrackerDifferences::update);
    connect(field, &Field::enabledChanged, this, &TrackerDifferences::update);
  }
}

void TrackerDifferences::setTrackerValues(CarriedValues values) {
  tracker_ = std::move(values);
  update();
}

void TrackerDifferences::forget() {
  tracker_.reset();
  update();
}

void TrackerDifferences::update() {
  const QStringList differing =
      tracker_ ? changedFields(*tracker_, carriedValues(form_)) : QStringList();
  if (differing == differing_) return;
  differing_ = differing;
  emit differingFieldsChanged(differing_);
}

}  // namespace trakon6
