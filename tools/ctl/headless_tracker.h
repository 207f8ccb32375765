#pragma once
// A tracker on a real serial port, driven without a window: the fields, real time, and the
// window's operations on them. The port given is the port every conversation opens.

#include <memory>

#include <QTextStream>

#include "form/form.h"
#include "operations/operations.h"
#include "serial/clock.h"
#include "serial/port_settings.h"
#include "serial/serial_link.h"
#include "serial/session.h"
#include "transfer/read_backups.h"

namespace trakon6::ctl {

struct HeadlessTracker {
  // Where a read or a write keeps the port it opens for the window's next start.
  enum class PortMemory {
    WindowSettings,  // in the window's port settings file, as the window does
    None,            // nowhere: one of many trackers, or a GPRS command
  };

  // No tracker: the operations on fields and files only.
  HeadlessTracker() : HeadlessTracker(QString(), PortMemory::None) {}
  // The port selector shows `port`, as if the user had chosen it.
  explicit HeadlessTracker(const QString& port, PortMemory memory = PortMemory::WindowSettings)
      : settings(memory == PortMemory::WindowSettings ? PortSettings() : PortSettings(QString())) {
    form.CmbCommPort.setText(port);
    operations.session().choosePort(PortChoice::chosen(port));
    // Every read is kept with the window's, where its Load file offers them.
    operations.setBackupFolder(ReadBackups::defaultFolder());
    QObject::connect(&operations, &Operations::warning, [](const QString& message) {
      QTextStream(stderr) << "trakon6ctl: warning: " << message << '\n';
    });
  }

  Form form;
  const PortSettings settings;
  RealClock clock;
  Operations operations{form, std::make_unique<SerialLink>(), settings, clock};
};

}  // namespace trakon6::ctl
