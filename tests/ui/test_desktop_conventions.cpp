// The window follows the desktop's conventions without changing what it shows: shortcuts for
// the main buttons, Enter on a focused button, Tab frame by frame, a minimum size.

#include <QAbstractButton>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "form/field_table.h"
#include "form/form.h"
#include "serial/port_discovery.h"
#include "ui/main_window.h"
#include "ui/user_settings.h"

using namespace trakon6;

namespace {

const QStringList kMainButtons = {"Command0", "Command1", "Command2", "Command3",
                                  "Command4", "Command5", "Command8"};

bool takesTabFocus(const QWidget* widget) {
  return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy();
}

}  // namespace

class DesktopConventionsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Form> form_;
  std::unique_ptr<MainWindow> window_;

  template <typename Widget = QWidget>
  Widget* widget(const QString& name) {
    auto* found = window_->findChild<Widget*>(name);
    if (!found) qFatal("no widget %s", qPrintable(name));
    return found;
  }
  CaptionField& button(const QString& name) {
    return *static_cast<CaptionField*>(form_->find(name));
  }
  QWidget* tabBar() { return widget<QTabWidget>("SSTab1")->tabBar(); }

  // The names of the controls Tab goes through, starting at the tab bar; controls on the tab not
  // shown are named too. (The tab bar's scroll buttons stay hidden while the tabs fit.)
  QStringList tabChain() {
    QStringList names;
    QWidget* at = tabBar();
    do {
      if (takesTabFocus(at) && !at->isHidden()) names << at->objectName();
      at = at->nextInFocusChain();
    } while (at != tabBar());
    return names;
  }

 private slots:
  void init() {
    form_ = std::make_unique<Form>();
    window_ = std::make_unique<MainWindow>(*form_);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void cleanup() {
    window_.reset();
    form_.reset();
  }

  void shortcutsPressTheMainButtons_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tab");
    QTest::newRow("Load file") << "Ctrl+O"
                               << "Command4" << 0;
    QTest::newRow("Save to file") << "Ctrl+S"
                                  << "Command5" << 0;
    QTest::newRow("Read Config") << "Ctrl+R"
                                 << "Command1" << 0;
    QTest::newRow("Write Config") << "Ctrl+Shift+W"
                                  << "Command2" << 0;
    QTest::newRow("Exit") << "Ctrl+Q"
                          << "Command3" << 0;
    QTest::newRow("Load file on the GPRS tab") << "Ctrl+O"
                                               << "Command8" << 1;
  }
  void shortcutsPressTheMainButtons() {
    QFETCH(QString, keys);
    QFETCH(QString, name);
    QFETCH(int, tab);
    form_->Command2.setEnabled(true);  // as after a read
    form_->SSTab1.setCurrentIndex(tab);
    QList<std::shared_ptr<QSignalSpy>> clicks;
    for (const QString& main : kMainButtons)
      clicks << std::make_shared<QSignalSpy>(&button(main), &CaptionField::clicked);

    QTest::keySequence(window_.get(), QKeySequence(keys));
    QTRY_COMPARE(clicks[kMainButtons.indexOf(name)]->count(), 1);
    for (int i = 0; i < kMainButtons.size(); ++i)
      QCOMPARE(clicks[i]->count(), kMainButtons[i] == name ? 1 : 0);

    // The tooltip names the shortcut; the status label keeps its own hover texts.
    const QString tip = widget(name)->toolTip();
    QVERIFY2(tip.endsWith(" (" + QKeySequence(keys).toString(QKeySequence::NativeText) + ")"),
             qPrintable(tip));
    QCOMPARE(form_->Label19.text(), QString());
  }

  // The read's button says "Stop" while a read runs and "Read Config" again after it: Ctrl+R
  // stays its key through every caption, for a second and a third read.
  void shortcutsSurviveCaptions() {
    QSignalSpy reads(&form_->Command1, &CaptionField::clicked);
    for (int read = 1; read <= 3; ++read) {
      form_->Command1.setText("Stop");
      form_->Command1.setText("Read Config");
      QTest::keySequence(window_.get(), QKeySequence("Ctrl+R"));
      QTRY_COMPARE(reads.count(), read);
    }
    QCOMPARE(widget<QAbstractButton>("Command1")->text(), QString("Read Config"));
  }

  // A control held while another conversation has the port is dimmed and ignores its keys; its
  // own enabled state stays what the program's steps made it.
  void heldButtonsAreDimmedAndIgnoreTheirKeys() {
    form_->Command2.setEnabled(true);
    form_->Command2.setHeld(true);
    QVERIFY(form_->Command2.isEnabled());
    QVERIFY(!widget("Command2")->isEnabled());
    QSignalSpy write(&form_->Command2, &CaptionField::clicked);
    QTest::keySequence(window_.get(), QKeySequence("Ctrl+Shift+W"));
    form_->Command2.click();
    form_->SSTab1.setHeld(true);
    QVERIFY(!form_->SSTab1.setCurrentIndex(1));
    QVERIFY(!widget<QTabWidget>("SSTab1")->isTabEnabled(1));
    QVERIFY(widget<QTabWidget>("SSTab1")->isTabEnabled(0));
    form_->Command2.setHeld(false);
    form_->SSTab1.setHeld(false);
    QVERIFY(widget("Command2")->isEnabled());
    QVERIFY(widget<QTabWidget>("SSTab1")->isTabEnabled(1));
    QCOMPARE(write.count(), 0);
  }

  void buttonsThatCannotBeClickedIgnoreTheirShortcuts() {
    QSignalSpy write(&form_->Command2, &CaptionField::clicked);
    QSignalSpy save(&form_->Command5, &CaptionField::clicked);
    QTest::keySequence(window_.get(), QKeySequence("Ctrl+Shift+W"));  // disabled at start
    form_->SSTab1.setCurrentIndex(1);
    QTest::keySequence(window_.get(), QKeySequence("Ctrl+S"));  // on the other tab
    QTest::qWait(200);
    QCOMPARE(write.count(), 0);
    QCOMPARE(save.count(), 0);
  }

  void enterPressesTheFocusedButtonAsSpaceDoes() {
    auto* loadDefault = widget<QAbstractButton>("Command0");
    loadDefault->setFocus();
    QSignalSpy clicks(&form_->Command0, &CaptionField::clicked);
    QTest::keyClick(loadDefault, Qt::Key_Space);
    QCOMPARE(clicks.count(), 1);
    QTest::keyClick(loadDefault, Qt::Key_Return);
    QCOMPARE(clicks.count(), 2);
    QTest::keyClick(loadDefault, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicks.count(), 3);
    // A held key presses once.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
    QApplication::sendEvent(loadDefault, &repeated);
    QCOMPARE(clicks.count(), 3);
    // Enter in a text box stays the text box's.
    QTest::keyClick(widget("Text1"), Qt::Key_Return);
    QCOMPARE(clicks.count(), 3);
  }

  void tabGoesThroughTheControlsFrameByFrame() {
    const QStringList expected = {"qt_tabwidget_tabbar",
                                  // Main
                                  "Text1", "Combo5", "Combo1", "Combo9", "Text4", "Combo10",
                                  "Combo11", "Combo7", "Combo12", "Combo13", "Check1", "Combo2",
                                  "Combo14",
                                  // Decode Output, CHINA Only, TX setup
                                  "Option2_0", "Option2_1", "Option2_2", "Check4", "Combo6",
                                  "Combo4", "Option1_0", "Option1_1", "Check5", "Check7", "Check8",
                                  "Check9", "Check15", "Check3", "Check10", "Check11", "Check12",
                                  // Text, Trans
                                  "Text7", "Text6", "Combo3", "Text10", "Check13", "Text16",
                                  "Check14", "Text17", "Check6", "Text2",
                                  // Digipeater, FREQ Tx/RX CTCSS
                                  "Check2", "Combo8", "Text3", "Text5", "Check16", "Slider3",
                                  // Smart beaconing, Backlight, Volume
                                  "Text8", "Text9", "Text14", "Text11", "Text12", "Text13",
                                  "Text15", "Combo16", "Slider2", "Slider1",
                                  // Config, then Exit
                                  "CmbCommPort", "Command1", "Command2", "Command0", "Command4",
                                  "Command5", "checkVerify", "Command3",
                                  // GPRS SETUP
                                  "Text27", "Combo17", "Text25", "Combo15", "Text20", "Command8",
                                  "Command6", "Command7", "buttonLoginTest", "Text24"};
    QCOMPARE(tabChain(), expected);

    // Shown, the traffic display comes last.
    window_->resize(730, 577);
    QCOMPARE(tabChain(), expected + QStringList{"TxtDisp"});
  }

  void tabSkipsTheTrafficDisplayWhileItLiesOutsideTheWindow() {
    auto* exit = widget("Command3");
    auto* display = widget("TxtDisp");
    exit->setFocus();
    QTest::keyClick(exit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tabBar());

    window_->resize(730, 577);
    QTRY_VERIFY(!display->visibleRegion().isEmpty());
    exit->setFocus();
    QTest::keyClick(exit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), display);
    // Tab leaves the display rather than staying in it.
    QTest::keyClick(display, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tabBar());

    // Made small again, the window takes the focus out of the display it hides.
    display->setFocus();
    window_->resize(MainWindow::kDesignedSize);
    QVERIFY(QApplication::focusWidget() != display);
  }

  void portListFollowsThePortsEachTimeItOpens() {
    QList<PortEntry> ports = {{"COM1", "/dev/ttyS0", "built-in"},
                              {"/dev/ttyUSB0", "/dev/ttyUSB0", "USB serial, /dev/ttyUSB0"}};
    int asked = 0;
    window_->setPortDiscovery([&] {
      ++asked;
      return ports;
    });
    auto* selector = widget<QComboBox>("CmbCommPort");
    form_->CmbCommPort.setText("/dev/ttyUSB1");  // typed before the adapter is plugged in
    const auto listed = [selector] {
      QStringList items;
      for (int i = 0; i < selector->count(); ++i) items << selector->itemText(i);
      return items;
    };

    // A click on the arrow opens the list.
    QTest::mouseClick(selector, Qt::LeftButton, {},
                      QPoint(selector->width() - 5, selector->height() / 2));
    QCOMPARE(asked, 1);
    QCOMPARE(listed(), QStringList({"COM1", "/dev/ttyUSB0"}));
    selector->hidePopup();

    // One adapter pulled out, another plugged in.
    ports = {{"COM1", "/dev/ttyS0", "built-in"},
             {"/dev/ttyUSB1", "/dev/ttyUSB1", "USB serial, /dev/ttyUSB1"}};
    selector->showPopup();
    QCOMPARE(asked, 2);
    QCOMPARE(listed(), QStringList({"COM1", "/dev/ttyUSB1"}));
    QCOMPARE(selector->itemData(1, Qt::ToolTipRole).toString(),
             QString("USB serial, /dev/ttyUSB1"));
    QCOMPARE(selector->currentText(), QString("/dev/ttyUSB1"));
    QCOMPARE(selector->currentIndex(), 1);
    selector->hidePopup();

    // The chosen port pulled out: its text stays.
    ports = {{"COM1", "/dev/ttyS0", "built-in"}};
    selector->showPopup();
    QCOMPARE(listed(), QStringList({"COM1"}));
    QCOMPARE(selector->currentText(), QString("/dev/ttyUSB1"));
    QCOMPARE(form_->CmbCommPort.text(), QString("/dev/ttyUSB1"));
    selector->hidePopup();
  }

  void windowKeepsItsSizeAndPlaceBetweenRuns() {
    QTemporaryDir config;
    UserSettings settings(config.filePath("trakon6-config.conf"));
    window_->rememberIn(&settings);  // the first run: nothing stored yet
    QCOMPARE(window_->size(), MainWindow::kDesignedSize);
    window_->resize(640, 600);
    window_->move(40, 50);
    QTRY_COMPARE(window_->pos(), QPoint(40, 50));
    window_.reset();  // the program ends

    MainWindow nextRun(*form_);
    nextRun.rememberIn(&settings);
    nextRun.show();
    QVERIFY(QTest::qWaitForWindowExposed(&nextRun));
    QCOMPARE(nextRun.size(), QSize(640, 600));
    QCOMPARE(nextRun.pos(), QPoint(40, 50));
    QVERIFY(!QFileInfo(settings.filePath()).fileName().contains("Sertavo"));
  }

  void windowIsNeverSmallerThanItsControlsNeed() {
    window_->resize(300, 200);
    QCOMPARE(window_->size(), MainWindow::kDesignedSize);
    for (int tab : {0, 1}) {
      form_->SSTab1.setCurrentIndex(tab);
      for (const FieldRow& row : fieldTable()) {
        if (row.tab != (tab == 0 ? Tab::RfRadio : Tab::GprsSetup)) continue;
        QList<QWidget*> widgets;
        if (row.kind == FieldKind::OptionGroup) {
          for (int i = 0; i < row.items.size(); ++i)
            widgets << widget(row.name + "_" + QString::number(i));
        } else {
          widgets << widget(row.name);
        }
        for (QWidget* control : widgets) {
          const QRect onWindow(control->mapTo(window_.get(), QPoint(0, 0)), control->size());
          QVERIFY2(window_->rect().contains(onWindow), qPrintable(control->objectName()));
        }
      }
    }
  }
};

QTEST_MAIN(DesktopConventionsTest)
#include "test_desktop_conventions.moc"
