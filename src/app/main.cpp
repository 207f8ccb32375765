// trakon6-config: the window program. This file only puts the parts together: the Form (the
// window's fields), the operations behind its buttons, and the window that shows the fields.

#include <QApplication>
#include <QCommandLineParser>

#include "form/form.h"
#include "ui/main_window.h"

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

  trakon6::Form form;

  // Start-up of the window's state (stored port, port discovery, ...) and the operations behind
  // the buttons (form.Command1 `clicked`, ...) are connected here, before the window is shown.

  // A port given on the command line wins over the stored one.
  if (parser.isSet(portOption)) form.CmbCommPort.setText(parser.value(portOption));

  trakon6::MainWindow window(form);
  window.show();
  return app.exec();
}
