#pragma once
// Composes the virtual position text from a position typed as decimal degrees, degrees and
// minutes or degrees, minutes and seconds (a pasted "30.5833, 114.2833" too), a symbol and
// optional PHG figures, and shows the result.

#include <QString>
#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace trakon6 {

class PositionComposer : public QWidget {
  Q_OBJECT
 public:
  explicit PositionComposer(QWidget* parent = nullptr);

  // The composed text, or nothing while the input is no position.
  const std::optional<QString>& result() const { return result_; }
  // Starts from a position text: its position, symbol and PHG fill the inputs.
  void startFrom(const QString& positionText);
  // Sets the symbol, as picking one does.
  void setSymbol(QChar table, QChar code);

 signals:
  void resultChanged();
  // The user asked for the symbol picker.
  void pickSymbolRequested();

 private:
  void compose();

  QLineEdit* coordinates_;
  QComboBox* table_;
  QLineEdit* code_;
  QCheckBox* withPhg_;
  QSpinBox* power_;
  QSpinBox* height_;
  QSpinBox* gain_;
  QComboBox* directivity_;
  QLabel* result_label_;
  std::optional<QString> result_;
};

}  // namespace trakon6
