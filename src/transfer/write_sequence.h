#pragma once
// What Write Config sends, as data: the rows of the send sequence with their pieces, line ends
// and pauses, formed from the fields with every check made first. The dialogue only sends the
// pieces and keeps the pauses; tests compare the rows with the bytes the tracker must receive.

#include <chrono>
#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>

#include "config/configuration_lines.h"

namespace trakon6 {

class Form;

// One row of the sequence: a configuration line handed to the port in one or more pieces (line
// 12 in two, line 28 in twelve, a grayed box in none), then a pause before the next row.
struct WriteRow {
  QList<QByteArray> pieces;  // Latin-1 bytes, line ends included
  std::chrono::milliseconds pause{0};
  // Once the row is sent the traffic display shows this text alone (a path not in use shows
  // its list text there).
  std::optional<QString> trafficDisplay;
};

struct WriteSequence {
  // The opening empty line, then the 26 rows in the order the tracker takes them. Empty when a
  // check refused the write.
  QList<WriteRow> rows;
  QString refusal;  // the status label text of the check that refused it
  bool ok() const { return refusal.isEmpty(); }
};

// The rows Write Config sends for the fields as they stand. Every check runs here, in the order
// of the lines it guards, so a refused write sends nothing at all.
WriteSequence writeSequence(const Form& form, ConfigurationLines lines = configurationLines());

}  // namespace trakon6
