#pragma once
// The GPRS reply tests as the receive path runs them: after every byte, on the line received so
// far. They act only on a line that holds one of the texts they look for (the login reply
// prefix, "pass ", the connection reply prefix); a line that holds none is passed over at the
// cost of looking at its last characters, so a long line of noise costs no more per byte than a
// short one. The fields come out as interpretGprsReply sets them.

#include <QString>

namespace trakon6 {

class Form;

class GprsReplyWatch {
 public:
  explicit GprsReplyWatch(Form& form) : form_(form) {}

  // The line so far; usually the last one grown by a character, but it may be any text.
  void operator()(const QString& line);

 private:
  // Whether the line holds one of the texts; a line grown by one character from the last one
  // seen is looked at only where that character ends.
  bool holdsReplyText(const QString& line);

  Form& form_;
  const QChar* seenData_ = nullptr;
  qsizetype seenSize_ = -1;
  bool held_ = false;
};

}  // namespace trakon6
