#include "login_options.h"

#include <termios.h>
#include <unistd.h>

#include <QTextStream>

#include "form/field.h"
#include "form/text_rules.h"
#include "form/typing.h"

namespace trakon6::ctl {

namespace {

// A character that can be typed into a field and carried by the port's single-byte character
// set: no control character, nothing beyond Latin-1.
bool isTypable(QChar character) {
  const char16_t code = character.unicode();
  return (code >= 0x20 && code < 0x7f) || (code >= 0xa0 && code <= 0xff);
}

}  // namespace

QString untypable(const TextField& field, const QString& text) {
  for (const QChar character : text) {
    if (!isTypable(character)) return QStringLiteral("holds a character that cannot be typed");
  }
  if (field.typedLimit() > 0 && text.size() > field.typedLimit())
    return QStringLiteral("takes at most %1 characters").arg(field.typedLimit());
  if (field.keyFilter() && filterTypedText(text, field.keyFilter()) != text)
    return QStringLiteral("takes the digits 0 to 9 only");
  if (field.row().trimsBlanks && trimBlanks(text) != text)
    return QStringLiteral("cannot begin or end with a blank");
  return QString();
}

QString readPasscode() {
  const bool terminal = ::isatty(STDIN_FILENO);
  termios before{};
  if (terminal && ::tcgetattr(STDIN_FILENO, &before) == 0) {
    QTextStream(stderr) << "Passcode: " << Qt::flush;
    termios hidden = before;
    hidden.c_lflag &= ~tcflag_t(ECHO);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &hidden);
  }
  QTextStream in(stdin);
  QString line = in.readLine();
  if (terminal) {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &before);
    QTextStream(stderr) << '\n';
  }
  if (line.endsWith(u'\r')) line.chop(1);
  return line;
}

}  // namespace trakon6::ctl
