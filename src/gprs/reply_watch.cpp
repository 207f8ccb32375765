#include "gprs/reply_watch.h"

#include "gprs/reply_interpreter.h"

namespace trakon6 {

namespace {

const QString kPass = QStringLiteral("pass ");

}  // namespace

void GprsReplyWatch::operator()(const QString& line) {
  if (holdsReplyText(line)) interpretGprsReply(line, form_);
}

bool GprsReplyWatch::holdsReplyText(const QString& line) {
  // The same buffer, one character longer: a text it holds now and did not hold before ends
  // with that character. Anything else (a new line, a line put there by a load) is looked at
  // whole.
  const bool grown = line.constData() == seenData_ && line.size() == seenSize_ + 1;
  if (!grown) {
    held_ = line.contains(kLoginReplyPrefix) || line.contains(kPass) ||
            line.contains(kConnectionReplyPrefix);
  } else if (!held_) {
    held_ = line.endsWith(kLoginReplyPrefix) || line.endsWith(kPass) ||
            line.endsWith(kConnectionReplyPrefix);
  }
  seenData_ = line.constData();
  seenSize_ = line.size();
  return held_;
}

}  // namespace trakon6
