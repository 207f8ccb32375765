#pragma once
// Text from outside (a server's line, a tracker's or modem's reply, a setup or units file) as it
// may reach a terminal: its control characters escaped, so that no byte of it can move the
// cursor, clear the screen, retitle the window or ring the bell.

#include <QString>

namespace trakon6::ctl {

// `text` with every control character written out as JSON writes it ("\r", "\t", "\u001b"), C1
// controls and DEL included. Line breaks (LF, and CR LF, which becomes LF) stay when
// `keepLineBreaks`, so that a status text of two lines prints as two lines.
QString terminalSafe(const QString& text, bool keepLineBreaks = true);

}  // namespace trakon6::ctl
