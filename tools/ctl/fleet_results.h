#pragma once
// How each tracker of a fleet ended, the table that shows it, the exit status of the whole
// call, and the name of the setup file a read of many trackers gives each port.

#include <QList>
#include <QString>

namespace trakon6::ctl {

struct UnitResult {
  QString port;
  QString callsign;    // the callsign-SSID written, or read
  int exitStatus = 0;  // as the command would end for this tracker alone
  QString result;      // the status label's last text
};

// The exit status of a call on many trackers: 0 when every one succeeded, otherwise the
// largest of their statuses, so 4 when a setup file could not be written, else 3 when a port
// could not be opened, else 1.
int fleetExitStatus(const QList<UnitResult>& results);

// The results as a table: a heading "Port", "Callsign", "Result", then a row per tracker in
// the order given, columns two blanks apart, each line ended by a line feed. A result of
// several lines is put on one; control characters (from a units file, a tracker) are escaped.
QString resultsTable(const QList<UnitResult>& results);

// A status text on one line: its line breaks become single blanks.
QString oneLine(const QString& text);

// The callsign and SSID as they are written on the air: "BG7ABC-9", the callsign alone when
// there is no SSID.
QString callsignSsid(const QString& callsign, const QString& ssid);

// The file name for the setup file of the tracker on `port`: the port's name below /dev/ with
// "/" made "_" ("ttyUSB0.ini", "pts_3.ini"), "COM3.ini" for COM3. Only letters, digits, "-",
// "_" and inner dots are kept (others become "_"), so the name stays inside its folder.
QString portFileName(const QString& port);

}  // namespace trakon6::ctl
