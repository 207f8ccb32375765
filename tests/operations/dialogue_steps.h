#pragma once
// The dialogues the operations tests run, each by the click or tab change that starts it.

#include <QList>
#include <utility>

#include "form/form.h"
#include "serial/exit_dialogue.h"

namespace trakon6::testing {

enum class Step { ReadConfig, WriteConfig, GprsRead, GprsWrite, EnterTab, LeaveTab, Exit };

// Every step with its name for the tables' rows.
inline const QList<std::pair<const char*, Step>> kSteps = {{"Read Config", Step::ReadConfig},
                                                           {"Write Config", Step::WriteConfig},
                                                           {"GPRS Read", Step::GprsRead},
                                                           {"Save and Write", Step::GprsWrite},
                                                           {"to GPRS tab", Step::EnterTab},
                                                           {"to RF tab", Step::LeaveTab},
                                                           {"Exit", Step::Exit}};

// The steps that start on the "GPRS SETUP" tab.
inline bool startsOnGprsTab(Step step) {
  return step == Step::GprsRead || step == Step::GprsWrite || step == Step::LeaveTab;
}

// Starts the step as the user would; false when the tab could not be changed.
inline bool startStep(Form& form, Step step) {
  switch (step) {
    case Step::ReadConfig:
      form.Command1.click();
      return true;
    case Step::WriteConfig:
      form.Command2.click();
      return true;
    case Step::GprsRead:
      form.Command6.click();
      return true;
    case Step::GprsWrite:
      form.Command7.click();
      return true;
    case Step::EnterTab:
      return form.SSTab1.setCurrentIndex(1);
    case Step::LeaveTab:
      return form.SSTab1.setCurrentIndex(0);
    case Step::Exit:
      form.Command3.click();
      return true;
  }
  return false;
}

// The Exit question answered Yes.
class AnswerYes : public ExitQuestion {
 public:
  bool confirmExit() override { return true; }
};

}  // namespace trakon6::testing
