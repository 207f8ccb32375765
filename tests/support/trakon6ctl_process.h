#pragma once
// Runs the built trakon6ctl as a separate process, as a script would.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct Trakon6ctlRun {
  int exitCode = -1;  // -1 when it did not end normally within the time allowed
  QByteArray out;
  QString err;
};

// The data folder of every run here (XDG_DATA_HOME), where it keeps its reads: the test's own,
// never the user's.
inline QString trakon6ctlDataHome() {
  static const QTemporaryDir home;
  return home.path();
}

// `input` is what it reads from standard input, which is closed after it.
inline Trakon6ctlRun trakon6ctl(const QStringList& arguments, const QByteArray& input = {}) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_DATA_HOME"), trakon6ctlDataHome());
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(TRAKON6CTL_PATH), arguments);
  process.write(input);
  process.closeWriteChannel();
  Trakon6ctlRun run;
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) return run;
  run.exitCode = process.exitCode();
  run.out = process.readAllStandardOutput();
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}
