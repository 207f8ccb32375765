#include "ui/main_window.h"

#include <QCloseEvent>
#include <QTabBar>

#include "form/form.h"
#include "ui/accessibility.h"
#include "ui/binders.h"
#include "ui/interface_font.h"
#include "ui/keyboard.h"
#include "ui/port_selector.h"
#include "ui/settings_aids.h"
#include "ui/user_settings.h"
#include "ui_main_window.h"

namespace trakon6 {

MainWindow::MainWindow(Form& form, QWidget* parent)
    : QMainWindow(parent), form_(form), ui_(std::make_unique<Ui::MainWindow>()) {
  ui_->setupUi(this);
  // Before binding: the title label's hover look starts from the font it has then.
  setFont(interfaceFont());
  // The status label is two lines of the window's font high; a read that reports errors wraps
  // them into a third line, which a slightly smaller font keeps in view.
  ui_->Label19->setFont(fontForLines(font(), kStatusLines, ui_->Label19->height()));
  const QStringList unbound = bindAll(form, this);
  if (!unbound.isEmpty())
    qWarning("main window: no widget for the fields %s", qPrintable(unbound.join(u' ')));
  resize(kDesignedSize);
  // Smaller, the window would hide controls; larger, it shows the traffic display.
  setMinimumSize(kDesignedSize);

  addButtonKeys(this);
  letTabLeaveDisplays(this);
  QList<QWidget*> tabs = {ui_->SSTab1->tabBar()};
  tabs << tabOrder(ui_->tabRfRadio,
                   {QStringLiteral("frameMain"), QStringLiteral("frameDecodeOutput"),
                    QStringLiteral("frameChinaOnly"), QStringLiteral("frameTxSetup"),
                    QStringLiteral("frameText"), QStringLiteral("frameTrans"),
                    QStringLiteral("frameDigipeater"), QStringLiteral("frameFreq"),
                    QStringLiteral("frameSmartBeaconing"), QStringLiteral("frameBacklight"),
                    QStringLiteral("frameVolume"), QStringLiteral("frameConfig")});
  tabs << tabOrder(ui_->tabGprsSetup, {QStringLiteral("Frame16")});
  tabs << ui_->TxtDisp;
  chainForTab(tabs);
  letTabReachTrafficDisplayWhenShown();
  makeAccessible(this, form);

  // A USB serial adapter plugged in or pulled out since start-up shows in the list at once.
  connect(ui_->CmbCommPort, &PortSelector::aboutToShowPopup, this,
          [this] { refreshPortItems(form_.CmbCommPort, portDiscovery_()); });
  installSettingAids(this, form);
}

// "Exit" ends the program without closing the window, so the window stores its place as it goes.
MainWindow::~MainWindow() {
  if (userSettings_) userSettings_->setWindowGeometry(saveGeometry());
}

void MainWindow::rememberIn(UserSettings* settings) {
  userSettings_ = settings;
  if (settings) restoreGeometry(settings->windowGeometry());
}

void MainWindow::showProgress(int done, int steps) {
  ui_->readProgress->setRange(0, steps);
  ui_->readProgress->setValue(done);
  ui_->readProgress->show();
}

void MainWindow::hideProgress() {
  ui_->readProgress->hide();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  letTabReachTrafficDisplayWhenShown();
}

// At the designed size the traffic display lies right of the window's edge: Tab would vanish
// into it.
void MainWindow::letTabReachTrafficDisplayWhenShown() {
  QPlainTextEdit* display = ui_->TxtDisp;
  const bool shown = rect().intersects(QRect(display->mapTo(this, QPoint(0, 0)), display->size()));
  display->setFocusPolicy(shown ? Qt::StrongFocus : Qt::NoFocus);
  if (!shown && display->hasFocus()) focusNextChild();
}

void MainWindow::paintEvent(QPaintEvent* event) {
  QMainWindow::paintEvent(event);
  if (painted_) return;
  painted_ = true;
  emit firstPainted();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  emit closing();
  QMainWindow::closeEvent(event);
}

}  // namespace trakon6
