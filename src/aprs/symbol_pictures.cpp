/*
 * Parses a symbols file into pixel strings keyed by table and code character, and finds and loads
 * the installed copy. fromText walks the lines once, carrying the table of the last "TABLE" line
 * to each "APRS" line that follows. installed() combines the lookup, the read and the parse.
 * picture() hands out pointers into the stored hash.
 */
#include "aprs/symbol_pictures.h"

#include <QFile>
#include <QList>
#include <QStandardPaths>

namespace trakon6::aprs {

namespace {

// The key is the two characters, table first (for example "/>"), and fromText and picture must
// build it the same way.
QString keyOf(QChar table, QChar code) {
  return QString(table) + code;
}

}  // namespace

std::optional<quint32> paletteColour(char letter) {
  switch (letter) {
    case 'q':
      return 0x000000;  // black
    case 'm':
      return 0xFFFFFF;  // white
    case 'c':
      return 0xCCCCCC;  // gray 80 %
    case 'j':
      return 0xEE0000;  // red
    case 'h':
      return 0x00BFFF;  // deep sky blue
    case 'l':
      return 0x0000CD;  // medium blue
    case 'k':
      return 0x00CD00;  // green
    case 'g':
      return 0x00008B;  // dark blue
    case '#':
      return 0xFFFF00;  // yellow
    case 'p':
      return 0x454545;  // gray 27 %
    case 'i':
      return 0x006400;  // dark green
    case 'n':
      return 0x878787;  // gray 53 %
    case 'a':
      return 0xCD6500;  // dark orange
    case 'o':
      return 0x5A5A5A;  // gray 35 %
    case 'f':
      return 0xCD3333;  // brown
    case 'b':
      return 0xA020F0;  // purple
    case 'e':
      return 0xFF4040;  // light red
    case 'd':
      return 0xCD0000;  // dark red
    case 'r':
      return 0x32CD32;  // lime green
    default:
      return std::nullopt;  // "." and "~": transparent
  }
}

SymbolPictures SymbolPictures::fromText(const QByteArray& text) {
  SymbolPictures pictures;
  QList<QByteArray> lines = text.split('\n');
  for (QByteArray& line : lines)
    if (line.endsWith('\r')) line.chop(1);
  QChar table;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QByteArray& line = lines[i];
    if (line.startsWith("DONE")) break;
    // The table is the seventh character of the line. "APRS" lines before the first "TABLE" line
    // are skipped, because the table is still null then.
    if (line.startsWith("TABLE ") && line.size() > 6) {
      table = QChar(line.at(6));
      continue;
    }
    // Comment lines, blank lines and any other text fall through here.
    if (!line.startsWith("APRS ") || line.size() < 6 || table.isNull()) continue;
    const QChar code(line.at(5));
    // With fewer than 20 lines after this header, no later symbol could be complete either, so the
    // scan ends.
    if (i + kSymbolPictureSize >= lines.size()) break;
    SymbolPixels pixels;
    bool whole = true;
    // Each row needs at least 20 bytes and must not be a new header, and bytes beyond 20 are cut
    // off. A failed row drops the symbol without advancing i, so the scan resumes on the line
    // after this header and can find a header inside the rows.
    for (int row = 1; row <= kSymbolPictureSize && whole; ++row) {
      const QByteArray& pictureLine = lines[i + row];
      whole = pictureLine.size() >= kSymbolPictureSize && !pictureLine.startsWith("APRS ") &&
              !pictureLine.startsWith("TABLE ");
      pixels += pictureLine.left(kSymbolPictureSize);
    }
    if (!whole) continue;
    // Steps over the picture rows so they are not read as headers.
    i += kSymbolPictureSize;
    // The first picture of a code counts; later ones repeat it.
    if (!pictures.pictures_.contains(keyOf(table, code)))
      pictures.pictures_.insert(keyOf(table, code), pixels);
  }
  return pictures;
}

QString SymbolPictures::installedFile() {
  return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                QStringLiteral("xastir/symbols/symbols.dat"));
}

std::optional<SymbolPictures> SymbolPictures::installed() {
  const QString name = installedFile();
  if (name.isEmpty()) return std::nullopt;
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  SymbolPictures pictures = fromText(file.readAll());
  // A file with no complete picture counts as not installed.
  if (pictures.count() == 0) return std::nullopt;
  return pictures;
}

const SymbolPixels* SymbolPictures::picture(QChar table, QChar code) const {
  const auto found = pictures_.constFind(keyOf(table, code));
  // The pointer points into the hash; it stays valid only while this object lives and is not
  // changed.
  return found == pictures_.cend() ? nullptr : &*found;
}

}  // namespace trakon6::aprs
