// trakon6-config: the window program. This file only puts the parts together: the Form (the
// window's fields), the operations behind its buttons, the window that shows the fields, and
// the window's own dialogs that the operations ask through.

#include <QApplication>
#include <QCommandLineParser>

#include "form/form.h"
#include "operations/operations.h"
#include "serial/clock.h"
#include "serial/port_discovery.h"
#include "serial/port_settings.h"
#include "serial/serial_link.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"

using namespace trakon6;

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("trakon6-config"));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Configuration of the Trakon6 APRS tracker."));
  parser.addHelpOption();
  const QCommandLineOption portOption(
      QStringLiteral("port"),
      QStringLiteral("Preselect the serial port DEVICE (COMn or a /dev/ path)."),
      QStringLiteral("DEVICE"));
  parser.addOption(portOption);
  parser.process(app);

  Form form;

  // Start-up: the stored port, then the ports that can be opened.
  PortSettings settings;
  startUpPorts(form, settings);
  // A port given on the command line wins over the stored one.
  if (parser.isSet(portOption)) form.CmbCommPort.setText(parser.value(portOption));

  RealClock clock;
  Operations operations(form, std::make_unique<SerialLink>(), settings, clock);
  MainWindow window(form);
  FileDialogPicker picker(&window);
  operations.setFilePicker(&picker, QCoreApplication::applicationDirPath());
  MessageBoxExitQuestion exitQuestion(&window);
  operations.setExitQuestion(&exitQuestion);

  QObject::connect(&operations, &Operations::progress, &window,
                   [&window](Dialogue, int done, int steps) { window.showProgress(done, steps); });
  QObject::connect(&operations, &Operations::finished, &window, &MainWindow::hideProgress);
  QObject::connect(&operations, &Operations::endRequested, &app, &QCoreApplication::quit);
  QObject::connect(&window, &MainWindow::closing, &operations, &Operations::unload);

  window.show();
  return app.exec();
}
