/*
 * Lists the serial traffic of each GPRS dialogue as ordered steps: the bytes to send and the pause
 * after them. The dialogues send each step, then wait its pause. The write's query is a separate
 * list, so the dialogue can empty fields between the two.
 */
#include "gprs/modem_commands.h"

#include "gprs/login_text.h"

namespace trakon6 {

namespace {

using std::chrono::milliseconds;

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// A command with a line end after it.
QByteArray line(const QByteArray& command) {
  return command + kLineEnd;
}

// A command with a line end before and after it.
QByteArray framedLine(const QByteArray& command) {
  return kLineEnd + command + kLineEnd;
}

const QByteArray kEchoOn = QByteArrayLiteral("ATE1");
const QByteArray kToModem = QByteArrayLiteral("GPRS1");
const QByteArray kToTracker = QByteArrayLiteral("GPRS0");
// The escape to command mode goes without a line end.
const QByteArray kEscape = QByteArrayLiteral("+++");
const QByteArray kQuery = QByteArrayLiteral("AT+CIPSCONT?");
const QByteArray kConfigureForQuery = QByteArrayLiteral("AT+CIPCFG=1,20,0,0,0,60");
// Differs from kConfigureForQuery only in its third value: the write sends this one first, and the
// query one just before the store.
const QByteArray kConfigureForLogin = QByteArrayLiteral("AT+CIPCFG=1,20,1,0,0,60");
const QByteArray kEmptyPacket = QByteArrayLiteral("AT+CIPPACK=0,\"00\"");
const QByteArray kLoginPacketStart = QByteArrayLiteral("AT+CIPPACK=1,\"");
const QByteArray kConnectionStart = QByteArrayLiteral("AT+CIPSCONT=0,\"TCP\",\"");
// Closes the quoted server name and adds the APRS-IS port, so the whole command reads
// AT+CIPSCONT=0,"TCP","host",port,2,C.
const QByteArray kConnectionEnd =
    QByteArrayLiteral("\",") + QByteArray::number(kAprsIsPort) + QByteArrayLiteral(",2,C");
const QByteArray kTransparentMode = QByteArrayLiteral("AT+CIPMODE=1,1");
const QByteArray kStore = QByteArrayLiteral("AT+CIPSCONT");
const QByteArray kCallsignLine = QByteArrayLiteral("29=");

}  // namespace

ModemSteps enterGprsTabSteps() {
  return {
      {framedLine(kEchoOn), milliseconds(0)},
      {framedLine(kToModem), milliseconds(1000)},
      {kEscape, milliseconds(1000)},
      {framedLine(kQuery), milliseconds(10)},
  };
}

ModemSteps leaveGprsTabSteps() {
  return {{framedLine(kToTracker), milliseconds(0)}};
}

ModemSteps gprsReadSteps() {
  return {
      {line(kEchoOn), milliseconds(500)}, {line(kToModem), milliseconds(1200)},
      {kEscape, milliseconds(1200)},      {framedLine(kConfigureForQuery), milliseconds(10)},
      {line(kQuery), milliseconds(10)},
  };
}

ModemSteps gprsWriteSteps(const GprsSettings& settings) {
  const QByteArray callsignSsid = callsignSsidText(settings.callsign, settings.ssid).toLatin1();
  const QByteArray login = loginText(settings.callsign, settings.ssid, settings.passcode);
  return {
      {QByteArray(), milliseconds(100)},
      {line(kToTracker), milliseconds(100)},
      {line(kCallsignLine + callsignSsid), milliseconds(100)},
      {line(kToModem), milliseconds(100)},
      {kLineEnd, milliseconds(0)},
      {line(kConfigureForLogin), milliseconds(500)},
      {line(kEmptyPacket), milliseconds(100)},
      {line(kLoginPacketStart + upperHex(login) + '"'), milliseconds(10)},
      {line(kConnectionStart + settings.server.toLatin1() + kConnectionEnd), milliseconds(10)},
      {line(kTransparentMode), milliseconds(10)},
      {line(kConfigureForQuery), milliseconds(10)},
      {line(kStore), milliseconds(100)},
  };
}

// One step, sent after the fields are emptied, followed by a 500 ms pause.
ModemSteps gprsWriteQuerySteps() {
  return {{framedLine(kQuery), milliseconds(500)}};
}

}  // namespace trakon6
