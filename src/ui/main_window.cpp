#include "ui/main_window.h"

#include <QCloseEvent>

#include "ui/binders.h"
#include "ui_main_window.h"

namespace trakon6 {

MainWindow::MainWindow(Form& form, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::MainWindow>()) {
  ui_->setupUi(this);
  const QStringList unbound = bindAll(form, this);
  if (!unbound.isEmpty())
    qWarning("main window: no widget for the fields %s", qPrintable(unbound.join(u' ')));
  resize(kDesignedSize);
}

MainWindow::~MainWindow() = default;

void MainWindow::showProgress(int done, int steps) {
  ui_->readProgress->setRange(0, steps);
  ui_->readProgress->setValue(done);
  ui_->readProgress->show();
}

void MainWindow::hideProgress() {
  ui_->readProgress->hide();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  emit closing();
  QMainWindow::closeEvent(event);
}

}  // namespace trakon6
