/*
 * Builds an APRS position report from a form: coordinates, symbol table and code, and optional PHG
 * figures. Every edit calls compose, which enables the PHG boxes with their check box, parses the
 * position, composes the report into result_, shows it or a hint in the result label, and emits
 * resultChanged. startFrom fills the form from a decoded report, its edits triggering compose in
 * turn; the Pick button only emits pickSymbolRequested for something else to answer.
 */
#include "ui/position_composer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <cmath>

#include "aprs/position_report.h"

namespace trakon6 {

PositionComposer::PositionComposer(QWidget* parent)
    : QWidget(parent),
      coordinates_(new QLineEdit(this)),
      table_(new QComboBox(this)),
      code_(new QLineEdit(this)),
      withPhg_(new QCheckBox(QStringLiteral("PHG"), this)),
      power_(new QSpinBox(this)),
      height_(new QSpinBox(this)),
      gain_(new QSpinBox(this)),
      directivity_(new QComboBox(this)),
      result_label_(new QLabel(this)) {
  auto* form = new QFormLayout(this);
  coordinates_->setPlaceholderText(QStringLiteral("30.5833, 114.2833 or 30 35.00N 114 17.00E"));
  coordinates_->setToolTip(QStringLiteral(
      "Decimal degrees, degrees and minutes, or degrees, minutes and seconds; N/S and E/W, or "
      "minus for south and west"));
  form->addRow(QStringLiteral("Position"), coordinates_);

  auto* symbolRow = new QHBoxLayout;
  // Only these two entries exist, so setCurrentText with any other table character leaves the
  // selection unchanged.
  table_->addItems({QStringLiteral("/"), QStringLiteral("\\")});
  // One character, starting as '>'; compose refuses any other length.
  code_->setMaxLength(1);
  code_->setFixedWidth(30);
  code_->setText(QStringLiteral(">"));
  auto* pick = new QPushButton(QStringLiteral("Pick…"), this);
  symbolRow->addWidget(table_);
  symbolRow->addWidget(code_);
  symbolRow->addWidget(pick);
  symbolRow->addStretch();
  form->addRow(QStringLiteral("Symbol"), symbolRow);

  auto* phgRow = new QHBoxLayout;
  // Each PHG figure is one digit: power code² W, 10 × 2^code ft, code dBi.
  power_->setRange(0, 9);
  power_->setPrefix(QStringLiteral("power "));
  height_->setRange(0, 9);
  height_->setPrefix(QStringLiteral("height "));
  gain_->setRange(0, 9);
  gain_->setPrefix(QStringLiteral("gain "));
  // Nine entries, so the index is a directivity code from 0 (omni) to 8 (N).
  directivity_->addItems({QStringLiteral("omni"), QStringLiteral("NE"), QStringLiteral("E"),
                          QStringLiteral("SE"), QStringLiteral("S"), QStringLiteral("SW"),
                          QStringLiteral("W"), QStringLiteral("NW"), QStringLiteral("N")});
  power_->setValue(1);
  withPhg_->setChecked(true);
  phgRow->addWidget(withPhg_);
  phgRow->addWidget(power_);
  phgRow->addWidget(height_);
  phgRow->addWidget(gain_);
  phgRow->addWidget(directivity_);
  form->addRow(QString(), phgRow);

  result_label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  result_label_->setWordWrap(true);
  form->addRow(QStringLiteral("Result"), result_label_);

  connect(coordinates_, &QLineEdit::textChanged, this, &PositionComposer::compose);
  connect(table_, &QComboBox::currentIndexChanged, this, &PositionComposer::compose);
  connect(code_, &QLineEdit::textChanged, this, &PositionComposer::compose);
  connect(withPhg_, &QCheckBox::toggled, this, &PositionComposer::compose);
  for (QSpinBox* box : {power_, height_, gain_})
    connect(box, &QSpinBox::valueChanged, this, &PositionComposer::compose);
  connect(directivity_, &QComboBox::currentIndexChanged, this, &PositionComposer::compose);
  connect(pick, &QPushButton::clicked, this, &PositionComposer::pickSymbolRequested);
  // Fills the result label for the initial, empty state: it shows the prompt to type a position.
  compose();
}

void PositionComposer::startFrom(const QString& positionText) {
  const aprs::DecodedPosition decoded = aprs::decodePositionReport(positionText);
  // An undecodable text leaves the form as it is.
  if (!decoded.report) return;
  const aprs::PositionReport& report = *decoded.report;
  // Five decimals, for example "30.58333, 114.28333".
  coordinates_->setText(QStringLiteral("%1, %2")
                            .arg(report.position.latitude, 0, 'f', 5)
                            .arg(report.position.longitude, 0, 'f', 5));
  setSymbol(report.table, report.symbol);
  withPhg_->setChecked(bool(report.phg));
  // Codes are copied only when the height code fits its 0-9 box; the spin boxes clamp other
  // out-of-range values, and a directivity above 8 is taken as 8.
  if (report.phg && report.phg->heightCode <= 9) {
    power_->setValue(report.phg->powerCode);
    height_->setValue(report.phg->heightCode);
    gain_->setValue(report.phg->gainCode);
    directivity_->setCurrentIndex(std::min(report.phg->directivityCode, 8));
  }
}

void PositionComposer::setSymbol(QChar table, QChar code) {
  table_->setCurrentText(QString(table));
  code_->setText(QString(code));
}

void PositionComposer::compose() {
  // The PHG boxes stay editable only while PHG is ticked; their values are kept either way.
  for (QWidget* phg : std::initializer_list<QWidget*>{power_, height_, gain_, directivity_})
    phg->setEnabled(withPhg_->isChecked());
  // Cleared first so every path that fails leaves no result.
  result_.reset();
  const auto at = aprs::parseCoordinates(coordinates_->text());
  const QString code = code_->text();
  if (!at) {
    result_label_->setText(coordinates_->text().isEmpty()
                               ? QStringLiteral("Type or paste a position.")
                               : QStringLiteral("Not a position: give latitude and longitude, "
                                                "for example 30.5833, 114.2833."));
  } else if (code.size() != 1) {
    result_label_->setText(QStringLiteral("Choose a symbol."));
  } else {
    // The table list always has an entry selected, so at(0) has a character; the trailing members
    // start empty and phg is set next when ticked.
    aprs::PositionReport report{*at, table_->currentText().at(0), code.at(0), {}, {}};
    if (withPhg_->isChecked())
      report.phg = aprs::Phg{power_->value(), height_->value(), gain_->value(),
                             directivity_->currentIndex()};
    result_ = aprs::composePositionReport(report);
    // Without a result, the label blames the symbol code.
    if (result_)
      result_label_->setText(
          QStringLiteral("<tt>%1</tt><br>%2")
              .arg(result_->toHtmlEscaped(), aprs::describePositionReport(report).toHtmlEscaped()));
    else
      result_label_->setText(QStringLiteral("The symbol code is no printable character."));
  }
  // Emitted on every call, failed compositions included, so listeners see a cleared result too.
  emit resultChanged();
}

}  // namespace trakon6
