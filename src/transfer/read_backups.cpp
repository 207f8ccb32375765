#include "transfer/read_backups.h"

#include <algorithm>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include "form/form.h"
#include "transfer/setup_file.h"
#include "transfer/whole_file.h"

namespace trakon6 {

namespace {

// The GPRS login lines: no part of what a read reads.
const QStringList kGprsLinePrefixes = {"29=", "30=", "31="};

// The names this class gives: the station, the time of the read (which sorts as it runs), and
// the number of a second read within the same second. A file of such a name is pruned only when
// the record says this class wrote it: the user may name a file of theirs the same way.
const QRegularExpression kKeptName(
    QStringLiteral(R"(^\w+(?:-\w+)?_(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d)(?:_(\d+))?\.ini$)"));

// The names of the files kept so far, one a line, in the folder beside them. Hidden, and no
// setup file, so neither the Load file dialog nor a listing of the setup files shows it.
const QString kRecordName = QStringLiteral(".written-by-trakon6-config");

// A name the record may hold: a kept file's name, in the folder itself.
bool isKeptName(const QString& name) {
  return kKeptName.match(name).hasMatch();
}

QStringList recordedNames(const QDir& folder) {
  QFile record(folder.filePath(kRecordName));
  if (!record.open(QIODevice::ReadOnly)) return {};
  QStringList names;
  for (const QString& line : QString::fromUtf8(record.readAll()).split(u'\n', Qt::SkipEmptyParts))
    if (isKeptName(line) && !names.contains(line)) names << line;
  return names;
}

bool storeRecord(const QDir& folder, const QStringList& names) {
  QByteArray bytes;
  for (const QString& name : names) bytes += name.toUtf8() + '\n';
  return !saveWholeFile(folder.filePath(kRecordName), bytes);
}

QString safeForFileName(const QString& text) {
  QString safe;
  for (const QChar c : text) {
    const bool plain =
        (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
    safe += plain ? c : QChar(u'_');
  }
  return safe;
}

bool isGprsLine(const QString& line) {
  for (const QString& prefix : kGprsLinePrefixes)
    if (line.startsWith(prefix)) return true;
  return false;
}

}  // namespace

QString ReadBackups::defaultFolder() {
  // The window program's data folder by its name, whichever program asks.
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
      .filePath(QStringLiteral("trakon6-config/backups"));
}

QString ReadBackups::fileName(const QString& callsign, const QString& ssid,
                              const QDateTime& readAt) {
  QString station = callsign.isEmpty() ? QStringLiteral("unnamed") : safeForFileName(callsign);
  if (!ssid.isEmpty()) station += u'-' + safeForFileName(ssid);
  return station + readAt.toString(QStringLiteral("_yyyy-MM-dd_HH-mm-ss")) + QStringLiteral(".ini");
}

std::optional<QString> ReadBackups::keep(const Form& form, const QDateTime& readAt) const {
  const SetupFileLines content = setupFileLines(form);
  if (!content.ok()) return std::nullopt;
  QStringList lines;
  for (const QString& line : content.lines)
    if (!isGprsLine(line)) lines << line;
  const QByteArray bytes = setupFileBytes(lines);

  const QDir folder(folder_);
  if (!folder.mkpath(QStringLiteral("."))) return std::nullopt;
  const QString name = fileName(form.Text1.text(), form.Combo5.text(), readAt);
  // Two reads within one second (a fleet of trackers with one callsign) keep both.
  for (int copy = 1; copy < 100; ++copy) {
    const QString kept = copy == 1 ? name : name.chopped(4) + QStringLiteral("_%1.ini").arg(copy);
    const QString path = folder.filePath(kept);
    if (QFileInfo::exists(path)) continue;
    // A file that cannot be written in full (a full disk) is not left behind, not even empty.
    if (createWholeFile(path, bytes)) return std::nullopt;
    // Only a file in the record is ever pruned; one the record could not take stays for good.
    QStringList names = recordedNames(folder);
    names << kept;
    if (storeRecord(folder, names)) prune();
    return path;
  }
  return std::nullopt;
}

void ReadBackups::prune() const {
  struct Kept {
    QString time;
    int copy;
    QString name;
  };
  const QDir folder(folder_);
  // Files of the record that are gone (deleted by the user) leave it.
  std::vector<Kept> kept;
  QStringList present;
  for (const QString& name : recordedNames(folder)) {
    if (!QFileInfo(folder.filePath(name)).isFile()) continue;
    const QRegularExpressionMatch match = kKeptName.match(name);
    kept.push_back({match.captured(1), match.captured(2).toInt(), name});
    present << name;
  }
  if (qsizetype(kept.size()) <= kept_) {
    storeRecord(folder, present);
    return;
  }
  // Newest first.
  std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
    return a.time != b.time ? a.time > b.time : a.copy > b.copy;
  });
  for (std::size_t i = std::size_t(kept_); i < kept.size(); ++i) {
    if (QFile::remove(folder.filePath(kept[i].name))) present.removeOne(kept[i].name);
  }
  storeRecord(folder, present);
}

}  // namespace trakon6
