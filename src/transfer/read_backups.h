#pragma once
// Every configuration a read finds is kept as an ordinary setup file in a folder of the user's,
// so that an earlier configuration can always be restored with Load file and Write Config. A
// kept file holds what a read reads, lines 01 to 28 (no GPRS login, so no passcode); it is named
// after the tracker's callsign and SSID and the time of the read. Past the bound, the oldest kept
// files go: only files this class wrote, which it records in a hidden file in the folder, so a
// user's file is never touched, whatever its name.

#include <optional>

#include <QDateTime>
#include <QString>

namespace trakon6 {

class Form;

class ReadBackups {
 public:
  // Enough for a year of weekly reads of a few trackers, at well under a kilobyte each.
  static constexpr int kKept = 200;

  // "backups" in the window program's data folder (on Linux ~/.local/share/trakon6-config/
  // backups): the window and trakon6ctl keep their reads in the same place.
  static QString defaultFolder();

  explicit ReadBackups(QString folder, int kept = kKept)
      : folder_(std::move(folder)), kept_(kept) {}

  const QString& folder() const { return folder_; }

  // Keeps the form's configuration, read at `readAt`. The full name of the file; nothing when the
  // configuration has no setup file form (Save to file would refuse it) or the file cannot be
  // written in full, in which case no file is left.
  std::optional<QString> keep(const Form& form,
                              const QDateTime& readAt = QDateTime::currentDateTime()) const;

  // "BG7ABC-9_2024-05-01_14-03-22.ini": the callsign and SSID (characters other than letters and
  // digits as "_"), the date and the time.
  static QString fileName(const QString& callsign, const QString& ssid, const QDateTime& readAt);

 private:
  void prune() const;

  QString folder_;
  int kept_;
};

}  // namespace trakon6
