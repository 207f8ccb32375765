/*
 * Turns the per-tracker outcomes of a fleet call into its report: one exit status, one aligned
 * text table, and a setup file name for each port. fleetExitStatus takes the largest status.
 * resultsTable flattens and escapes every cell before it measures the column widths.
 */
#include "fleet_results.h"

#include <algorithm>

#include <QStringList>

#include "terminal_text.h"

namespace trakon6::ctl {

namespace {

const QString kDevicePrefix = QStringLiteral("/dev/");

bool keptInFileName(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         c == u'-' || c == u'_' || c == u'.';
}

}  // namespace

int fleetExitStatus(const QList<UnitResult>& results) {
  int worst = 0;
  // Statuses 0, 3 and 1 give 3, and an empty list gives 0.
  for (const UnitResult& unit : results) worst = std::max(worst, unit.exitStatus);
  return worst;
}

QString resultsTable(const QList<UnitResult>& results) {
  QList<QStringList> rows{
      {QStringLiteral("Port"), QStringLiteral("Callsign"), QStringLiteral("Result")}};
  for (const UnitResult& unit : results)
    rows << QStringList{terminalSafe(oneLine(unit.port)), terminalSafe(oneLine(unit.callsign)),
                        terminalSafe(oneLine(unit.result))};
  qsizetype portWidth = 0;
  qsizetype callsignWidth = 0;
  for (const QStringList& row : rows) {
    portWidth = std::max(portWidth, row[0].size());
    callsignWidth = std::max(callsignWidth, row[1].size());
  }
  QString table;
  for (const QStringList& row : rows) {
    QString line = row[0].leftJustified(portWidth) + QStringLiteral("  ") +
                   row[1].leftJustified(callsignWidth);
    if (row[2].isEmpty()) {
      // No padding at the end of a line.
      while (line.endsWith(u' ')) line.chop(1);
    } else {
      line += QStringLiteral("  ") + row[2];
    }
    table += line + u'\n';
  }
  return table;
}

QString oneLine(const QString& text) {
  QString line = text;
  // "\r\n" is replaced first, so a Windows line break becomes one blank, not two.
  line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  line.replace(u'\r', u' ');
  line.replace(u'\n', u' ');
  return line;
}

QString callsignSsid(const QString& callsign, const QString& ssid) {
  return ssid.isEmpty() ? callsign : callsign + u'-' + ssid;
}

QString portFileName(const QString& port) {
  // "/dev/pts/3" becomes "pts/3" here and then "pts_3.ini". Leading slashes that are left after
  // the prefix, or that come without it, are dropped next.
  QString name = port.startsWith(kDevicePrefix) ? port.mid(kDevicePrefix.size()) : port;
  while (name.startsWith(u'/')) name.remove(0, 1);
  for (QChar& c : name)
    if (!keptInFileName(c)) c = u'_';
  // No hidden file, and no "." or ".." that would name a folder.
  for (QChar& c : name) {
    if (c != u'.') break;
    c = u'_';
  }
  // A port text that is empty, or that was only slashes, gives "port.ini".
  if (name.isEmpty()) name = QStringLiteral("port");
  return name + QStringLiteral(".ini");
}

}  // namespace trakon6::ctl
