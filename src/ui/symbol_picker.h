#pragma once
// The APRS symbols as pictures with their names: a list of both tables to pick from, and the
// picture of one symbol. Pictures come from the symbols file when it is installed; without it
// the list shows names and codes only.

#include <QIcon>
#include <QWidget>

class QListWidget;

namespace trakon6 {

// The picture of `code` in `table` ("/", "\" or an overlay character, drawn on the alternate
// table's symbol), scaled to `size` pixels; a null icon without the symbols file or the symbol.
QIcon symbolIcon(QChar table, QChar code, int size = 20);

class SymbolPicker : public QWidget {
  Q_OBJECT
 public:
  explicit SymbolPicker(QWidget* parent = nullptr);

  // Marks the symbol shown as current.
  void select(QChar table, QChar code);

 signals:
  // The user chose a symbol (double click, or Enter on it).
  void chosen(QChar table, QChar code);

 private:
  QListWidget* list_;
};

}  // namespace trakon6
