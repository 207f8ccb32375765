#pragma once
// The file dialog of "Load file" and "Save to file", set up from the operation's request: it
// opens in the folder last used, adds ".ini" to a name typed without an ending, and leaves the
// port settings file out of its list.

#include <QString>

#include "transfer/file_picker.h"

class QFileDialog;

namespace trakon6 {

// Sets `dialog` up for `request`, showing `folder`. A name typed for loading need not exist:
// the load then says it cannot open it.
void setUpSetupFileDialog(QFileDialog& dialog, const FilePicker::Request& request,
                          const QString& folder);

// The folder a dialog opens in: the one last used while it still exists; the first time, the
// request's folder (the program's) where it can be written to, else the user's home folder (an
// installed program's folder holds no setup files).
QString dialogFolder(const QString& lastFolder, const QString& requestFolder);

// `name`, with ".ini" added when it has no ending.
QString withSetupFileEnding(const QString& name);

// Adds `folder` to the places of the dialog's side bar, after the ones it offers already, when
// the folder exists.
void offerPlace(QFileDialog& dialog, const QString& folder);

}  // namespace trakon6
