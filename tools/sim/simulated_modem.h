#pragma once
// The tracker's GPRS modem, as a plain state machine behind the simulated tracker. It holds an
// APRS-IS login and a server with its port; it answers "AT+CIPSCONT?" with the login reply and
// the connection reply built from them, stores what `AT+CIPPACK=1,"…"` (the login, in hex) and
// `AT+CIPSCONT=0,"TCP",…` send it, and says OK to its other commands and to "+++". It echoes
// every command it hears, as a modem does with its echo on.

#include <chrono>

#include <qcoro/qcorotask.h>
#include <QByteArray>
#include <QObject>

namespace trakon6 {

class Clock;
class SimulatedTracker;

class SimulatedModem : public QObject {
  Q_OBJECT
 public:
  // What it holds when new: a made-up login and the first server the window offers.
  static const QByteArray kFactoryLogin;
  static const QByteArray kFactoryServer;
  static constexpr int kFactoryPort = 14580;

  explicit SimulatedModem(Clock& clock, QObject* parent = nullptr);

  // The login text as the last login packet carried it, line end included.
  const QByteArray& login() const { return login_; }
  const QByteArray& server() const { return server_; }
  int port() const { return port_; }
  void setLogin(const QByteArray& login) { login_ = login; }
  void setServer(const QByteArray& server, int port) {
    server_ = server;
    port_ = port;
  }
  // Never answers anything (a tracker without a working modem).
  void setSilent(bool silent) { silent_ = silent; }
  // > 0: answers go out in pieces of this many bytes.
  void setChunkSize(int bytes) { chunkSize_ = bytes; }
  // Answers begin this long after their command.
  void setDelay(std::chrono::milliseconds delay) { delay_ = delay; }
  // Noise as the tracker's: a line of it before every answer line, or inside every line.
  void setGarbage(bool before, bool inside) {
    garbageBefore_ = before;
    garbageInside_ = inside;
  }

 public slots:
  // One line from the program, without its line end.
  void receive(const QByteArray& line);

 signals:
  // Bytes to the program.
  void transmit(const QByteArray& bytes);

 private:
  QByteArray reply(const QByteArray& command);
  QByteArray settingsReply() const;
  QCoro::Task<> answer(QByteArray lines);

  Clock& clock_;
  QByteArray login_;
  QByteArray server_;
  int port_;
  bool silent_ = false;
  int chunkSize_ = 0;
  std::chrono::milliseconds delay_{0};
  bool garbageBefore_ = false;
  bool garbageInside_ = false;
};

// The tracker hands the modem the lines it hears between "GPRS1" and "GPRS0"; the modem's
// answers go out through the tracker.
void attachModem(SimulatedModem& modem, SimulatedTracker& tracker);

}  // namespace trakon6
