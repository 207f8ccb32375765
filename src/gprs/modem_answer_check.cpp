#include "gprs/modem_answer_check.h"

#include <algorithm>

#include <QPointer>

#include "form/form.h"
#include "serial/session.h"

namespace trakon6 {

namespace {

const QString kShowsWritten = QStringLiteral("the modem shows the values written");
const QString kNoAnswer = QStringLiteral("the modem did not answer");
const QString kShowsOther = QStringLiteral("the modem shows other values than written");

bool answered(const Form& form) {
  return !form.Text27.text().isEmpty() && !form.Text20.text().isEmpty();
}

}  // namespace

bool showsLogin(const Session& session, const GprsSettings& written) {
  const Form& form = session.form();
  return form.Text27.text() == written.callsign && form.Combo17.text() == written.ssid &&
         form.Text25.text() == written.passcode && form.Combo15.text() == written.server &&
         form.Text20.text() == QString::number(kAprsIsPort);
}

QCoro::Task<bool> awaitModemAnswer(Session& session, std::chrono::milliseconds limit) {
  const QPointer<Session> alive(&session);
  Form& form = session.form();
  // Every byte that arrives changes a display: the traffic display collects the lines, the GPRS
  // display echoes each byte while its tab is shown.
  quint64 heard = 0;
  const auto count = [&heard] { ++heard; };
  const QMetaObject::Connection echo = QObject::connect(&form.Text24, &Field::changed, count);
  const QMetaObject::Connection lines = QObject::connect(&form.TxtDisp, &Field::changed, count);

  std::chrono::milliseconds waited{0};
  bool quiet = false;
  while (!quiet && waited < limit) {
    const quint64 before = heard;
    const auto step = std::min<std::chrono::milliseconds>(kModemQuiet, limit - waited);
    co_await session.clock().pause(step);
    if (!alive) break;
    waited += step;
    quiet = heard == before && step == kModemQuiet && answered(form);
  }
  QObject::disconnect(echo);
  QObject::disconnect(lines);
  co_return alive&& answered(form);
}

QCoro::Task<DialogueResult> checkModemAnswer(Session& session, GprsSettings written,
                                             std::chrono::milliseconds limit) {
  const QPointer<Session> alive(&session);
  const bool came = co_await awaitModemAnswer(session, limit);
  if (!alive) co_return DialogueResult{Outcome::PortClosed, QString()};
  if (!came) co_return DialogueResult{Outcome::NoAnswer, kNoAnswer};
  if (!showsLogin(session, written)) co_return DialogueResult{Outcome::Differs, kShowsOther};
  co_return DialogueResult{Outcome::Succeeded, kShowsWritten};
}

}  // namespace trakon6
