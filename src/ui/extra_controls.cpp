/*
 * Binds window controls to the operations, each only when a widget of that name is found: the
 * Verify box feeds its state to the operations and the user settings, the Test button runs the
 * login test and is disabled from its start to its finish, and the changed-field marks follow the
 * tracker differences.
 */
#include "ui/extra_controls.h"

#include <QCheckBox>
#include <QPushButton>

#include "gprs/aprs_is_login_test.h"
#include "operations/operations.h"
#include "transfer/tracker_differences.h"
#include "ui/changed_marks.h"
#include "ui/user_settings.h"

namespace trakon6 {

void bindExtraControls(QWidget* window, Operations& operations, UserSettings* settings) {
  if (auto* verify = window->findChild<QCheckBox*>(QStringLiteral("checkVerify"))) {
    // Without settings the box starts unchecked; the next line makes the operations agree before
    // any toggle.
    verify->setChecked(settings && settings->verifyAfterWrite());
    operations.setVerifyAfterWrite(verify->isChecked());
    QObject::connect(verify, &QCheckBox::toggled, &operations, [&operations, settings](bool on) {
      operations.setVerifyAfterWrite(on);
      if (settings) settings->setVerifyAfterWrite(on);
    });
  }

  if (auto* test = window->findChild<QPushButton*>(QStringLiteral("buttonLoginTest"))) {
    QObject::connect(test, &QPushButton::clicked, &operations, &Operations::testAprsIsLogin);
    AprsIsLoginTest& loginTest = operations.loginTest();
    QObject::connect(&loginTest, &AprsIsLoginTest::started, test,
                     [test] { test->setEnabled(false); });
    QObject::connect(&loginTest, &AprsIsLoginTest::finished, test,
                     [test] { test->setEnabled(true); });
  }

  auto* marks = new ChangedMarks(window, window);
  TrackerDifferences& differences = operations.trackerDifferences();
  // The current differences are shown once here; the connection below covers later changes.
  marks->show(differences.differingFields());
  QObject::connect(&differences, &TrackerDifferences::differingFieldsChanged, marks,
                   &ChangedMarks::show);
}

}  // namespace trakon6
