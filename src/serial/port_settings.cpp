#include "serial/port_settings.h"

#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "form/form.h"
#include "transfer/whole_file.h"

namespace trakon6 {

namespace {

// The profile service hands back at most its buffer of 255 characters less the terminator.
constexpr int kValueLimit = 254;

bool isBlank(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QString withoutBlanks(const QString& text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && isBlank(text.at(begin))) ++begin;
  while (end > begin && isBlank(text.at(end - 1))) --end;
  return text.mid(begin, end - begin);
}

// The file as lines, and the line end it uses (CR LF unless it uses LF alone).
struct IniText {
  QStringList lines;
  QString lineEnd = QStringLiteral("\r\n");
};

IniText parse(const QByteArray& content) {
  const QString text = QString::fromLatin1(content);
  IniText ini;
  if (text.contains(QLatin1Char('\n')) && !text.contains(QLatin1String("\r\n"))) {
    ini.lineEnd = QStringLiteral("\n");
  }
  ini.lines = text.split(QLatin1Char('\n'));
  if (!ini.lines.isEmpty() && ini.lines.last().isEmpty()) ini.lines.removeLast();
  // Every CR before a line's end goes with it: a line that kept one would be read differently
  // once written back, where it stands before the written line end.
  for (QString& line : ini.lines) {
    while (line.endsWith(QLatin1Char('\r'))) line.chop(1);
  }
  return ini;
}

std::optional<QByteArray> contentOf(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

// The name of a section line "[name]", or nothing for any other line.
std::optional<QString> sectionName(const QString& line) {
  const QString text = withoutBlanks(line);
  if (!text.startsWith(QLatin1Char('['))) return std::nullopt;
  const qsizetype close = text.indexOf(QLatin1Char(']'));
  return withoutBlanks(text.mid(1, close < 0 ? -1 : close - 1));
}

// The key of a line "key=value", or nothing.
std::optional<QString> keyName(const QString& line) {
  const qsizetype equals = line.indexOf(QLatin1Char('='));
  if (equals < 0) return std::nullopt;
  return withoutBlanks(line.left(equals));
}

bool sameName(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a section's lines are: its header line and the line after its last line.
struct SectionSpan {
  qsizetype header = -1;
  qsizetype end = -1;
};

SectionSpan findSection(const QStringList& lines, const QString& section) {
  SectionSpan span;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const auto name = sectionName(lines.at(i));
    if (!name) continue;
    if (span.header >= 0) {
      span.end = i;
      return span;
    }
    if (sameName(*name, section)) span.header = i;
  }
  if (span.header >= 0) span.end = lines.size();
  return span;
}

qsizetype findKey(const QStringList& lines, const SectionSpan& span, const QString& key) {
  for (qsizetype i = span.header + 1; i < span.end; ++i) {
    const auto name = keyName(lines.at(i));
    if (name && sameName(*name, key)) return i;
  }
  return -1;
}

QString unquoted(const QString& value) {
  if (value.size() >= 2) {
    const QChar first = value.front();
    if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first) {
      return value.mid(1, value.size() - 2);
    }
  }
  return value;
}

bool folderIsWritable(const QString& folder) {
  const QFileInfo info(folder);
  return info.isDir() && info.isWritable();
}

// The value of the key, or nothing when the file, the section or the key is missing.
std::optional<QString> storedValue(const QString& section, const QString& key,
                                   const QString& fileName) {
  const auto content = contentOf(fileName);
  if (!content) return std::nullopt;
  return iniValue(*content, section, key);
}

}  // namespace

std::optional<QString> iniValue(const QByteArray& content, const QString& section,
                                const QString& key) {
  const IniText ini = parse(content);
  const SectionSpan span = findSection(ini.lines, section);
  if (span.header < 0) return std::nullopt;
  const qsizetype at = findKey(ini.lines, span, key);
  if (at < 0) return std::nullopt;
  const QString& line = ini.lines.at(at);
  const QString value = unquoted(withoutBlanks(line.mid(line.indexOf(QLatin1Char('=')) + 1)));
  return value.left(kValueLimit);
}

QByteArray withIniValue(const QByteArray& content, const QString& section, const QString& key,
                        const QString& value) {
  IniText ini = content.isEmpty() ? IniText() : parse(content);
  QStringList& lines = ini.lines;
  const SectionSpan span = findSection(lines, section);
  if (span.header < 0) {
    lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
    lines.append(key + QLatin1Char('=') + value);
  } else if (const qsizetype at = findKey(lines, span, key); at >= 0) {
    lines[at] = *keyName(lines.at(at)) + QLatin1Char('=') + value;
  } else {
    // After the section's last line that is not blank, so blank lines before the next
    // section stay where they are.
    qsizetype insertAt = span.end;
    while (insertAt - 1 > span.header && withoutBlanks(lines.at(insertAt - 1)).isEmpty()) {
      --insertAt;
    }
    lines.insert(insertAt, key + QLatin1Char('=') + value);
  }
  QString text;
  for (const QString& line : lines) text += line + ini.lineEnd;
  return text.toLatin1();
}

QString ReadINI(const QString& section, const QString& key, const QString& fileName) {
  return storedValue(section, key, fileName).value_or(QString());
}

bool storeIniValue(const QString& section, const QString& key, const QString& value,
                   const QString& fileName) {
  QByteArray content;
  if (QFileInfo::exists(fileName)) {
    const auto loaded = contentOf(fileName);
    if (!loaded) return false;  // unreadable: leave it alone rather than overwrite it
    content = *loaded;
  }
  const QByteArray changed = withIniValue(content, section, key, value);
  if (!saveWholeFile(fileName, changed)) return true;
  // A file the user may write in a folder where no file can be made beside it: rewritten in
  // place, and put back as it was when that fails (a full disk).
  const QFileInfo info(fileName);
  if (!info.exists() || !info.isWritable() || folderIsWritable(info.absolutePath())) return false;
  QFile file(fileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  if (writeFully(file, changed)) return true;
  file.close();
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) writeFully(file, content);
  return false;
}

qint16 WriteINI(const QString& section, const QString& key, const QString& value,
                const QString& fileName) {
  storeIniValue(section, key, value, fileName);
  return 0;
}

PortSettings::PortSettings()
    : PortSettings(inFolders(QCoreApplication::applicationDirPath(), userFolder())) {}

QString PortSettings::userFolder() {
  // The window program's folder by its name, whichever program asks: trakon6ctl stores the port
  // where the window finds it.
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(QStringLiteral("trakon6-config"));
}

PortSettings PortSettings::inFolders(const QString& programFolder, const QString& userFolder) {
  const QString inProgramFolder = QDir(programFolder).filePath(kFileName);
  const QFileInfo existing(inProgramFolder);
  const bool programFolderWorks =
      existing.exists() ? existing.isWritable() : folderIsWritable(programFolder);
  if (programFolderWorks || programFolder.isEmpty()) return PortSettings(inProgramFolder);
  // The values of a read-only file in the program's folder still count until the user's own
  // file has its own.
  return PortSettings(QDir(userFolder).filePath(kFileName), inProgramFolder);
}

QString PortSettings::read(const QString& key) const {
  if (const auto value = storedValue(kSection, key, filePath_)) return *value;
  if (fallbackPath_.isEmpty()) return QString();
  return ReadINI(kSection, key, fallbackPath_);
}

bool PortSettings::WriteCommSet(const QString& port, const QString& baudRate,
                                const QString& stopBits, const QString& parity,
                                const QString& dataBits, const QString& handshaking,
                                const QString& inBufferSize, const QString& outBufferSize) const {
  // The user's configuration folder may not exist yet.
  QDir().mkpath(QFileInfo(filePath_).absolutePath());
  bool stored = true;
  const std::pair<const char*, const QString*> values[] = {
      {"par5", &port},           {"par4", &baudRate},         {"par1", &stopBits},
      {"par3", &parity},         {"par2", &dataBits},         {"par0", &handshaking},
      {"InBuff", &inBufferSize}, {"OutBuff", &outBufferSize},
  };
  for (const auto& [key, value] : values)
    stored = storeIniValue(kSection, QString::fromLatin1(key), *value, filePath_) && stored;
  return stored;
}

bool PortSettings::storePort(const QString& port) const {
  if (filePath_.isEmpty()) return true;
  return WriteCommSet(port, QStringLiteral("9600"), QStringLiteral("1"), QStringLiteral("n"),
                      QStringLiteral("8"), QStringLiteral("0"), QStringLiteral("2048"),
                      QStringLiteral("2048"));
}

bool isPortSettingsFile(const QString& fileName) {
  return QFileInfo(fileName).fileName().compare(PortSettings::kFileName, Qt::CaseInsensitive) == 0;
}

void presetPortSelector(Form& form, const PortSettings& settings) {
  form.CmbCommPort.setText(settings.read(QStringLiteral("par5")));
}

bool isPortText(const QString& text) {
#ifdef Q_OS_WIN
  return text.startsWith(QLatin1String("COM"));
#else
  return text.startsWith(QLatin1String("COM")) || text.startsWith(QLatin1String("/dev/"));
#endif
}

StoredPortChoice storeChosenPort(Form& form, const PortSettings& settings) {
  if (!isPortText(form.CmbCommPort.text())) form.CmbCommPort.setText(QStringLiteral("COM1"));
  const QString& port = form.CmbCommPort.text();
  const bool stored = settings.storePort(port);
  return {PortChoice::chosen(port), stored};
}

}  // namespace trakon6
