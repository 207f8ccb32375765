#include "form/typing.h"

#include <algorithm>

namespace trakon6 {

namespace {

qsizetype commonPrefix(const QString& a, const QString& b, qsizetype most) {
  qsizetype n = 0;
  while (n < most && a.at(n) == b.at(n)) ++n;
  return n;
}

qsizetype commonSuffix(const QString& a, const QString& b, qsizetype most) {
  qsizetype n = 0;
  while (n < most && a.at(a.size() - 1 - n) == b.at(b.size() - 1 - n)) ++n;
  return n;
}

}  // namespace

TypedText limitTypedEdit(const QString& before, const QString& after, qsizetype caret, int limit) {
  // The edit replaced before[head, before.size() - tail) by after[head, after.size() - tail).
  // The caret marks the end of the inserted text, which tells apart edits that a plain
  // comparison cannot (typing "a" before or after an "a"); when it does not fit the texts, the
  // longest common head and tail decide.
  caret = std::clamp<qsizetype>(caret, 0, after.size());
  qsizetype tail = after.size() - caret;
  if (tail > before.size() || commonSuffix(before, after, tail) != tail)
    tail = commonSuffix(before, after, std::min(before.size(), after.size()));
  const qsizetype head = commonPrefix(before, after, std::min(before.size(), after.size()) - tail);

  QString inserted = after.mid(head, after.size() - tail - head);
  if (limit > 0) {
    const qsizetype kept = head + tail;
    const qsizetype room = std::max<qsizetype>(0, limit - kept);
    if (inserted.size() > room) inserted.truncate(room);
  }
  TypedText result;
  result.text = before.left(head) + inserted + before.right(tail);
  result.caret = head + inserted.size();
  return result;
}

qsizetype caretAfterReaction(const QString& typed, qsizetype caret, const QString& shown) {
  const qsizetype offset = typed.indexOf(shown);
  if (offset < 0) return shown.size();
  return std::clamp<qsizetype>(caret - offset, 0, shown.size());
}

QString filterTypedText(const QString& typed, KeyFilter filter) {
  if (!filter) return typed;
  QString entered;
  for (const QChar c : typed) {
    const QChar kept = filter(c);
    if (!kept.isNull()) entered.append(kept);
  }
  return entered;
}

}  // namespace trakon6
