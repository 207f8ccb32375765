#pragma once
// The program's one window: the Designer form whose widgets are named after the fields, bound to
// the Form. It holds no settings of its own; everything it shows lives in the Form.

#include <QList>
#include <QMainWindow>
#include <functional>
#include <memory>

#include "serial/port_discovery.h"

namespace Ui {
class MainWindow;
}

namespace trakon6 {

class Form;
class UserSettings;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // The window at its designed size; `form` must outlive it.
  explicit MainWindow(Form& form, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The client area the window was designed for; the traffic display lies right of it.
  static constexpr QSize kDesignedSize{496, 577};
  // Lines of text the status label shows whole.
  static constexpr int kStatusLines = 3;

  // Finds the ports that can be opened; asked each time the port list opens.
  using PortDiscovery = std::function<QList<PortEntry>()>;
  void setPortDiscovery(PortDiscovery discovery) { portDiscovery_ = std::move(discovery); }

  // Takes the size and position stored in `settings` from the last run, and stores them there
  // again when the window goes, however the program ends. `settings` must outlive the window.
  void rememberIn(UserSettings* settings);

 public slots:
  // The thin bar under the status label that follows a running dialogue: `done` of `steps`.
  void showProgress(int done, int steps);
  void hideProgress();

 signals:
  // The user closes the window by its frame (close box, system menu). The window closes; this
  // is where the serial port is let go.
  void closing();
  // The window has been painted for the first time: it is in view.
  void firstPainted();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void letTabReachTrafficDisplayWhenShown();

  Form& form_;
  std::unique_ptr<Ui::MainWindow> ui_;
  PortDiscovery portDiscovery_ = discoverPorts;
  UserSettings* userSettings_ = nullptr;
  bool painted_ = false;
};

}  // namespace trakon6
