#pragma once
// The serial link as the dialogues see it: open a port by its name, write bytes, hear bytes.
// Protocol code gets a Link and never a port, so tests can put the in-process tracker behind it.

#include <QByteArray>
#include <QObject>
#include <QString>

#include "serial/port_holders.h"
#include "serial/wire_log.h"

namespace trakon6 {

// Why a port could not be opened.
enum class OpenFailure {
  None,
  NotAPortName,  // the text names no port ("COMx", "", ...)
  Missing,       // no such device
  Busy,          // another program holds it
  NoPermission,  // the user may not open it
  Other,
};

// How the port is driven besides its fixed line settings: the handshaking mode and buffer sizes
// the port settings file stores.
struct LinkOptions {
  // The stored mode numbers: 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 both.
  enum class Handshaking { None = 0, XonXoff = 1, RtsCts = 2, RtsCtsAndXonXoff = 3 };
  Handshaking handshaking = Handshaking::None;
  int inBufferSize = 2048;   // bytes held for the program before they are read
  int outBufferSize = 2048;  // bytes handed to the driver at once
  bool operator==(const LinkOptions&) const = default;
};

struct OpenResult {
  OpenFailure failure = OpenFailure::None;
  QString device;             // the device the port name stands for ("" when it names none)
  QString detail;             // the system's own words, for failures of kind Other
  QList<PortHolder> holders;  // for a busy port: the processes that have it open, where known
  bool ok() const { return failure == OpenFailure::None; }
};

class Link : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // Opens the port at 9600 baud, 8 data bits, no parity, 1 stop bit, with the options'
  // handshaking and buffer sizes. The port name is first resolved to its device; a text that
  // names no port fails at once.
  OpenResult open(const QString& portName, const LinkOptions& options = {});
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
  // Bytes that arrived but have not been delivered yet are thrown away.
  virtual void discardInput() = 0;

  // Sends the bytes as they are; nothing is sent while the port is closed. Logged on the wire.
  void write(const QByteArray& bytes);

  // The trace hides at least this many characters of a passcode, in both directions: the
  // length of the passcode field.
  void setPasscodeLength(qsizetype length) {
    sentMask_.setPasscodeLength(length);
    receivedMask_.setPasscodeLength(length);
  }

 signals:
  // Bytes from the peer, in the order they came; a line may come in any number of pieces.
  void received(const QByteArray& bytes);
  // The open port stopped working (device gone, read error). The port is already closed.
  void failed(const QString& reason);

 protected:
  // Opens `device`, which `portName` stands for; says why when it cannot.
  virtual OpenResult openDevice(const QString& portName, const QString& device,
                                const LinkOptions& options) = 0;
  virtual void writeBytes(const QByteArray& bytes) = 0;
  // For implementations: logs the bytes and emits `received`.
  void deliver(const QByteArray& bytes);
  // For implementations, after they have closed the port: logs and emits `failed`.
  void reportFailure(const QString& reason);

 private:
  // The trace shows no passcode, neither sent nor received. They follow the bytes while the
  // trace is on.
  PasscodeMask sentMask_;
  PasscodeMask receivedMask_;
};

}  // namespace trakon6
