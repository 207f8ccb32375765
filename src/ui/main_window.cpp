#include "ui/main_window.h"

#include <QCloseEvent>

#include "ui/binders.h"
#include "ui/interface_font.h"
#include "ui_main_window.h"

namespace trakon6 {

MainWindow::MainWindow(Form& form, QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::MainWindow>()) {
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
