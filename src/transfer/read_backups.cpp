#include "transfer/read_backups.h"

#include <algorithm>
#include <vector>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include "form/form.h"
#include "transfer/setup_file.h"

namespace trakon6 {

namespace {

// The GPRS login lines: no part of what a read reads.
const QStringList kGprsLinePrefixes = {"29=", "30=", "31="};

// The names this class gives, and only those, may be pruned: the station, the time of the read
// (which sorts as it runs), and the number of a second read within the same second.
const QRegularExpression kKeptName(
    QStringLiteral(R"(^\w+(?:-\w+)?_(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d)(?:_(\d+))?\.ini$)"));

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
    const QString path =
        folder.filePath(copy == 1 ? name : name.chopped(4) + QStringLiteral("_%1.ini").arg(copy));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      if (file.exists()) continue;
      return std::nullopt;
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
      file.remove();
      return std::nullopt;
    }
    file.close();
    prune();
    return path;
  }
  return std::nullopt;
}

void ReadBackups::prune() const {
  struct Kept {
    QString time;
    int copy;
    QString path;
  };
  std::vector<Kept> kept;
  const QDir folder(folder_);
  for (const QString& name : folder.entryList({QStringLiteral("*.ini")}, QDir::Files)) {
    const QRegularExpressionMatch match = kKeptName.match(name);
    if (match.hasMatch())
      kept.push_back({match.captured(1), match.captured(2).toInt(), folder.filePath(name)});
  }
  if (qsizetype(kept.size()) <= kept_) return;
  // Newest first.
  std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
    return a.time != b.time ? a.time > b.time : a.copy > b.copy;
  });
  for (std::size_t i = std::size_t(kept_); i < kept.size(); ++i) QFile::remove(kept[i].path);
}

}  // namespace trakon6
