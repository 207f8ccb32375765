#pragma once
// What the window remembers for its user between runs: its size and position, and the folder of
// the last setup file. Kept in the user's configuration folder, apart from the port settings
// file.

#include <QByteArray>
#include <QString>

namespace trakon6 {

class UserSettings {
 public:
  explicit UserSettings(QString filePath) : filePath_(std::move(filePath)) {}

  // "trakon6-config.conf" in the user's configuration folder for this program.
  static QString defaultFilePath();

  const QString& filePath() const { return filePath_; }

  // As QWidget::saveGeometry gives it; empty before the first run has ended.
  QByteArray windowGeometry() const;
  void setWindowGeometry(const QByteArray& geometry);

  // The folder of the setup file last loaded or saved; empty before the first.
  QString lastFolder() const;
  void setLastFolder(const QString& folder);

  // Whether Write Config is verified by a read-back; off until the user ticks "Verify".
  bool verifyAfterWrite() const;
  void setVerifyAfterWrite(bool on);

 private:
  QString filePath_;
};

}  // namespace trakon6
