#pragma once
// The port settings file "Sertavo.ini": the chosen serial port and its parameters, kept between
// runs. ReadINI and WriteINI give the results of the platform's INI profile service (an own
// reader and writer of the same format, which keeps line order and does not escape values);
// WriteCommSet writes the whole set.

#include <QString>

namespace trakon6 {

class Form;

// The value of `key` in `section` of the file, at most 254 characters; empty when the file, the
// section or the key is missing. Section and key names match without regard to case; blanks
// around the key and the value and one pair of quotes around the value are dropped.
QString ReadINI(const QString& section, const QString& key, const QString& fileName);

// Sets `key` in `section` to `value`: an existing key is replaced in place, a new key goes at
// the end of its section, a missing section at the end of the file, a missing file is created.
// Always returns 0; a failed write is not reported.
qint16 WriteINI(const QString& section, const QString& key, const QString& value,
                const QString& fileName);

class PortSettings {
 public:
  static inline const QString kSection = QStringLiteral("Sertavo");
  static inline const QString kFileName = QStringLiteral("Sertavo.ini");

  // The file in the program's folder; where that folder cannot be written (an installed
  // program), the file in the user's configuration folder, so the setting can persist.
  PortSettings();
  explicit PortSettings(QString filePath) : filePath_(std::move(filePath)) {}

  const QString& filePath() const { return filePath_; }

  // A key of the section "Sertavo", read from the file now.
  QString read(const QString& key) const { return ReadINI(kSection, key, filePath_); }

  // Stores the eight settings in this order: par5 port, par4 baud rate, par1 stop bits, par3
  // parity, par2 data bits, par0 handshaking, InBuff and OutBuff buffer sizes.
  void WriteCommSet(const QString& port, const QString& baudRate, const QString& stopBits,
                    const QString& parity, const QString& dataBits, const QString& handshaking,
                    const QString& inBufferSize, const QString& outBufferSize) const;

 private:
  QString filePath_;
};

// Whether `fileName` names a port settings file ("Sertavo.ini", in any folder and any case), which
// is no setup file and must not be overwritten by one.
bool isPortSettingsFile(const QString& fileName);

// Start-up: the port selector shows the stored port (empty on the first run).
void presetPortSelector(Form& form, const PortSettings& settings);

}  // namespace trakon6
