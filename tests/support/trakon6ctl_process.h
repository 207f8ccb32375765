#pragma once
// Runs the built trakon6ctl as a separate process, as a script would.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

struct Trakon6ctlRun {
  int exitCode = -1;  // -1 when it did not end normally within the time allowed
  QByteArray out;
  QString err;
};

// `input` is what it reads from standard input, which is closed after it.
inline Trakon6ctlRun trakon6ctl(const QStringList& arguments, const QByteArray& input = {}) {
  QProcess process;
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
