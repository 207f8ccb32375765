#pragma once
// The setup file as data: the lines Save to file writes, their bytes, and the reader's split of
// a file into lines. A header "[Pelvar]" and an empty line, the configuration lines a setup file
// keeps in the order of their numbers, "<end>" and an empty line; every line ends with CR LF;
// Latin-1.

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include "config/configuration_lines.h"

namespace trakon6 {

class Form;

inline constexpr QLatin1StringView kSetupFileHeader("[Pelvar]");
inline constexpr QLatin1StringView kSetupFileEnd("<end>");

struct SetupFileLines {
  QStringList lines;  // without line ends; empty when a check stopped the save
  QString failure;    // the status label text of the check that stopped it
  bool ok() const { return failure.isEmpty(); }
};

// The lines of the setup file for the form's values, with the frequency and path checks made
// where they stand in the file; the first check that fails stops it. `lines` are the tracker's
// configuration lines unless a test gives others.
SetupFileLines setupFileLines(const Form& form, ConfigurationLines lines = configurationLines());

// The lines, each followed by CR LF, as Latin-1 bytes.
QByteArray setupFileBytes(const QStringList& lines);

// The lines of a file as Load file reads them: a line ends at CR or at CR LF; a lone LF and NUL
// characters stay part of the line; a final line end adds no empty line.
QStringList splitSetupFileLines(const QByteArray& bytes);

}  // namespace trakon6
