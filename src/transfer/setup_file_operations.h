#pragma once
// "Load file" (Command4, and Command8 on the GPRS tab) and "Save to file" (Command5): the setup
// file operations of the window, run the same by the window, the command-line twin and tests.

#include <QString>

#include "transfer/file_picker.h"

namespace trakon6 {

class Form;

enum class FileOutcome {
  Done,       // the whole file was read or written
  Cancelled,  // the user cancelled the dialog; nothing changed
  Stopped,    // a line could not be applied, the file holds no configuration line, a check
              // refused the save, or the file named is the port settings file
  FileError,  // the file could not be opened, read or written
};

// A setup file is a few kilobytes; a file past this is none, and is not read on.
inline constexpr qsizetype kLargestSetupFile = 1024 * 1024;

FilePicker::Request loadFileRequest(const QString& programFolder);
FilePicker::Request saveFileRequest(const QString& programFolder);

// Asks for a setup file and applies it line by line: each line goes into the line buffer, is
// echoed into the traffic display and is interpreted in file mode. Stops at the first line that
// cannot be applied and names it in the status label; a file that cannot be read, or that holds
// no configuration line at all (and so changes nothing), or that is larger than
// kLargestSetupFile, is named there with the reason. A complete load leaves the status label as
// it was.
FileOutcome loadFile(Form& form, QString& lineBuffer, FilePicker& picker,
                     const QString& programFolder);

// Asks for a file name and writes the setup file. The frequency and path checks run before the
// file is touched, and the file is replaced only once it is written and flushed in full, so
// neither a failed check nor a disk error (a full disk) leaves a truncated or empty file behind:
// the old file stays as it was. A new file that holds a passcode is readable by its owner only.
// Failures go to the status label.
FileOutcome saveToFile(Form& form, FilePicker& picker, const QString& programFolder);

}  // namespace trakon6
