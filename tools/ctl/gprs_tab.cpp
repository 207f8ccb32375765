#include "gprs_tab.h"

#include <optional>

#include <qcoro/qcorosignal.h>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "command_line.h"
#include "gprs/gprs_dialogues.h"
#include "headless_tracker.h"
#include "terminal_text.h"

namespace trakon6::ctl {

namespace {

// No byte for this long: the modem has said all it had to say.
constexpr auto kQuiet = std::chrono::milliseconds(300);
const QString kHiddenPasscode = QStringLiteral("*****");

QCoro::Task<DialogueResult> switchTo(HeadlessTracker& tracker, int tab, Dialogue dialogue) {
  TabsField& tabs = tracker.form.SSTab1;
  // Only a change of the shown tab starts a switch.
  if (tabs.currentIndex() == tab || !tabs.isTabSelectable(tab))
    co_return DialogueResult{Outcome::Refused, QStringLiteral("the tab cannot be chosen now")};
  const DialogueResult result = co_await awaitDialogue(tracker.operations, dialogue,
                                                       [&tabs, tab] { tabs.setCurrentIndex(tab); });
  co_return result;
}

bool answered(const Form& form) {
  return !form.Text27.text().isEmpty() && !form.Text20.text().isEmpty();
}

// The passcode as printed: hidden unless asked for; an empty one stays empty.
QString shownPasscode(const Form& form, bool showPasscode) {
  const QString& passcode = form.Text25.text();
  return showPasscode || passcode.isEmpty() ? passcode : kHiddenPasscode;
}

// A text as JSON shows it: quoted, with its control characters escaped.
QString quoted(const QString& text) {
  const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  return QString::fromUtf8(array.mid(1, array.size() - 2));
}

}  // namespace

QCoro::Task<DialogueResult> enterGprsTab(HeadlessTracker& tracker) {
  tracker.settings.storePort(tracker.form.CmbCommPort.text());
  return switchTo(tracker, GprsDialogues::kGprsTab, Dialogue::EnterGprsTab);
}

QCoro::Task<DialogueResult> leaveGprsTab(HeadlessTracker& tracker) {
  return switchTo(tracker, GprsDialogues::kRfRadioTab, Dialogue::LeaveGprsTab);
}

QCoro::Task<bool> modemAnswer(Form& form, std::chrono::milliseconds limit) {
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    const auto left = limit - std::chrono::milliseconds(waited.elapsed());
    if (left <= std::chrono::milliseconds::zero()) break;
    // Every byte received shows in the GPRS display while its tab is shown.
    const auto byte = co_await qCoro(&form.Text24, &Field::changed, std::min(kQuiet, left));
    if (!byte && left > kQuiet && answered(form)) co_return true;
  }
  co_return answered(form);
}

void printGprsFields(const Form& form, bool json, bool showPasscode) {
  const QList<std::pair<const TextField*, QString>> fields = {
      {&form.Text27, form.Text27.text()},
      {&form.Combo17, form.Combo17.text()},
      {&form.Text25, shownPasscode(form, showPasscode)},
      {&form.Combo15, form.Combo15.text()},
      {&form.Text20, form.Text20.text()},
  };
  QTextStream out(stdout);
  if (json) {
    QJsonObject values;
    for (const auto& [field, value] : fields)
      values.insert(field->name(), QJsonObject{{"value", value}, {"enabled", field->isEnabled()}});
    out << QString::fromUtf8(
        QJsonDocument(QJsonObject{{"fields", values}}).toJson(QJsonDocument::Indented));
    return;
  }
  constexpr int kNameWidth = 12;
  for (const auto& [field, value] : fields) {
    out << field->name().leftJustified(kNameWidth) << ' ' << quoted(value);
    if (!field->isEnabled()) out << "  (disabled)";
    out << '\n';
  }
}

void reportFailure(const QString& name, const DialogueResult& result) {
  QTextStream(stderr) << "trakon6ctl " << name << ": " << terminalSafe(result.message) << '\n';
}

}  // namespace trakon6::ctl
