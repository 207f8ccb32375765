#pragma once
// The port settings file "Sertavo.ini": the chosen serial port and its parameters, kept between
// runs. ReadINI and WriteINI give the results of the platform's INI profile service (an own
// reader and writer of the same format, which keeps line order and does not escape values);
// WriteCommSet writes the whole set.

#include <optional>

#include <QByteArray>
#include <QString>

#include "serial/port_choice.h"

namespace trakon6 {

class Form;

// The value of `key` in `section` of the file, at most 254 characters; empty when the file, the
// section or the key is missing. Section and key names match without regard to case; blanks
// around the key and the value and one pair of quotes around the value are dropped.
QString ReadINI(const QString& section, const QString& key, const QString& fileName);

// Sets `key` in `section` to `value`: an existing key is replaced in place, a new key goes at
// the end of its section, a missing section at the end of the file, a missing file is created.
// Always returns 0; a failed write is not reported (storeIniValue tells).
qint16 WriteINI(const QString& section, const QString& key, const QString& value,
                const QString& fileName);

// What WriteINI does, and whether the file now holds the value. The file is replaced only once
// the new content is written and flushed in full: a failed write (a full disk) leaves it as it
// was.
bool storeIniValue(const QString& section, const QString& key, const QString& value,
                   const QString& fileName);

// What ReadINI and WriteINI do, on the file's content (Latin-1 text, lines ending in CR LF or
// LF): the value of a key, or nothing when the section or the key is missing; the content with
// the key set.
std::optional<QString> iniValue(const QByteArray& content, const QString& section,
                                const QString& key);
QByteArray withIniValue(const QByteArray& content, const QString& section, const QString& key,
                        const QString& value);

class PortSettings {
 public:
  static inline const QString kSection = QStringLiteral("Sertavo");
  static inline const QString kFileName = QStringLiteral("Sertavo.ini");

  // The file in the program's folder; where that folder or file cannot be written (an
  // installed program), the file in the user's configuration folder (inFolders).
  PortSettings();
  // The user's configuration folder of the window program ("trakon6-config" in the user's
  // configuration folder, ~/.config/trakon6-config on Linux), for trakon6ctl as well.
  static QString userFolder();
  // The settings in `filePath`; a key missing there is read from `fallbackPath`, if any.
  explicit PortSettings(QString filePath, QString fallbackPath = QString())
      : filePath_(std::move(filePath)), fallbackPath_(std::move(fallbackPath)) {}
  // For a program in `programFolder`: the file there while it can be written; otherwise the
  // file in `userFolder`, which falls back to a read-only file in the program's folder for the
  // keys it lacks, so a port stored there is not forgotten.
  static PortSettings inFolders(const QString& programFolder, const QString& userFolder);

  const QString& filePath() const { return filePath_; }
  const QString& fallbackPath() const { return fallbackPath_; }

  // A key of the section "Sertavo", read from the file now.
  QString read(const QString& key) const;

  // Stores the eight settings in this order: par5 port, par4 baud rate, par1 stop bits, par3
  // parity, par2 data bits, par0 handshaking, InBuff and OutBuff buffer sizes. False when a
  // value could not be stored (the file keeps the values it had).
  bool WriteCommSet(const QString& port, const QString& baudRate, const QString& stopBits,
                    const QString& parity, const QString& dataBits, const QString& handshaking,
                    const QString& inBufferSize, const QString& outBufferSize) const;
  // Stores `port` with the settings Read Config stores with it: 9600 baud, 1 stop bit, no
  // parity, 8 data bits, no handshaking, 2048-byte buffers. False when the file does not hold
  // them afterwards (it cannot be written). Settings without a file store nothing and say true.
  bool storePort(const QString& port) const;

 private:
  QString filePath_;
  QString fallbackPath_;
};

// Whether `fileName` names a port settings file ("Sertavo.ini", in any folder and any case), which
// is no setup file and must not be overwritten by one.
bool isPortSettingsFile(const QString& fileName);

// Start-up: the port selector shows the stored port (empty on the first run).
void presetPortSelector(Form& form, const PortSettings& settings);

// A port selector text that Read Config and Write Config keep as it is: "COM" and anything after
// it (case-sensitive), or, outside Windows, a "/dev/" path.
bool isPortText(const QString& text);

// Read Config and Write Config, before they open the port: a port selector text that names no
// port (see isPortText) becomes "COM1", and the choice is stored with the fixed line settings
// for the next run. The result is the port to open, whether or not the file could keep it.
struct StoredPortChoice {
  PortChoice choice;
  bool stored = true;  // the port settings file holds the choice now
};
StoredPortChoice storeChosenPort(Form& form, const PortSettings& settings);

}  // namespace trakon6
