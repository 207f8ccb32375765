#pragma once
// What gprs-write and aprsis-test share: the passcode read from standard input when given as
// "-", so that it stays out of the process list.

#include <QString>

namespace trakon6::ctl {

// The value of --pass that reads the passcode from standard input.
inline const QString kFromStandardInput = QStringLiteral("-");

// One line from standard input, without its line end. On a terminal it asks for the passcode
// and does not echo it; the terminal's echo comes back also when the prompt is left with Ctrl-C
// (or another signal that ends the program).
QString readPasscode();

// Why `passcode` cannot be written or tried: empty (standard input at its end, an empty line, an
// empty --pass), which would store no passcode at all; empty when it can.
QString passcodeProblem(const QString& passcode);

// A passcode given on the command line shows in the process list: one line on standard error
// tells subcommand `name`'s user to prefer "--pass -". Nothing for "--pass -" itself.
void hintAtPassFromStandardInput(const QString& name, const QString& passOption);

}  // namespace trakon6::ctl
