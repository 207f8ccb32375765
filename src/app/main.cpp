// trakon6-config: the window program. This file only puts the parts together: the Form (the
// window's fields), the operations behind its buttons, the window that shows the fields, and
// the window's own dialogs that the operations ask through.

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QTimer>

#include "form/form.h"
#include "gprs/gprs_dialogues.h"
#include "operations/operations.h"
#include "serial/clock.h"
#include "serial/port_discovery.h"
#include "serial/port_settings.h"
#include "serial/serial_link.h"
#include "transfer/read_backups.h"
#include "ui/extra_controls.h"
#include "ui/first_paint_probe.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"
#include "ui/translation.h"
#include "ui/user_settings.h"

using namespace trakon6;

namespace {

// The window program's command line.
struct CommandLine {
  QCommandLineParser parser;
  const QCommandLineOption port{
      QStringLiteral("port"),
      QStringLiteral("Preselect the serial port DEVICE (COMn or a /dev/ path)."),
      QStringLiteral("DEVICE")};
  const QCommandLineOption language{
      QStringLiteral("lang"),
      QStringLiteral("Show the window in LANGUAGE (en, zh_CN) instead of the system's."),
      QStringLiteral("LANGUAGE")};

  CommandLine() {
    parser.setApplicationDescription(QStringLiteral("Configuration of the Trakon6 APRS tracker."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(port);
    parser.addOption(language);
  }
};

void nameTheApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("trakon6-config"));
  QCoreApplication::setApplicationVersion(QStringLiteral(TRAKON6_VERSION));
}

// --help and --version need no window, so they are answered without a display.
bool asksForHelpOrVersion(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const QByteArray argument(argv[i]);
    if (argument == "--help" || argument == "-h" || argument == "-?" || argument == "--version" ||
        argument == "-v")
      return true;
  }
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (asksForHelpOrVersion(argc, argv)) {
    QCoreApplication console(argc, argv);
    nameTheApplication();
    CommandLine commandLine;
    commandLine.parser.process(console);  // prints and ends the program
  }

  QApplication app(argc, argv);
  nameTheApplication();
  QGuiApplication::setDesktopFileName(QStringLiteral("org.trakon6.Trakon6Config"));
  CommandLine commandLine;
  commandLine.parser.process(app);
  const QCommandLineParser& parser = commandLine.parser;
  const QCommandLineOption& portOption = commandLine.port;
  QString language = parser.value(commandLine.language);
  if (language.isEmpty()) language = settingsLanguage(UserSettings::defaultFilePath());
  installTranslation(app, chooseLanguage(language, QLocale::system().uiLanguages()));

  Form form;

  // Start-up: the stored port; the ports that can be opened are looked for once the window is
  // in view (below).
  PortSettings settings;
  presetPortSelector(form, settings);
  // A port given on the command line wins over the stored one.
  if (parser.isSet(portOption)) form.CmbCommPort.setText(parser.value(portOption));

  RealClock clock;
  Operations operations(form, std::make_unique<SerialLink>(), settings, clock);
  // The window's size and place and the last folder of a setup file, kept for the user.
  UserSettings userSettings(UserSettings::defaultFilePath());
  MainWindow window(form);
  window.rememberIn(&userSettings);
  // Every read is kept, and the open dialog offers the kept reads.
  const QString backupFolder = ReadBackups::defaultFolder();
  operations.setBackupFolder(backupFolder);
  FileDialogPicker picker(&window, &userSettings, backupFolder);
  operations.setFilePicker(&picker, QCoreApplication::applicationDirPath());
  MessageBoxExitQuestion exitQuestion(&window);
  operations.setExitQuestion(&exitQuestion);
  MessageBoxUnverifiedLoginQuestion loginQuestion(&window);
  operations.gprsDialogues().setUnverifiedLoginQuestion(&loginQuestion);
  bindExtraControls(&window, operations, &userSettings);

  QObject::connect(&operations, &Operations::progress, &window,
                   [&window](Dialogue, int done, int steps) { window.showProgress(done, steps); });
  QObject::connect(&operations, &Operations::finished, &window, &MainWindow::hideProgress);
  QObject::connect(&operations, &Operations::endRequested, &app, &QCoreApplication::quit);
  // A warning no status text carries (the port settings file could not keep the chosen port):
  // told once, beside the window, while the operation goes on.
  QObject::connect(&operations, &Operations::warning, &window,
                   [&window, told = QStringList()](const QString& message) mutable {
                     if (told.contains(message)) return;
                     told << message;
                     auto* box =
                         new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(),
                                         message, QMessageBox::Ok, &window);
                     box->setTextFormat(Qt::PlainText);
                     box->setAttribute(Qt::WA_DeleteOnClose);
                     box->setModal(false);
                     box->show();
                   });
  QObject::connect(&window, &MainWindow::closing, &operations, &Operations::unload);

  // Looking for the ports that can be opened tries each of them, which takes longer than
  // showing the window: it is done right after the window is first painted. The list is looked
  // at again whenever it opens, so nobody sees it unfilled.
  QObject::connect(&window, &MainWindow::firstPainted, &window, [&form] {
    QTimer::singleShot(0, [&form] { addPortItems(form.CmbCommPort, discoverPorts()); });
  });
  FirstPaintProbe::watch(window);
  window.show();
  return app.exec();
}
