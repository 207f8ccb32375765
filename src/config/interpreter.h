#pragma once
// The configuration line interpreter: the one place where a line from the tracker or from a
// setup file reaches the fields. One implementation, two modes.

#include <QString>

#include "config/configuration_lines.h"

namespace trakon6 {

class Form;

enum class InterpretMode {
  File,     // a complete line of a setup file; stops at the first failing step
  Receive,  // the line received so far, after every byte; skips failing steps
};

struct Interpretation {
  // File mode: a step failed; the steps of the line before it kept their effect.
  bool failed = false;
  // Receive mode: the line begins "00" or "02", so the read-complete flag goes up.
  bool readComplete = false;
};

// Reads the line by its row in `lines` (the tracker's configuration lines unless a test gives
// others); a line without a row for the mode has no effect.
Interpretation interpretLine(const QString& line, Form& form, InterpretMode mode,
                             ConfigurationLines lines = configurationLines());

// Whether the line carries a parameter number that file mode reads: the lines a setup file is
// made of, unlike its header, end line, empty lines or anything else.
bool isConfigurationLine(const QString& line, ConfigurationLines lines = configurationLines());

// File mode: applies one line of a setup file; false when a step failed.
bool peizhi(const QString& line, Form& form);

}  // namespace trakon6
