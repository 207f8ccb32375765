#pragma once
// The presets installed with the program: setup files that set only the lines they concern
// (transmit mode, beacon interval, smart beaconing figures, path) for a car, a bicycle, walking,
// a fixed station or a balloon. Applying one is "Load file": the other fields keep their values.

#include <QList>
#include <QString>

namespace trakon6::aprs {

struct Preset {
  QString file;         // full name
  QString title;        // "Car"
  QString description;  // the file's own line of description, after "; "
};

// The folder of the installed presets: share/trakon6-config/presets beside the program's
// folder, else the first in the system's data folders; empty when there is none.
QString presetFolder();

// The presets of `folder`, by file name.
QList<Preset> presetsIn(const QString& folder);

// The description line of a preset's text: the first line beginning with "; ", without it.
QString presetDescription(const QByteArray& text);

}  // namespace trakon6::aprs
