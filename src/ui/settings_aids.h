#pragma once
// The aids that explain the settings: a window "Settings explained" with the virtual position
// decoded and composed, the smart beaconing figures plotted, the symbols to pick by picture, and
// the SSIDs and paths in words; a button that opens it and the current symbol's picture beside
// the Symbol and Overlay fields. The aids only show, or fill fields as the user's own typing or
// picking would; they sit in free space, so nothing of the window moves.

#include <QDialog>

class QLabel;
class QTabWidget;

namespace trakon6 {

class Form;
class PositionComposer;
class SmartBeaconingPlot;
class SymbolPicker;

class SettingsAidsWindow : public QDialog {
  Q_OBJECT
 public:
  enum Page { PositionPage, SmartBeaconingPage, SymbolPage, PathPage };

  // `form` must outlive the window.
  SettingsAidsWindow(Form& form, QWidget* parent = nullptr);

  void showPage(Page page);

 private:
  void refresh();
  void fillPositionText();
  void useSymbol(QChar table, QChar code);

  Form& form_;
  QTabWidget* pages_;
  QLabel* positionMeaning_;
  PositionComposer* composer_;
  QLabel* composerOutcome_;
  SmartBeaconingPlot* plot_;
  QLabel* smartWorked_;
  SymbolPicker* picker_;
  QLabel* symbolOutcome_;
  bool pickingForComposer_ = false;
  QLabel* pathAdvice_;
};

// Adds the aids to the main window `window` bound to `form`: the button "Explain…" under "Load
// Default" and the symbol picture in the frame "Main", both in space the form leaves free, and
// Ctrl+E to open the window.
void installSettingAids(QWidget* window, Form& form);

}  // namespace trakon6
