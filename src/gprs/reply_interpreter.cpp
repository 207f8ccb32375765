#include "gprs/reply_interpreter.h"

#include "form/form.h"

namespace trakon6 {

namespace {

// Values start at this character when the reply begins the line.
constexpr qsizetype kValueStart = 20;
// A dash at a character after this and before kDashAfterCallsignEnd follows a callsign of 3 to
// 6 characters.
constexpr qsizetype kDashAfterCallsignStart = 22;
constexpr qsizetype kDashAfterCallsignEnd = 27;
constexpr qsizetype kPasscodeLength = 5;
// The blank before the port and the five digits of a five-digit port.
constexpr qsizetype kPortLength = 6;
const QString kPass = QStringLiteral("pass ");

// Positions are 1-based character positions; 0 stands for "not found". They are as wide as
// the line, so a long line does not make them wrap.

// The position of the first `character` at or after position `from`, or 0.
qsizetype find(const QString& line, QChar character, qsizetype from) {
  return line.indexOf(character, from - 1) + 1;
}

// Sets `field` to `length` characters from position `start` (fewer when the line ends sooner);
// a step that cannot be carried out (start 0, negative length) leaves the field as it is.
void setPiece(TextField& field, const QString& line, qsizetype start, qsizetype length) {
  if (start < 1 || length < 0) return;
  field.setText(line.mid(start - 1, length));
}

// The callsign, SSID and passcode the modem holds contain no blank, and the callsign no dash:
// the login text it stores is "user CALLSIGN-SSID pass PASSCODE vers ...". Where the fixed
// positions would give a callsign with its dash and SSID (a callsign of 1, 2 or 7 or more
// characters) or a callsign running over the blank, the values are taken by those separators
// instead, so that what a read shows is what a write stores again.
void readLogin(const QString& line, Form& form) {
  const qsizetype dash = find(line, u'-', kValueStart);
  const qsizetype blank = find(line, u' ', kValueStart);
  const bool dashInWord = dash > 0 && (blank == 0 || dash < blank);
  if (dash > kDashAfterCallsignStart && dash < kDashAfterCallsignEnd && dashInWord) {
    setPiece(form.Text27, line, kValueStart, dash - kValueStart);
    setPiece(form.Combo17, line, dash + 1, blank - dash - 1);
  } else if (dashInWord) {
    // The word is complete once its blank has come.
    if (blank == 0) return;
    setPiece(form.Text27, line, kValueStart, dash - kValueStart);
    setPiece(form.Combo17, line, dash + 1, blank - dash - 1);
  } else {
    setPiece(form.Text27, line, kValueStart, blank - kValueStart);
  }
}

// Only the login reply carries the passcode: "pass " in any other line (a status text, a
// comment such as "Bypass 54321") is no passcode. The five characters after "pass ", cut at a
// blank: a shorter passcode does not bring the next word of the login along.
void readPasscode(const QString& line, qsizetype loginAt, Form& form) {
  const qsizetype pass = line.indexOf(kPass, loginAt) + 1;
  if (pass == 0) return;
  const qsizetype start = pass + kPass.size();
  const qsizetype blank = find(line, u' ', start);
  const qsizetype length =
      blank > 0 && blank - start < kPasscodeLength ? blank - start : kPasscodeLength;
  setPiece(form.Text25, line, start, length);
}

void readServer(const QString& line, Form& form) {
  // The host name ends in a quote and a comma before the blank.
  const qsizetype blank = find(line, u' ', kValueStart);
  setPiece(form.Combo15, line, kValueStart, blank - kValueStart - 2);
}

void readPort(const QString& line, Form& form) {
  // The port field drops the leading blank by its own trimming.
  const qsizetype blank = find(line, u' ', kValueStart);
  setPiece(form.Text20, line, blank, kPortLength);
}

}  // namespace

void interpretGprsReply(const QString& line, Form& form) {
  if (const qsizetype loginAt = line.indexOf(kLoginReplyPrefix); loginAt >= 0) {
    readLogin(line, form);
    readPasscode(line, loginAt + kLoginReplyPrefix.size(), form);
  }
  if (line.contains(kConnectionReplyPrefix)) readServer(line, form);
  if (line.contains(kConnectionReplyPrefix)) readPort(line, form);
}

}  // namespace trakon6
