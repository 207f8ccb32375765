#pragma once
// A tracker on a real serial port, driven without a window: the fields, the port settings file
// the window uses, real time, and the operations of the window on them.

#include <memory>

#include "form/form.h"
#include "operations/operations.h"
#include "serial/clock.h"
#include "serial/port_settings.h"
#include "serial/serial_link.h"
#include "transfer/read_backups.h"

namespace trakon6::ctl {

struct HeadlessTracker {
  // The port selector shows `port`, as if the user had chosen it.
  explicit HeadlessTracker(const QString& port) { setUp(port); }
  // The same, with the port settings kept in `settingsFile` instead of the window's own file.
  HeadlessTracker(const QString& port, const QString& settingsFile) : settings(settingsFile) {
    setUp(port);
  }

  Form form;
  const PortSettings settings;  // the window's own file: the port is stored as a read stores it
  RealClock clock;
  Operations operations{form, std::make_unique<SerialLink>(), settings, clock};

 private:
  void setUp(const QString& port) {
    form.CmbCommPort.setText(port);
    // Every read is kept with the window's, where its Load file offers them.
    operations.setBackupFolder(ReadBackups::defaultFolder());
  }
};

}  // namespace trakon6::ctl
