/*
 * Parses a fleet's units CSV in two passes. splitRows first turns the text, with its byte order
 * mark removed, into non-blank rows of cells, each with the line it begins on. parseUnitsFile then
 * checks the first row as the header, through headerProblem and the caller's check, and turns each
 * further row into a port and its values. The first problem found ends the parse and is returned
 * with whatever was gathered up to that point.
 */
#include "units_file.h"

#include <optional>

namespace trakon6::ctl {

namespace {

const QString kPortHeader = QStringLiteral("port");
constexpr char16_t kByteOrderMark = 0xfeff;

struct CsvRow {
  int line = 0;
  QStringList cells;
};

struct CsvRows {
  QList<CsvRow> rows;
  QString problem;
};

bool isBlank(const CsvRow& row) {
  for (const QString& cell : row.cells)
    if (!cell.trimmed().isEmpty()) return false;
  return true;
}

// The rows of `text` as cells, blank rows left out. A quoted cell is taken as it stands, quotes
// removed and doubled quotes made single.
CsvRows splitRows(const QString& text) {
  CsvRows result;
  CsvRow row{1, {}};
  QString cell;
  // Counts every line break, including those inside quoted cells, so each row records the line it
  // begins on.
  int line = 1;
  bool quoted = false;      // inside a quoted cell
  bool afterQuote = false;  // a quoted cell has closed; only a comma or a row end may follow
  auto endCell = [&] {
    row.cells << cell;
    cell.clear();
    afterQuote = false;
  };
  auto endRow = [&] {
    endCell();
    if (!isBlank(row)) result.rows << row;
    // line has already moved past the break, so the next row begins on the new line; a blank row
    // is dropped but its line is still counted.
    row = CsvRow{line, {}};
  };
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    const QChar c = text.at(i);
    if (quoted) {
      if (c == u'"' && i + 1 < size && text.at(i + 1) == u'"') {
        cell += c;
        ++i;
      } else if (c == u'"') {
        quoted = false;
        afterQuote = true;
      } else {
        // A CR directly before LF is not counted, so CR LF advances the line once; the break
        // itself stays in the cell.
        if (c == u'\n' || (c == u'\r' && !(i + 1 < size && text.at(i + 1) == u'\n'))) ++line;
        cell += c;
      }
      continue;
    }
    if (c == u',') {
      endCell();
    } else if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n') ++i;
      ++line;
      endRow();
    } else if (afterQuote) {
      result.problem =
          QStringLiteral("line %1: a quoted cell must end at its closing quote").arg(line);
      return result;
    } else if (c == u'"' && cell.isEmpty()) {
      quoted = true;
    } else {
      cell += c;
    }
  }
  if (quoted) {
    result.problem = QStringLiteral("line %1: a quoted cell is not closed").arg(row.line);
    return result;
  }
  // The last row needs no break of its own; a trailing break leaves an empty row, which endRow
  // drops as blank.
  endRow();
  return result;
}

// What is wrong with the header row, or nothing.
std::optional<QString> headerProblem(const CsvRow& header, const HeaderCheck& check) {
  // The rows kept are never blank, so the header holds at least one cell.
  const QString first = header.cells.front().trimmed();
  if (first.compare(kPortHeader, Qt::CaseInsensitive) != 0)
    return QStringLiteral(
               "line %1: the first line must be the header, \"port\" and then control names "
               "(port,Text1,Combo5), but it begins with \"%2\"")
        .arg(header.line)
        .arg(first);
  QStringList seen;
  for (qsizetype column = 1; column < header.cells.size(); ++column) {
    const QString name = header.cells[column].trimmed();
    if (name.isEmpty())
      return QStringLiteral("line %1: column %2 has no header").arg(header.line).arg(column + 1);
    // Names are compared case-sensitively here, so Text1 and text1 both pass this test; port in
    // any case counts as a repeat.
    if (seen.contains(name) || name.compare(kPortHeader, Qt::CaseInsensitive) == 0)
      return QStringLiteral("line %1: the header \"%2\" appears twice").arg(header.line).arg(name);
    if (const QString why = check(name); !why.isEmpty())
      return QStringLiteral("line %1: the header \"%2\" %3").arg(header.line).arg(name, why);
    seen << name;
  }
  return std::nullopt;
}

}  // namespace

UnitsFile parseUnitsFile(const QString& text, const HeaderCheck& check) {
  UnitsFile file;
  QString content = text;
  if (content.startsWith(QChar(kByteOrderMark))) content.remove(0, 1);
  const CsvRows rows = splitRows(content);
  if (!rows.problem.isEmpty()) {
    file.problem = rows.problem;
    return file;
  }
  if (rows.rows.isEmpty()) {
    file.problem = QStringLiteral("is empty: it needs a header line such as port,Text1,Combo5");
    return file;
  }
  const CsvRow& header = rows.rows.front();
  if (const auto problem = headerProblem(header, check)) {
    file.problem = *problem;
    return file;
  }
  for (qsizetype column = 1; column < header.cells.size(); ++column)
    file.controls << header.cells[column].trimmed();

  for (qsizetype r = 1; r < rows.rows.size(); ++r) {
    const CsvRow& row = rows.rows[r];
    if (row.cells.size() != header.cells.size()) {
      file.problem = QStringLiteral("line %1 has %2 cells, but the header has %3")
                         .arg(row.line)
                         .arg(row.cells.size())
                         .arg(header.cells.size());
      return file;
    }
    UnitRow unit{row.line, row.cells.front().trimmed(), {}};
    if (unit.port.isEmpty()) {
      file.problem = QStringLiteral("line %1 names no port in its first cell").arg(row.line);
      return file;
    }
    for (qsizetype column = 1; column < row.cells.size(); ++column) {
      // Only a wholly empty cell is skipped; a cell of blanks is passed on as a value, untrimmed.
      if (row.cells[column].isEmpty()) continue;
      // The index is column - 1 because controls holds the headers without the port column.
      unit.values << UserEdit{file.controls[column - 1], row.cells[column]};
    }
    file.rows << unit;
  }
  if (file.rows.isEmpty())
    file.problem = QStringLiteral("names no tracker: it has a header but no rows");
  return file;
}

}  // namespace trakon6::ctl
