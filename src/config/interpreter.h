#pragma once
// The configuration line interpreter: the one place where a line from the tracker or from a
// setup file reaches the fields. One implementation, two modes.

#include <QString>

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

Interpretation interpretLine(const QString& line, Form& form, InterpretMode mode);

// Whether the line carries a parameter number that file mode reads (00 to 31 but 11): the lines
// a setup file is made of, unlike its header, end line, empty lines or anything else.
bool isConfigurationLine(const QString& line);

// File mode: applies one line of a setup file; false when a step failed.
bool peizhi(const QString& line, Form& form);

}  // namespace trakon6
