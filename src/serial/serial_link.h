/*
 * Wraps one QSerialPort as a Link: opening fixes 9600 8N1 and maps the handshaking and buffer
 * sizes, arriving bytes go to deliver, and read, write or resource errors close the port and
 * report it.
 */
#pragma once
// The link over a real serial port (or a pseudo-terminal), through QSerialPort.

#include <QSerialPort>

#include "serial/link.h"

namespace trakon6 {

class SerialLink : public Link {
  Q_OBJECT
 public:
  explicit SerialLink(QObject* parent = nullptr);
  ~SerialLink() override;

  void close() override;
  bool isOpen() const override { return port_.isOpen(); }
  void discardInput() override;

 protected:
  void writeBytes(const QByteArray& bytes) override;

  OpenResult openDevice(const QString& portName, const QString& device,
                        const LinkOptions& options) override;

 private:
  void readAvailable();
  void handleError(QSerialPort::SerialPortError error);

  QSerialPort port_;
  // writeBytes chunk size, replaced by the options' transmit buffer size on each open.
  int outBufferSize_ = LinkOptions().outBufferSize;
};

}  // namespace trakon6
