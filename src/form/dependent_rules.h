#pragma once
// The rules by which check boxes and lists enable the fields that depend on them. They change
// only whether a field can be used, never its value, and run on every change of the
// controlling field, whoever made it.

#include <QLatin1StringView>
#include <QStringView>

namespace trakon6 {

class Form;

// The path lists' marker for no path; an empty list text means the same.
inline constexpr QLatin1StringView kNoPath("Non");
bool isEmptyPath(QStringView pathText);
// Whether a "Trans Mode" text is one of the smart modes, which replace the fixed beacon delay.
bool isSmartMode(QStringView transModeText);

class DependentFieldRules {
 public:
  explicit DependentFieldRules(Form& form);

 private:
  void virtualGpsRule();
  void transmitModeRule();
  void path1Rule();
  void path2Rule();
  void path3Rule();

  Form& form_;
};

}  // namespace trakon6
