#pragma once
// The state the tracker dialogues share: the open link, the line being received, the connected,
// read-complete and acknowledge flags, and the receive path that fills them byte by byte. Also
// START, which opens the port with the stored settings.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include "serial/clock.h"
#include "serial/link.h"
#include "serial/port_choice.h"
#include "serial/port_settings.h"

namespace trakon6 {

class Form;

class Session : public QObject {
  Q_OBJECT
 public:
  // A line that grows past this many characters without CR or LF is noise (or a wrong baud rate)
  // and is dropped, so it can neither exhaust memory nor make each byte cost more than the last.
  static constexpr qsizetype kLineLimit = 4096;
  static constexpr auto kSettleAfterOpening = std::chrono::milliseconds(200);

  Session(Form& form, std::unique_ptr<Link> link, const PortSettings& settings, Clock& clock,
          QObject* parent = nullptr);
  // A session on `lender`'s link, settings and clock, for reading the tracker into another form
  // (the read-back that verifies a write). While it exists the bytes from the tracker are its
  // own: `lender` hears none of them. It leaves the link open or closed as it finds it.
  Session(Form& form, Session& lender, QObject* parent = nullptr);
  ~Session() override;

  Form& form() const { return form_; }
  Link& link() const { return *link_; }
  Clock& clock() const { return clock_; }
  const PortSettings& settings() const { return settings_; }

  // Opens the chosen port (portChoice) at 9600 8N1 with its handshaking and buffer sizes, shows
  // "ComPort<port> is Open , Connecting.....", pauses 200 ms (received bytes are handled
  // meanwhile), throws away what is still waiting and resets the received-byte counter. When the
  // port cannot be opened the status label says which port and why, and the result is false. An
  // already open port is used as it is. After unload the result is false, and nothing is shown.
  QCoro::Task<bool> START();
  // Opens the chosen port, as START does, but without its message and pause: the status label
  // changes only to say why it cannot. An already open port is used as it is.
  bool openStoredPort();
  // The port the next opening opens: the one last chosen, or, before any was, the one stored in
  // the port settings file (read then, once). A borrowing session uses its lender's.
  const PortChoice& portChoice();
  void choosePort(PortChoice choice);
  // The same, for a choice that was to be stored in the port settings file as well: when the
  // file could not keep it, `portNotStored` says so (the port chosen is opened all the same).
  void choosePort(const StoredPortChoice& choice);
  // Opens the port of the last START again, as the serial control would with the settings it
  // keeps; false when there is none or it cannot be opened, or the window has closed.
  bool reopen();
  bool isOpen() const { return link_->isOpen(); }
  // Closes an open port and says so with `closed`.
  void close();
  // Sends the bytes as they are; nothing while the port is closed.
  void send(const QByteArray& bytes) { link_->write(bytes); }
  // The window is closing: the port closes, and from now on nothing opens it again, so no
  // dialogue still under way sends anything more.
  void unload() {
    unloaded_ = true;
    close();
  }
  bool unloaded() const { return unloaded_; }

  // The line being received; the load operations also use it for the line they apply.
  QString& lineBuffer() { return lineBuffer_; }
  bool connected() const { return connected_; }
  bool readComplete() const { return readComplete_; }
  bool acknowledged() const { return acknowledged_; }
  void setConnected(bool on) { connected_ = on; }
  void setReadComplete(bool on) { readComplete_ = on; }
  void setAcknowledged(bool on) { acknowledged_ = on; }

  // The received-byte counter as decimal text; opening sets it to 0 and nothing counts, so "0".
  QString DispBytes() const { return QString::number(receivedBytes_); }
  // The received-data text; nothing sets it, so empty.
  QString DispData() const { return receivedData_; }

  // The receive path: every byte in turn goes through the GPRS echo, line assembly, the
  // interpreter in receive mode, the flag tests and the GPRS reply tests.
  void receive(const QByteArray& bytes);
  // The GPRS reply tests, run on the line buffer after every byte; empty until they exist.
  std::function<void(const QString& lineBuffer)> gprsReplyTests;

  // How often the link has been lost; a dialogue that began before a loss ends (DialogueGuard).
  quint64 losses() const { return losses_; }

 signals:
  // The open port stopped working; it is closed and the status label says so.
  void linkLost(const QString& message);
  // An operation closed the open port.
  void closed();
  // The port settings file could not keep the port just chosen; the next run will not preselect
  // it.
  void portNotStored(const QString& message);

 private:
  void receiveByte(unsigned char byte);
  void handleLinkFailure(const QString& reason);

  Form& form_;
  std::unique_ptr<Link> ownedLink_;
  Link* link_;
  QPointer<Session> lender_;  // the session whose link this one borrows, if any
  bool borrowed_ = false;
  const PortSettings& settings_;
  std::optional<PortChoice> portChoice_;
  Clock& clock_;

  QString lineBuffer_;
  bool connected_ = false;
  bool readComplete_ = false;
  bool acknowledged_ = false;
  qint32 receivedBytes_ = 0;
  QString receivedData_;
  QString lastPort_;
  LinkOptions lastOptions_;
  quint64 losses_ = 0;
  bool unloaded_ = false;
};

}  // namespace trakon6
