/*
 * Takes lines from the tracker while it is in GPRS mode and answers as the modem would. `receive`
 * gets the answer lines from `reply`, which also stores a new login or server. It then echoes the
 * command ahead of that answer. `answer` waits on the clock, adds the tracker's kind of noise and
 * emits the bytes through `transmit`. `attachModem` connects the modem both ways.
 */
#include "sim/simulated_modem.h"

#include <QPointer>
#include <QRegularExpression>

#include "serial/clock.h"
#include "sim/simulated_tracker.h"

namespace trakon6 {

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
const QByteArray kOk = QByteArrayLiteral("OK");
const QByteArray kError = QByteArrayLiteral("ERROR");
const QByteArray kEscape = QByteArrayLiteral("+++");
const QByteArray kQuery = QByteArrayLiteral("AT+CIPSCONT?");
const QByteArray kLoginReply = QByteArrayLiteral("+CIPPACK: 1, \"");
const QByteArray kConnectionReply = QByteArrayLiteral("+CIPSTART: \"TCP\", \"");

// The login packet: its text in hex between the quotes.
const QRegularExpression kLoginPacket(QStringLiteral("^AT\\+CIPPACK=1,\"([0-9A-Fa-f]*)\"$"));
// The server: everything up to the last quote before the port.
const QRegularExpression kConnection(
    QStringLiteral("^AT\\+CIPSCONT=0,\"TCP\",\"(.*)\",(\\d{1,5}),2,C$"));

// The pattern already allows only hex digits, so only the length is left to check: "41" becomes
// "A", while "414" gets ERROR.
bool isHexText(const QByteArray& hex) {
  return hex.size() % 2 == 0;
}

}  // namespace

const QByteArray SimulatedModem::kFactoryLogin =
    QByteArrayLiteral("user NOCALL-9 pass 12345 vers Trakon6 GPRS Filter b/Trakon6\r\n");
const QByteArray SimulatedModem::kFactoryServer = QByteArrayLiteral("asia.aprs2.net");

SimulatedModem::SimulatedModem(Clock& clock, QObject* parent)
    : QObject(parent),
      clock_(clock),
      login_(kFactoryLogin),
      server_(kFactoryServer),
      port_(kFactoryPort) {}

void SimulatedModem::receive(const QByteArray& line) {
  const QByteArray answerLines = reply(line);
  // A line with no answer, such as one not starting with "AT", gets no echo either.
  if (!answerLines.isEmpty()) answer(line + kLineEnd + answerLines);
}

QByteArray SimulatedModem::reply(const QByteArray& command) {
  if (command == kQuery) return settingsReply() + kOk + kLineEnd;
  if (command == kEscape) return kOk + kLineEnd;
  // Lines that are no command would go to the server; nothing is connected.
  if (!command.startsWith("AT")) return QByteArray();

  const QString text = QString::fromLatin1(command);
  if (const auto packet = kLoginPacket.match(text); packet.hasMatch()) {
    const QByteArray hex = packet.captured(1).toLatin1();
    if (!isHexText(hex)) return kError + kLineEnd;
    login_ = QByteArray::fromHex(hex);
  } else if (const auto connection = kConnection.match(text); connection.hasMatch()) {
    server_ = connection.captured(1).toLatin1();
    port_ = connection.captured(2).toInt();
  }
  // Any other AT command, and a stored packet or connection, gets a plain OK.
  return kOk + kLineEnd;
}

QByteArray SimulatedModem::settingsReply() const {
  // The login as it is stored, without the line end that ends the packet.
  QByteArray login = login_;
  // A stored "user …\r\n" is reported as "user …", so that the closing quote follows the text.
  if (login.endsWith(kLineEnd)) login.chop(kLineEnd.size());
  return kLoginReply + login + '"' + kLineEnd + kConnectionReply + server_ + "\", " +
         QByteArray::number(port_) + ", 2, C" + kLineEnd;
}

QCoro::Task<> SimulatedModem::answer(QByteArray lines) {
  if (silent_) co_return;
  // The modem may be deleted during the pause, or by a slot connected to `transmit`; `self` then
  // becomes null and the answer stops.
  const QPointer<SimulatedModem> self(this);
  co_await clock_.pause(delay_);
  if (!self) co_return;
  const QByteArray bytes = SimulatedTracker::withNoise(lines, garbageBefore_, garbageInside_);
  // With no chunk size set, the whole answer goes out in one emit.
  const qsizetype chunk = chunkSize_ > 0 ? chunkSize_ : bytes.size();
  for (qsizetype at = 0; at < bytes.size(); at += chunk) {
    emit transmit(bytes.mid(at, chunk));
    if (!self) co_return;
  }
}

void attachModem(SimulatedModem& modem, SimulatedTracker& tracker) {
  // The lambda holds a reference to the modem, so the modem must outlive any line the tracker
  // hands it.
  tracker.modem = [&modem](const QByteArray& line) { modem.receive(line); };
  QObject::connect(&modem, &SimulatedModem::transmit, &tracker, &SimulatedTracker::transmit);
}

}  // namespace trakon6
