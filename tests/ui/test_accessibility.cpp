// What a screen reader finds in the window, checked through Qt's own accessibility interfaces:
// every control has a name that tells it apart from the others on its tab, the hover hints are
// descriptions, labels are buddies, every control takes the focus by Tab, and the status label
// and the progress bar tell assistive technology when they change.

#include <QAccessible>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QtTest>

#include "form/form.h"
#include "form/hover_hints.h"
#include "ui/accessibility.h"
#include "ui/changed_marks.h"
#include "ui/main_window.h"

using namespace trakon6;

namespace {

QList<QWidget*> widgetsOf(QWidget* window, const QString& name) {
  if (auto* widget = window->findChild<QWidget*>(name)) return {widget};
  QList<QWidget*> buttons;
  for (int i = 0;; ++i) {
    auto* button = window->findChild<QWidget*>(name + u'_' + QString::number(i));
    if (!button) return buttons;
    buttons << button;
  }
}

QString spokenName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

QString spokenDescription(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(QAccessible::Description) : QString();
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT
 private slots:
  void everyControlHasANameOfItsOwnOnItsTab() {
    Form form;
    MainWindow window(form);
    QHash<QString, QString> owners;  // "tab/name" -> control
    for (Field* field : form.fields()) {
      if (field->kind() == FieldKind::Label || field->kind() == FieldKind::Tabs) continue;
      for (QWidget* widget : widgetsOf(&window, field->name())) {
        const QString name = spokenName(widget).trimmed();
        QVERIFY2(name.size() > 1, qPrintable(field->name() + ": no name"));  // "-" says nothing
        const QString key = QString::number(int(field->row().tab)) + u'/' + name;
        QVERIFY2(!owners.contains(key), qPrintable(field->name() + " and " + owners.value(key) +
                                                   " are both called " + name));
        owners.insert(key, field->name());
      }
    }
    QCOMPARE(spokenName(window.findChild<QWidget*>("Combo5")), QString("SSID of the callsign"));
    QCOMPARE(spokenName(window.findChild<QWidget*>("Combo11")), QString("SSID of Path2"));
    QCOMPARE(spokenName(window.findChild<QWidget*>("Slider1")), QString("Rx volume"));
    QCOMPARE(spokenName(window.findChild<QWidget*>("Combo14")), QString("MIC-E status"));
    // A button's name follows its caption.
    form.Command1.setText("Stop");
    QCOMPARE(spokenName(window.findChild<QWidget*>("Command1")), QString("Stop"));
  }

  void hintsAreDescriptionsAndLabelsAreBuddies() {
    Form form;
    MainWindow window(form);
    for (const char* control : {"Text8", "Text3", "Check13", "Slider1", "Slider3"}) {
      QCOMPARE(spokenDescription(window.findChild<QWidget*>(control)),
               hoverHint(control).trimmed());
    }
    QCOMPARE(window.findChild<QLabel*>("labelCallsign")->buddy(),
             window.findChild<QWidget*>("Text1"));
    QCOMPARE(window.findChild<QLabel*>("Label31")->buddy(), window.findChild<QWidget*>("Slider1"));

    // A changed-field mark is said before the hint, and leaves the hint when it goes.
    ChangedMarks marks(&window);
    marks.show({"Text8"});
    QCOMPARE(spokenDescription(window.findChild<QWidget*>("Text8")),
             ChangedMarks::kDescription + ". " + hoverHint("Text8").trimmed());
    marks.show({});
    QCOMPARE(spokenDescription(window.findChild<QWidget*>("Text8")), hoverHint("Text8").trimmed());
  }

  void everyControlIsReachedByTab() {
    Form form;
    MainWindow window(form);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (Field* field : form.fields()) {
      if (field->kind() == FieldKind::Label || field->row().display) continue;
      for (QWidget* widget : widgetsOf(&window, field->name()))
        QVERIFY2(widget->focusPolicy() & Qt::TabFocus, qPrintable(field->name()));
    }
  }

  // Whether the changes reach assistive technology is for the AT-SPI walk to tell (atspi_walk):
  // without a platform bridge, Qt sends no accessibility events.
  void statusAndProgressAreReadable() {
    Form form;
    MainWindow window(form);
    form.Label19.setText("Default Load Successed");
    window.showProgress(3, 28);
    auto* status = window.findChild<QLabel*>("Label19");
    auto* progress = window.findChild<QProgressBar*>("readProgress");
    QCOMPARE(spokenName(status), QString("Default Load Successed"));
    QCOMPARE(spokenName(progress), QString("Progress"));
    QCOMPARE(QAccessible::queryAccessibleInterface(progress)->valueInterface()->currentValue(),
             QVariant(3));
  }
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
