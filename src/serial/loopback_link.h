#pragma once
// A link to a peer in the same process, the simulated tracker, for dialogue tests and demos.
// Bytes the program writes come out of `sent`; the peer hands its answers to `deliverFromPeer`,
// which passes them on at once while the port is open and loses them while it is closed.

#include "serial/link.h"

namespace trakon6 {

class LoopbackLink : public Link {
  Q_OBJECT
 public:
  using Link::Link;

  // Fails with NotAPortName for a text that names no port, with the failure set by
  // `setOpenFailure`, or as Missing while unplugged.
  void close() override;
  bool isOpen() const override { return open_; }
  // Deliveries are immediate, so nothing ever waits to be discarded.
  void discardInput() override {}

  // The peer's side.
  void deliverFromPeer(const QByteArray& bytes);
  // The device vanishes: an open port fails, and openings fail as Missing until `plugIn`.
  void unplug(const QString& reason = QStringLiteral("the device was removed"));
  void plugIn() { plugged_ = true; }
  void setOpenFailure(OpenFailure failure) { openFailure_ = failure; }

  // The port name and options of the last successful opening, and how many there were.
  const QString& openedPort() const { return openedPort_; }
  const LinkOptions& openedOptions() const { return openedOptions_; }
  int openings() const { return openings_; }

 signals:
  void sent(const QByteArray& bytes);

 protected:
  void writeBytes(const QByteArray& bytes) override { emit sent(bytes); }

  OpenResult openDevice(const QString& portName, const QString& device,
                        const LinkOptions& options) override;

 private:
  bool open_ = false;
  bool plugged_ = true;
  OpenFailure openFailure_ = OpenFailure::None;
  QString openedPort_;
  LinkOptions openedOptions_;
  int openings_ = 0;
};

}  // namespace trakon6
