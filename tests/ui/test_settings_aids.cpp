// The aids beside the window's fields: they sit in free space, and what they fill goes in as
// the user's own picking and typing would, refused where the user would be refused.

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "form/form.h"
#include "ui/main_window.h"
#include "ui/position_composer.h"
#include "ui/settings_aids.h"
#include "ui/symbol_picker.h"

using namespace trakon6;

namespace {

// The window "Settings explained" of the main window last made.
QWidget* aidsWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == "settingsAids") return widget;
  return nullptr;
}

}  // namespace

class SettingsAidsTest : public QObject {
  Q_OBJECT
 private slots:
  void aidsOverlapNoControlOfTheWindow() {
    Form form;
    MainWindow window(form);
    for (const char* name : {"explainSettings", "symbolPicture"}) {
      auto* aid = window.findChild<QWidget*>(name);
      QVERIFY2(aid, name);
      for (QObject* sibling : aid->parentWidget()->children()) {
        auto* other = qobject_cast<QWidget*>(sibling);
        if (!other || other == aid || other->isWindow()) continue;
        QVERIFY2(!aid->geometry().intersects(other->geometry()),
                 qPrintable(QString("%1 overlaps %2").arg(name, other->objectName())));
      }
      QVERIFY(aid->parentWidget()->rect().contains(aid->geometry()));
    }
  }

  void pickedSymbolSetsSymbolAndOverlayAsTheUserWould() {
    Form form;
    MainWindow window(form);
    QVERIFY(aidsWindow());
    auto* picker = aidsWindow()->findChild<SymbolPicker*>();
    QVERIFY(picker);
    emit picker->chosen(u'\\', u'k');
    QCOMPARE(form.Combo7.text(), QString("\\"));
    QCOMPARE(form.Text4.text(), QString("k"));
    // With Virtual GPS ticked both are disabled: the pick is refused, nothing changes.
    form.Check6.setState(CheckField::Ticked);
    emit picker->chosen(u'/', u'>');
    QCOMPARE(form.Combo7.text(), QString("\\"));
    QCOMPARE(form.Text4.text(), QString("k"));
  }

  void composedPositionIsTypedIntoTheVirtualGpsText() {
    Form form;
    MainWindow window(form);
    QVERIFY(aidsWindow());
    auto* composer = aidsWindow()->findChild<PositionComposer*>();
    QVERIFY(composer);
    composer->findChild<QLineEdit*>()->setText("30.5833, 114.2833");
    composer->setSymbol(u'/', u'r');
    QCOMPARE(composer->result().value_or(""), QString("!3035.00N/11417.00ErPHG1000"));
    QPushButton* fill = nullptr;
    for (auto* button : aidsWindow()->findChildren<QPushButton*>())
      if (button->text() == "Put into the Virtual GPS text") fill = button;
    QVERIFY(fill);
    // Virtual GPS ticked and cleared again disables the text: refused, nothing changes.
    form.Check6.setState(CheckField::Ticked);
    form.Check6.setState(CheckField::Clear);
    fill->click();
    QCOMPARE(form.Text2.text(), QString());
    form.Check6.setState(CheckField::Ticked);
    fill->click();
    QCOMPARE(form.Text2.text(), QString("!3035.00N/11417.00ErPHG1000"));
  }
};

QTEST_MAIN(SettingsAidsTest)
#include "test_settings_aids.moc"
