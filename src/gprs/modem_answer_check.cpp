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

// clang 14 cannot place UBSan's function-type check (-fsanitize=function, which covers free
// functions only) in front of a coroutine's split parts: the two coroutines here go without it.
#if defined(__clang__)
#define WITHOUT_FUNCTION_TYPE_CHECK __attribute__((no_sanitize("function")))
#else
#define WITHOUT_FUNCTION_TYPE_CHECK
#endif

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

WITHOUT_FUNCTION_TYPE_CHECK
QCoro::Task<bool> awaitModemAnswer(Session& session, std::chrono::milliseconds limit) {
  const QPointer<Session> alive(&session);
  std::chrono::milliseconds waited{0};
  bool quiet = false;
  while (!quiet && waited < limit) {
    // Every byte that arrives changes a display: the traffic display collects the lines, the
    // GPRS display echoes each byte while its tab is shown.
    const QString echoed = session.form().Text24.text();
    const QString lines = session.form().TxtDisp.text();
    const auto step = std::min<std::chrono::milliseconds>(kModemQuiet, limit - waited);
    co_await session.clock().pause(step);
    if (!alive) co_return false;
    waited += step;
    const Form& form = session.form();
    quiet = step == kModemQuiet && form.Text24.text() == echoed && form.TxtDisp.text() == lines &&
            answered(form);
  }
  co_return answered(session.form());
}

WITHOUT_FUNCTION_TYPE_CHECK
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
