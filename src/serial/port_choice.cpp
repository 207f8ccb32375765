/*
 * Builds the port choice either from the settings file or from a port the user picked. The stored
 * path takes the port name as written, then checks each numeric setting in table order and stops
 * at the first bad one, returning the options filled only up to that point with `problem` set, so
 * a caller must test `problem` before using them.
 */
#include "serial/port_choice.h"

#include "serial/port_settings.h"

namespace trakon6 {

namespace {

// The stored values converted to numbers, with the values the serial line takes: a handshaking
// mode from 0 to 3, buffer sizes that fit 16-bit properties.
struct NumericSetting {
  const char* key;
  int lowest;
  int highest;
  void (*apply)(LinkOptions& options, int value);
};
// Table order is check order: a bad handshaking value is reported before any buffer size is looked
// at.
const NumericSetting kNumericSettings[] = {
    {"par0", 0, 3, [](LinkOptions& o, int v) { o.handshaking = LinkOptions::Handshaking(v); }},
    {"InBuff", 1, 32767, [](LinkOptions& o, int v) { o.inBufferSize = v; }},
    {"OutBuff", 1, 32767, [](LinkOptions& o, int v) { o.outBufferSize = v; }},
};

}  // namespace

PortChoice PortChoice::stored(const PortSettings& settings) {
  PortChoice choice;
  choice.port = settings.read(QStringLiteral("par5"));
  for (const NumericSetting& setting : kNumericSettings) {
    const QString key = QString::fromLatin1(setting.key);
    // Trimmed so spaces around a value still parse; an empty text fails toInt and is reported as
    // incomplete.
    const QString text = settings.read(key).trimmed();
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    if (!isNumber) {
      choice.problem = QStringLiteral("the stored port settings are incomplete (%1 in %2)")
                           .arg(key, settings.filePath());
      return choice;
    }
    // Inclusive bounds: InBuff=40000 gives "holds InBuff=40000, which is not from 1 to 32767".
    if (value < setting.lowest || value > setting.highest) {
      choice.problem =
          QStringLiteral("the stored port settings hold %1=%2, which is not from %3 to %4 (in %5)")
              .arg(key, text)
              .arg(setting.lowest)
              .arg(setting.highest)
              .arg(settings.filePath());
      return choice;
    }
    setting.apply(choice.options, value);
  }
  return choice;
}

PortChoice PortChoice::chosen(const QString& port) {
  return PortChoice{port, LinkOptions{}, QString()};
}

}  // namespace trakon6
