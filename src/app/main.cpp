// trakon6-config: the window program. This file only puts the parts together: the Form (the
// window's fields), the operations behind its buttons, and the window that shows the fields.

#include <QApplication>
#include <QCommandLineParser>

#include "form/form.h"
#include "serial/clock.h"
#include "serial/exit_dialogue.h"
#include "serial/port_discovery.h"
#include "serial/port_settings.h"
#include "serial/read_config.h"
#include "serial/serial_link.h"
#include "serial/session.h"
#include "transfer/factory_set.h"
#include "transfer/setup_file_operations.h"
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
  Session session(form, std::make_unique<SerialLink>(), settings, clock);
  MainWindow window(form);
  const QString programFolder = QCoreApplication::applicationDirPath();
  FileDialogPicker picker(&window);
  MessageBoxExitQuestion exitQuestion(&window);

  ReadConfig readConfig(session);
  QObject::connect(&form.Command1, &CaptionField::clicked, &readConfig, &ReadConfig::click);
  QObject::connect(&readConfig, &ReadConfig::progress, &window,
                   [&window](ReadConfig::Stage, int attempt, int attempts) {
                     window.showProgress(attempt, attempts);
                   });
  QObject::connect(&readConfig, &ReadConfig::finished, &window, &MainWindow::hideProgress);

  QObject::connect(&form.Command0, &CaptionField::clicked, [&form] { loadDefault(form); });
  const auto loadSetupFile = [&] { loadFile(form, session.lineBuffer(), picker, programFolder); };
  QObject::connect(&form.Command4, &CaptionField::clicked, loadSetupFile);
  QObject::connect(&form.Command8, &CaptionField::clicked, loadSetupFile);
  QObject::connect(&form.Command5, &CaptionField::clicked,
                   [&] { saveToFile(form, picker, programFolder); });

  ExitDialogue exitDialogue(session, exitQuestion);
  QObject::connect(&form.Command3, &CaptionField::clicked, &exitDialogue, &ExitDialogue::click);
  QObject::connect(&exitDialogue, &ExitDialogue::endRequested, &app, &QCoreApplication::quit);
  QObject::connect(&window, &MainWindow::closing, &session, &Session::unload);

  window.show();
  return app.exec();
}
