#pragma once
// The question "Save and Write" asks before it stores a passcode that does not belong to the
// callsign: the APRS-IS server would take that login as unverified, and the tracker's positions
// would never reach the network. A receive-only login is legitimate, so it is a question, not a
// refusal. The window asks with a message box; without a question nothing is asked.

#include <QString>

namespace trakon6 {

class UnverifiedLoginQuestion {
 public:
  virtual ~UnverifiedLoginQuestion() = default;
  // True to store the login anyway.
  virtual bool sendUnverifiedLogin(const QString& callsign) = 0;
};

}  // namespace trakon6
