// The yardstick of the start-up benchmark: the window's Designer form shown by a program that
// has nothing else: no fields, no binding, no port discovery, no settings. Started the same way
// as trakon6-config, it tells what showing the form alone costs on this machine.

#include <QApplication>
#include <QMainWindow>

#include "ui/first_paint_probe.h"
#include "ui_main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  Ui::MainWindow form;
  form.setupUi(&window);
  trakon6::FirstPaintProbe::watch(window);
  window.show();
  return app.exec();
}
