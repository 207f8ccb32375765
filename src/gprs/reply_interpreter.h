#pragma once
// The modem's replies to "AT+CIPSCONT?" read into the fields of the "GPRS SETUP" tab: the
// login's callsign, SSID and passcode, the server and its port. Run by the receive path on the
// line received so far, after every byte, so the fields fill as a reply line arrives.

#include <QString>

namespace trakon6 {

class Form;

// The login reply begins with this; the value after it starts at character 20.
inline const QString kLoginReplyPrefix = QStringLiteral("+CIPPACK: 1, \"user ");
// The connection reply begins with this; the host name after it starts at character 20.
inline const QString kConnectionReplyPrefix = QStringLiteral("+CIPSTART: \"TCP\", \"");

// Applies the four reply tests to `line` (the characters of the current line, without CR and
// LF), each on its own:
//  1. a line holding the login reply prefix sets the callsign from character 20 on: up to a
//     dash at character 23 to 26, with the SSID between that dash and the next blank; without
//     such a dash, the whole first word, split at a dash it holds into callsign and SSID;
//  2. a line holding the login reply prefix and, after it, "pass " sets the passcode to the
//     five characters after "pass ", or to fewer when a blank comes first;
//  3. and 4. a line holding the connection reply prefix sets the server (from character 20 to
//     the quote and comma before the next blank) and the port (that blank and five more).
// Character positions count from 1 and from the start of the line, wherever the prefix stood.
// A step whose start is 0 or whose length comes out negative leaves its field as it is.
void interpretGprsReply(const QString& line, Form& form);

}  // namespace trakon6
