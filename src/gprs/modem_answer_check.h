#pragma once
// After "Save and Write": does the modem show what was written? The query that ends the write
// makes the modem answer with its settings, which refill the GPRS fields through the receive
// path. The check waits until they have (the callsign and the port are back, and the modem has
// been quiet for a moment) or until the time limit, and compares them with the login written.

#include <chrono>

#include <qcoro/qcorotask.h>

#include "gprs/modem_commands.h"
#include "serial/dialogue_result.h"

namespace trakon6 {

class Session;

inline constexpr auto kModemAnswerLimit = std::chrono::seconds(5);
// No byte for this long: the modem has said all it had to say.
inline constexpr auto kModemQuiet = std::chrono::milliseconds(300);

// Resumes once the modem's answer has refilled the callsign and the port and no byte has come
// for a moment, or once `limit` has passed. True when the answer came.
QCoro::Task<bool> awaitModemAnswer(Session& session,
                                   std::chrono::milliseconds limit = kModemAnswerLimit);

// Waits for the modem's answer as awaitModemAnswer does. Succeeded when the modem shows `written`;
// NoAnswer when its answer did not come in time; Differs when it shows other values. The message
// says which, in words.
QCoro::Task<DialogueResult> checkModemAnswer(Session& session, GprsSettings written,
                                             std::chrono::milliseconds limit = kModemAnswerLimit);

// The fields show the login `written`, with the APRS-IS port.
bool showsLogin(const Session& session, const GprsSettings& written);

}  // namespace trakon6
