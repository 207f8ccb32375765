#pragma once
// trakon6-sim started as its own process on a pseudo-terminal, for tests in real time.

#include <QProcess>
#include <QStringList>
#include <QtTest>

namespace trakon6 {

class SimulatorProcess {
 public:
  // Starts the simulator with `arguments`; `device()` is empty when it did not come up.
  explicit SimulatorProcess(const QStringList& arguments = {}) {
    process_.setProgram(QStringLiteral(TRAKON6_SIM_PATH));
    process_.setArguments(arguments);
    process_.start();
    if (!process_.waitForStarted(5000)) return;
    while (!process_.canReadLine() && process_.waitForReadyRead(5000)) {
    }
    device_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
  }
  ~SimulatorProcess() {
    process_.terminate();
    if (!process_.waitForFinished(3000)) process_.kill();
  }

  const QString& device() const { return device_; }
  // What it logged so far.
  QString log() {
    log_ += QString::fromLocal8Bit(process_.readAllStandardError());
    return log_;
  }
  QProcess& process() { return process_; }

 private:
  QProcess process_;
  QString device_;
  QString log_;
};

}  // namespace trakon6
