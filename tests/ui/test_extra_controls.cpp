// The window's controls beyond the tracker's fields: the Verify box beside Write Config (off
// until ticked, remembered for the user), the Test button of the "GPRS SETUP" tab, and the marks
// on the fields that differ from what the tracker holds.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "form/form.h"
#include "operations/operations.h"
#include "serial/loopback_link.h"
#include "serial/port_settings.h"
#include "serial/virtual_clock.h"
#include "transfer/carried_values.h"
#include "transfer/factory_set.h"
#include "transfer/tracker_differences.h"
#include "ui/changed_marks.h"
#include "ui/extra_controls.h"
#include "ui/main_window.h"
#include "ui/user_settings.h"

using namespace trakon6;

namespace {

// The window with its operations, bound as the program binds them.
struct Program {
  explicit Program(UserSettings* remembered = nullptr)
      : settings(directory.filePath("Sertavo.ini")),
        operations(form, std::make_unique<LoopbackLink>(), settings, clock),
        window(form) {
    bindExtraControls(&window, operations, remembered);
  }

  QTemporaryDir directory;
  Form form;
  VirtualClock clock;
  PortSettings settings;
  Operations operations;
  MainWindow window;

  QWidget* widget(const QString& name) { return window.findChild<QWidget*>(name); }
  // Whether the widget carries the mark, and says so to a screen reader.
  bool marked(const QString& name) {
    QWidget* field = widget(name);
    QWidget* mark = field->findChild<QWidget*>("changedMark", Qt::FindDirectChildrenOnly);
    const bool described = field->accessibleDescription() == ChangedMarks::kDescription;
    if (bool(mark) != described) qWarning("%s: mark and description disagree", qPrintable(name));
    return mark && mark->isVisible() && described;
  }
};

}  // namespace

class ExtraControlsTest : public QObject {
  Q_OBJECT
 private slots:
  void verifyIsOffUntilTickedAndRemembered() {
    QTemporaryDir config;
    UserSettings remembered(config.filePath("trakon6-config.conf"));
    {
      Program program(&remembered);
      auto* verify = qobject_cast<QCheckBox*>(program.widget("checkVerify"));
      QCOMPARE(verify->text(), QString("Verify"));
      QVERIFY(!verify->isChecked());
      QVERIFY(!program.operations.verifiesAfterWrite());
      verify->click();
      QVERIFY(program.operations.verifiesAfterWrite());
    }
    Program nextRun(&remembered);
    QVERIFY(qobject_cast<QCheckBox*>(nextRun.widget("checkVerify"))->isChecked());
    QVERIFY(nextRun.operations.verifiesAfterWrite());
  }

  // The marks follow the fields a write would change; typing a value back clears its mark, and
  // so does forgetting what the tracker holds (a read begins).
  void marksFollowTheFieldsThatDiffer() {
    Program program;
    program.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program.window));
    loadDefault(program.form);
    QVERIFY(!program.marked("Text1"));  // nothing known of the tracker yet
    program.operations.trackerDifferences().setTrackerValues(carriedValues(program.form));

    auto* callsign = qobject_cast<QLineEdit*>(program.widget("Text1"));
    callsign->selectAll();
    QTest::keyClicks(callsign, "dl1ab");
    QVERIFY(program.marked("Text1"));
    QVERIFY(!program.marked("Text7"));
    // An option group is marked on every one of its buttons.
    qobject_cast<QRadioButton*>(program.widget("Option2_2"))->click();
    for (const char* button : {"Option2_0", "Option2_1", "Option2_2"})
      QVERIFY2(program.marked(button), button);

    callsign->selectAll();
    QTest::keyClicks(callsign, "NOCALL");
    QVERIFY(!program.marked("Text1"));
    QVERIFY(program.marked("Option2_0"));
    program.operations.trackerDifferences().forget();
    QVERIFY(!program.marked("Option2_0"));
    QCOMPARE(callsign->accessibleDescription(), QString());
  }

  // The Test button tries the login of the GPRS fields and tells in the GPRS display.
  void testButtonTriesTheLogin() {
    Program program;
    program.form.Combo15.setText("");
    qobject_cast<QPushButton*>(program.widget("buttonLoginTest"))->click();
    QVERIFY2(program.form.Text24.text().endsWith("\r\nNo server to test: choose one first."),
             qPrintable(program.form.Text24.text()));
    QVERIFY(program.widget("buttonLoginTest")->isEnabled());
  }
};

QTEST_MAIN(ExtraControlsTest)
#include "test_extra_controls.moc"
