/*
 * Builds the "Settings explained" dialog and hooks it into the main window. The constructor lays
 * out four tabs and connects every form field's changed signal to refresh, which rewrites all
 * explanatory labels from the form's current values. Edits go back to the form only through
 * applyUserEdit, in fillPositionText and useSymbol, so the form's own filters and enabled state
 * decide whether they take. pickingForComposer_ is shared by the composer's request, the
 * tab-change handler and useSymbol: it sends the next symbol choice to the composer instead of the
 * form. installSettingAids makes one such window per main window, deletes it with that window, and
 * adds an "Explain…" button, Ctrl+E and a symbol picture.
 */
#include "ui/settings_aids.h"

#include <QCoreApplication>

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "aprs/advice.h"
#include "aprs/position_report.h"
#include "aprs/smart_beaconing.h"
#include "aprs/symbol_names.h"
#include "form/form.h"
#include "form/user_edit.h"
#include "ui/position_composer.h"
#include "ui/smart_beaconing_plot.h"
#include "ui/symbol_picker.h"

namespace trakon6 {

namespace {

// Rich text so the HTML built by refresh and the outcome helpers renders; selectable by mouse so
// the explanations can be copied, but never editable.
QLabel* wrappingLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  label->setTextFormat(Qt::RichText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  return label;
}

// Each warning is escaped before it is wrapped, so text taken from fields cannot add markup; each
// starts on its own line. An empty list gives an empty string, so callers append the result
// unconditionally.
QString warningsHtml(const QStringList& warnings) {
  QString html;
  for (const QString& warning : warnings)
    html += QStringLiteral("<br><span style=\"color:#b03000\">⚠ %1</span>")
                .arg(warning.toHtmlEscaped());
  return html;
}

// A refusal, when present, replaces the success text and is shown in the warning colour; both
// texts are escaped.
QString outcomeHtml(const std::optional<QString>& refusal, const QString& done) {
  if (refusal)
    return QStringLiteral("<span style=\"color:#b03000\">%1</span>").arg(refusal->toHtmlEscaped());
  return done.toHtmlEscaped();
}

// Only these two exact mode strings count as smart; any other text, including a different case,
// makes refresh add the note that the figures are unused.
bool isSmartMode(const QString& mode) {
  return mode == QStringLiteral("Smart") || mode == QStringLiteral("Smart+Manual");
}

}  // namespace

// Every child widget is parented to the dialog and deleted with it; refresh and the lambdas read
// form_ for as long as the window lives.
SettingsAidsWindow::SettingsAidsWindow(Form& form, QWidget* parent)
    : QDialog(parent),
      form_(form),
      pages_(new QTabWidget(this)),
      positionMeaning_(wrappingLabel(this)),
      composer_(new PositionComposer(this)),
      composerOutcome_(wrappingLabel(this)),
      plot_(new SmartBeaconingPlot(this)),
      smartWorked_(wrappingLabel(this)),
      picker_(new SymbolPicker(this)),
      symbolOutcome_(wrappingLabel(this)),
      pathAdvice_(wrappingLabel(this)) {
  setWindowTitle(QStringLiteral("Settings explained"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Close only closes the dialog; showPage shows the same window again with its state kept.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  layout->addWidget(buttons);

  // The virtual position: what it means, and the composer.
  auto* position = new QWidget(pages_);
  auto* positionLayout = new QVBoxLayout(position);
  auto* meaningBox = new QGroupBox(QStringLiteral("Virtual GPS position"), position);
  (new QVBoxLayout(meaningBox))->addWidget(positionMeaning_);
  positionLayout->addWidget(meaningBox);
  auto* composerBox = new QGroupBox(QStringLiteral("Compose a position"), position);
  auto* composerLayout = new QVBoxLayout(composerBox);
  composerLayout->addWidget(composer_);
  auto* fill = new QPushButton(QStringLiteral("Put into the Virtual GPS text"), composerBox);
  composerLayout->addWidget(fill, 0, Qt::AlignRight);
  composerLayout->addWidget(composerOutcome_);
  positionLayout->addWidget(composerBox);
  positionLayout->addStretch();
  pages_->addTab(position, QStringLiteral("Position"));
  // The fill button is enabled only while the composer holds a result; the next line sets its
  // state once, since the signal covers only later changes.
  connect(composer_, &PositionComposer::resultChanged, fill,
          [this, fill] { fill->setEnabled(bool(composer_->result())); });
  fill->setEnabled(bool(composer_->result()));
  connect(fill, &QPushButton::clicked, this, &SettingsAidsWindow::fillPositionText);
  // Asking for the picker marks the next pick as the composer's and switches to the Symbol tab;
  // the currentChanged handler clears the mark if the user leaves that tab first.
  connect(composer_, &PositionComposer::pickSymbolRequested, this, [this] {
    pickingForComposer_ = true;
    showPage(SymbolPage);
  });
  // Seeded from the current Virtual GPS text after the connections, so any resultChanged this
  // causes also updates the fill button.
  composer_->startFrom(form.Text2.text());

  // Smart beaconing.
  auto* smart = new QWidget(pages_);
  auto* smartLayout = new QVBoxLayout(smart);
  auto* caption = new QLabel(
      QStringLiteral("The standard smart beaconing algorithm for the figures of the frame "
                     "\"Smart beaconing\"; a tracker's firmware may differ."),
      smart);
  caption->setWordWrap(true);
  smartLayout->addWidget(caption);
  smartLayout->addWidget(plot_, 1);
  smartLayout->addWidget(smartWorked_);
  pages_->addTab(smart, QStringLiteral("Smart beaconing"));

  // Symbols.
  auto* symbols = new QWidget(pages_);
  auto* symbolsLayout = new QVBoxLayout(symbols);
  auto* symbolsCaption =
      new QLabel(QStringLiteral("Double-click a symbol to choose it for \"Symbol\" and "
                                "\"Overlay\" (or for the composed position)."),
                 symbols);
  symbolsCaption->setWordWrap(true);
  symbolsLayout->addWidget(symbolsCaption);
  symbolsLayout->addWidget(picker_, 1);
  symbolsLayout->addWidget(symbolOutcome_);
  pages_->addTab(symbols, QStringLiteral("Symbol"));
  connect(picker_, &SymbolPicker::chosen, this, &SettingsAidsWindow::useSymbol);

  // Paths and SSIDs.
  auto* paths = new QWidget(pages_);
  auto* pathsLayout = new QVBoxLayout(paths);
  pathsLayout->addWidget(pathAdvice_);
  pathsLayout->addStretch();
  pages_->addTab(paths, QStringLiteral("Path and SSID"));

  // Everything follows the fields live.
  for (Field* field : form.fields())
    connect(field, &Field::changed, this, &SettingsAidsWindow::refresh);
  // Leaving the Symbol tab cancels a pending pick for the composer, so a later double-click sets
  // the form's fields instead.
  connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
    if (page != SymbolPage) pickingForComposer_ = false;
  });
  // Fills every page once before the window is first shown.
  refresh();
  resize(560, 520);
}

// The Page value is used directly as the tab index, so it relies on the tabs being added in the
// enum's order: Position, Smart beaconing, Symbol, Path and SSID.
void SettingsAidsWindow::showPage(Page page) {
  pages_->setCurrentIndex(page);
  show();
  raise();
  activateWindow();
}

// An empty text gets a plain note; otherwise the text is decoded and shown with either its
// description or a bold "Not a valid position", followed by any decoder warnings.
void SettingsAidsWindow::refresh() {
  // Position.
  const QString text = form_.Text2.text();
  if (text.isEmpty()) {
    positionMeaning_->setText(QStringLiteral("The Virtual GPS text is empty."));
  } else {
    const aprs::DecodedPosition decoded = aprs::decodePositionReport(text);
    positionMeaning_->setText(
        QStringLiteral("<tt>%1</tt><br>%2%3")
            .arg(text.toHtmlEscaped(),
                 decoded.report ? aprs::describePositionReport(*decoded.report).toHtmlEscaped()
                                : QStringLiteral("<b>Not a valid position.</b>"),
                 warningsHtml(decoded.warnings)));
  }

  // Smart beaconing.
  QStringList missing;
  // The same optional goes to the plot, which draws its note when it is empty; the names in
  // missing then explain why.
  const auto figures = aprs::smartBeaconingOf(form_, &missing);
  plot_->setFigures(figures);
  QString worked;
  // The mode note is added whatever the figures are, so valid figures can still be flagged as
  // unused.
  if (!isSmartMode(form_.Combo3.text()))
    worked += QStringLiteral(
        "<i>The trans mode is not Smart: the tracker does not use these "
        "figures.</i><br>");
  if (figures) {
    QStringList lines;
    // One worked line for each of these fixed speeds, then the figures' own warnings.
    for (const int speed : {0, 10, 30, 50, 90}) lines << figures->workedLine(speed).toHtmlEscaped();
    worked += lines.join(QStringLiteral("<br>")) + warningsHtml(figures->warnings());
  } else {
    worked += QStringLiteral("No whole number above 0 in %1.")
                  .arg(missing.join(QStringLiteral(", ")).toHtmlEscaped());
  }
  smartWorked_->setText(worked);

  // Symbol.
  if (form_.Combo7.text().size() == 1 && form_.Text4.text().size() == 1)
    picker_->select(form_.Combo7.text().at(0), form_.Text4.text().at(0));

  // Paths and SSIDs.
  const aprs::PathAdvice path = aprs::pathAdviceOf(form_);
  // Copied into a QStringList so warningsHtml shows each word on its own line in the warning
  // colour.
  QStringList words;
  for (const QString& word : path.words) words << word;
  pathAdvice_->setText(
      QStringLiteral("<b>SSID</b> (callsign): %1<br><b>SSID</b> (GPRS): %2<br><br><b>Path</b>: "
                     "%3%4")
          .arg(aprs::ssidAdvice(form_.Combo5.text()).toHtmlEscaped(),
               aprs::ssidAdvice(form_.Combo17.text()).toHtmlEscaped(),
               path.summary().toHtmlEscaped(), warningsHtml(words)));
}

// The composed text goes into the field as the user's typing would put it: its filter and
// typed limit apply, and a disabled field refuses it.
void SettingsAidsWindow::fillPositionText() {
  // Nothing is written while the composer holds no position.
  if (!composer_->result()) return;
  // A refusal gets a hint appended: for example a refusal of a disabled field reads as that
  // refusal followed by "(tick \"Virtual GPS\" first)".
  const std::optional<QString> refusal =
      applyUserEdit(form_, {QStringLiteral("Text2"), *composer_->result()});
  composerOutcome_->setText(outcomeHtml(
      refusal ? std::optional<QString>(*refusal + QStringLiteral(" (tick \"Virtual GPS\" first)"))
              : std::nullopt,
      QStringLiteral("The Virtual GPS text now holds the composed position.")));
}

// A symbol picked for the window sets "Symbol" and "Overlay" as picking and typing them would.
void SettingsAidsWindow::useSymbol(QChar table, QChar code) {
  // A pick meant for the composer only sets the composer's symbol, clears the mark and returns to
  // the Position tab; the form is left as it is.
  if (pickingForComposer_) {
    composer_->setSymbol(table, code);
    pickingForComposer_ = false;
    showPage(PositionPage);
    return;
  }
  // The table goes into Combo7 first; the code is tried only when that was accepted, and the first
  // refusal is the one reported.
  std::optional<QString> refusal = applyUserEdit(form_, {QStringLiteral("Combo7"), QString(table)});
  if (!refusal) refusal = applyUserEdit(form_, {QStringLiteral("Text4"), QString(code)});
  symbolOutcome_->setText(
      outcomeHtml(refusal, QStringLiteral("Symbol \"%1\", overlay \"%2\": %3")
                               .arg(table, code, aprs::symbolName(table, code))));
}

// The window has no parent, so the destroyed connection below is what deletes it; it lives exactly
// as long as the main window.
void installSettingAids(QWidget* window, Form& form) {
  // A window of its own, not a child of the main window, whose controls stay the form's alone;
  // it goes with the main window.
  auto* aids = new SettingsAidsWindow(form);
  aids->setObjectName(QStringLiteral("settingsAids"));
  QObject::connect(window, &QObject::destroyed, [aids] { delete aids; });

  // Under "Load Default", left of the "Verify" box: free in the frame "Config".
  if (auto* config = window->findChild<QWidget*>(QStringLiteral("frameConfig"))) {
    auto* explain = new QToolButton(config);
    explain->setObjectName(QStringLiteral("explainSettings"));
    explain->setText(QCoreApplication::translate("SettingsAids", "Explain…"));
    explain->setToolTip(QCoreApplication::translate(
        "SettingsAids",
        "What the settings mean: position, smart beaconing, symbol, path and SSID (Ctrl+E)"));
    explain->setAutoRaise(true);
    // Fixed geometry in space the frame leaves free; no focus, so tab order of the form stays as
    // it was.
    explain->setGeometry(8, 62, 100, 17);
    explain->setFocusPolicy(Qt::NoFocus);
    // The button always opens on the Position tab, while Ctrl+E shows the window on whichever tab
    // was current last.
    QObject::connect(explain, &QToolButton::clicked, aids,
                     [aids] { aids->showPage(SettingsAidsWindow::PositionPage); });
  }
  auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+E")), window);
  QObject::connect(shortcut, &QShortcut::activated, aids, [aids] {
    aids->show();
    aids->raise();
  });

  // The current symbol's picture, between the path SSID lists and "Overlay" / "Symbol".
  if (auto* main = window->findChild<QWidget*>(QStringLiteral("frameMain"))) {
    auto* picture = new QToolButton(main);
    picture->setObjectName(QStringLiteral("symbolPicture"));
    picture->setAutoRaise(true);
    picture->setGeometry(151, 53, 21, 21);
    picture->setIconSize(QSize(20, 20));
    picture->setFocusPolicy(Qt::NoFocus);
    // Shows a picture only when both fields hold exactly one character; when no picture exists for
    // a whole pair the code character is shown as text instead, and the tooltip falls back to a
    // generic prompt when no name is known.
    const auto show = [&form, picture] {
      const QString table = form.Combo7.text();
      const QString code = form.Text4.text();
      const bool whole = table.size() == 1 && code.size() == 1;
      picture->setIcon(whole ? symbolIcon(table.at(0), code.at(0)) : QIcon());
      const QString name = whole ? aprs::symbolName(table.at(0), code.at(0)) : QString();
      picture->setText(picture->icon().isNull() && whole ? code : QString());
      picture->setToolTip(
          name.isEmpty()
              ? QCoreApplication::translate("SettingsAids", "Pick a symbol by its picture")
              : name + QCoreApplication::translate("SettingsAids", " — click to pick another"));
    };
    // picture is the context object, so these connections end when the picture is destroyed.
    QObject::connect(&form.Combo7, &Field::changed, picture, show);
    QObject::connect(&form.Text4, &Field::changed, picture, show);
    // Run once so the picture matches the fields before any change.
    show();
    QObject::connect(picture, &QToolButton::clicked, aids,
                     [aids] { aids->showPage(SettingsAidsWindow::SymbolPage); });
  }
}

}  // namespace trakon6
