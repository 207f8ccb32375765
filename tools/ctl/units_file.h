#pragma once
// The units file of a fleet: a small CSV table with one tracker a row, whose first column is
// the tracker's port and whose other columns give that tracker's own values, each column named
// by the control it sets ("port,Text1,Combo5").

#include <functional>

#include <QList>
#include <QString>
#include <QStringList>

#include "form/user_edit.h"

namespace trakon6::ctl {

struct UnitRow {
  int line = 0;  // the line of the file on which the row begins, counted from 1
  QString port;
  // The row's values in the order of the columns; an empty cell gives no value, so the tracker
  // keeps the one it has.
  QList<UserEdit> values;
};

struct UnitsFile {
  QStringList controls;  // the headers after "port"
  QList<UnitRow> rows;
  QString problem;  // what makes the file unusable, naming the line; empty when it is usable
  bool ok() const { return problem.isEmpty(); }
};

// Why a header cannot name a column of values ("names no control"); empty when it can.
using HeaderCheck = std::function<QString(const QString& header)>;

// Reads `text` as CSV: cells separated by commas, rows ended by CR LF, LF or CR; a cell in
// double quotes may hold commas, line breaks and doubled quotes (""). Lines that are blank or
// hold only empty cells are skipped. The first row is the header: "port" (in any case), then
// one name a column for each value, each accepted by `check`. Headers and ports lose the blanks
// around them; values are taken as they stand. A missing, unknown, empty or repeated header, a
// row with another number of cells than the header, a row without a port, an unclosed quote
// and a file without rows make it unusable.
UnitsFile parseUnitsFile(const QString& text, const HeaderCheck& check);

}  // namespace trakon6::ctl
