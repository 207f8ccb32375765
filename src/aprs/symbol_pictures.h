#pragma once
// Pictures of the APRS symbols from a symbols file of the xastir-data package
// (xastir/symbols/symbols.dat among the system's data folders): 20 × 20 pixels per symbol,
// each pixel a letter of a fixed palette. Optional: without the file the symbols are shown by
// name and code only.

#include <QByteArray>
#include <QChar>
#include <QHash>
#include <QString>
#include <optional>

namespace trakon6::aprs {

inline constexpr int kSymbolPictureSize = 20;

// One symbol's pixels, row by row: 400 palette letters.
using SymbolPixels = QByteArray;

// The colour of a palette letter as 0xRRGGBB, or nothing for a transparent pixel ("." and
// letters outside the palette).
std::optional<quint32> paletteColour(char letter);

class SymbolPictures {
 public:
  // Reads the text of a symbols file: "TABLE t" lines choose the table, each "APRS c" line is
  // followed by 20 lines of 20 palette letters; "#" lines are comments. A symbol whose picture
  // lines are short or missing is left out; so is anything after a line "DONE".
  static SymbolPictures fromText(const QByteArray& text);
  // The installed file, or nothing when it cannot be read.
  static std::optional<SymbolPictures> installed();
  // Where the installed file is, or an empty text.
  static QString installedFile();

  // The pixels of `code` in `table` ("/" or "\"), or nullptr.
  const SymbolPixels* picture(QChar table, QChar code) const;
  qsizetype count() const { return pictures_.size(); }

 private:
  QHash<QString, SymbolPixels> pictures_;  // key: table and code
};

}  // namespace trakon6::aprs
