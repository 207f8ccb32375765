#include "transfer/setup_file_operations.h"

#include <algorithm>

#include <QFile>

#include "config/interpreter.h"
#include "form/form.h"
#include "serial/port_settings.h"
#include "transfer/setup_file.h"
#include "transfer/whole_file.h"

namespace trakon6 {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// A setup file may not take the port settings file's place; nothing is read or written.
bool refusedAsPortSettings(Form& form, const QString& name) {
  if (!isPortSettingsFile(name)) return false;
  form.Label19.setText(
      QStringLiteral("%1 is the port settings file, not a setup file: choose another").arg(name));
  return true;
}

}  // namespace

FilePicker::Request loadFileRequest(const QString& programFolder) {
  return {FilePicker::Purpose::Open, QStringLiteral("请选择要打开的文件"),
          QStringLiteral("ini文件(*.ini)"), programFolder, false};
}

FilePicker::Request saveFileRequest(const QString& programFolder) {
  return {FilePicker::Purpose::Save, QStringLiteral("Save"), QStringLiteral("setup file(*.ini)"),
          programFolder, true};
}

FileOutcome loadFile(Form& form, QString& lineBuffer, FilePicker& picker,
                     const QString& programFolder) {
  const QString name = picker.pick(loadFileRequest(programFolder));
  if (name.isEmpty()) return FileOutcome::Cancelled;
  if (refusedAsPortSettings(form, name)) return FileOutcome::Stopped;
  form.TxtDisp.setText(name + kLineEnd + kLineEnd);

  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) {
    form.Label19.setText(QStringLiteral("Cannot open %1: %2").arg(name, file.errorString()));
    return FileOutcome::FileError;
  }
  // Read one byte past the limit: a device (/dev/zero) has no size to ask for beforehand.
  const QByteArray bytes = file.read(kLargestSetupFile + 1);
  if (file.error() != QFileDevice::NoError) {
    form.Label19.setText(QStringLiteral("Cannot read %1: %2").arg(name, file.errorString()));
    return FileOutcome::FileError;
  }
  if (bytes.size() > kLargestSetupFile) {
    form.Label19.setText(
        QStringLiteral("%1 is larger than any setup file can be (1 MB): nothing was loaded")
            .arg(name));
    return FileOutcome::FileError;
  }
  // Closed before any line is applied, so a file whose load stops can be saved over at once.
  file.close();

  const QStringList lines = splitSetupFileLines(bytes);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    lineBuffer = lines[i];
    form.TxtDisp.append(lineBuffer + kLineEnd);
    if (!peizhi(lineBuffer, form)) {
      form.Label19.setText(
          QStringLiteral("Load stopped at line %1: %2").arg(QString::number(i + 1), lineBuffer));
      return FileOutcome::Stopped;
    }
  }
  // A file without a single configuration line (a picture, an empty file, another program's
  // settings) changed nothing, which would look like a load: it is named instead.
  if (std::none_of(lines.begin(), lines.end(),
                   [](const QString& line) { return isConfigurationLine(line); })) {
    form.Label19.setText(
        QStringLiteral("%1 holds no configuration lines: nothing was loaded").arg(name));
    return FileOutcome::Stopped;
  }
  return FileOutcome::Done;
}

FileOutcome saveToFile(Form& form, FilePicker& picker, const QString& programFolder) {
  const QString name = picker.pick(saveFileRequest(programFolder));
  if (name.isEmpty()) return FileOutcome::Cancelled;
  if (refusedAsPortSettings(form, name)) return FileOutcome::Stopped;

  const SetupFileLines content = setupFileLines(form);
  if (!content.ok()) {
    form.Label19.setText(content.failure);
    return FileOutcome::Stopped;
  }
  const QByteArray bytes = setupFileBytes(content.lines);
  // A file that carries the APRS-IS passcode is for its owner's eyes.
  const NewFileAccess access =
      form.Text25.text().isEmpty() ? NewFileAccess::Usual : NewFileAccess::OwnerOnly;
  if (const std::optional<QString> failure = saveWholeFile(name, bytes, access)) {
    form.Label19.setText(QStringLiteral("Cannot write %1: %2").arg(name, *failure));
    return FileOutcome::FileError;
  }
  return FileOutcome::Done;
}

}  // namespace trakon6
