#pragma once
// What gprs-write and aprsis-test share: the passcode read from standard input when given as
// "-", so that it stays out of the process list.

#include <QString>

namespace trakon6::ctl {

// The value of --pass that reads the passcode from standard input.
inline const QString kFromStandardInput = QStringLiteral("-");

// One line from standard input, without its line end. On a terminal it asks for the passcode
// and does not echo it.
QString readPasscode();

}  // namespace trakon6::ctl
