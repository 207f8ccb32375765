#include "serial/serial_link.h"

#include <QFileInfo>

namespace trakon6 {

namespace {

// QSerialPort reports a device that another program holds and one the user may not open with
// the same error; the file's access rights tell them apart.
OpenFailure classify(QSerialPort::SerialPortError error, const QString& device) {
  switch (error) {
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::ResourceError:  // e.g. a built-in port name without hardware behind it
      return OpenFailure::Missing;
    case QSerialPort::PermissionError: {
      const QFileInfo file(device);
      if (!file.exists()) return OpenFailure::Missing;
      return file.isReadable() && file.isWritable() ? OpenFailure::Busy : OpenFailure::NoPermission;
    }
    case QSerialPort::OpenError:  // already open
      return OpenFailure::Busy;
    default:
      return OpenFailure::Other;
  }
}

// The port drives one of the two flow controls; with both stored, the hardware one.
QSerialPort::FlowControl flowControlOf(LinkOptions::Handshaking handshaking) {
  switch (handshaking) {
    case LinkOptions::Handshaking::None:
      return QSerialPort::NoFlowControl;
    case LinkOptions::Handshaking::XonXoff:
      return QSerialPort::SoftwareControl;
    case LinkOptions::Handshaking::RtsCts:
    case LinkOptions::Handshaking::RtsCtsAndXonXoff:
      return QSerialPort::HardwareControl;
  }
  return QSerialPort::NoFlowControl;
}

}  // namespace

SerialLink::SerialLink(QObject* parent) : Link(parent) {
  connect(&port_, &QSerialPort::readyRead, this, &SerialLink::readAvailable);
  connect(&port_, &QSerialPort::errorOccurred, this, &SerialLink::handleError);
}

SerialLink::~SerialLink() {
  // Close while the object is still whole, so no signal reaches a half-destroyed link.
  port_.disconnect(this);
  port_.close();
}

OpenResult SerialLink::openDevice(const QString&, const QString& device,
                                  const LinkOptions& options) {
  OpenResult result;
  if (port_.isOpen()) port_.close();
  port_.setPortName(device);
  port_.setBaudRate(QSerialPort::Baud9600);
  port_.setDataBits(QSerialPort::Data8);
  port_.setParity(QSerialPort::NoParity);
  port_.setStopBits(QSerialPort::OneStop);
  port_.setFlowControl(flowControlOf(options.handshaking));
  port_.setReadBufferSize(options.inBufferSize);
  outBufferSize_ = options.outBufferSize;
  if (!port_.open(QIODevice::ReadWrite)) {
    result.failure = classify(port_.error(), device);
    result.detail = port_.errorString();
    if (result.failure == OpenFailure::Busy) result.holders = portHolders(device);
    port_.clearError();
  }
  return result;
}

void SerialLink::close() {
  if (port_.isOpen()) port_.close();
}

void SerialLink::discardInput() {
  if (port_.isOpen()) port_.clear(QSerialPort::Input);
}

void SerialLink::writeBytes(const QByteArray& bytes) {
  // At most a transmit buffer's worth at a time, each handed to the driver now: a close right
  // after the last command must not drop it.
  for (qsizetype sent = 0; sent < bytes.size(); sent += outBufferSize_) {
    port_.write(bytes.mid(sent, outBufferSize_));
    port_.flush();
  }
}

void SerialLink::readAvailable() {
  const QByteArray bytes = port_.readAll();
  if (!bytes.isEmpty()) deliver(bytes);
}

void SerialLink::handleError(QSerialPort::SerialPortError error) {
  switch (error) {
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::ResourceError:
      // A vanished device keeps raising ReadError at full speed while the port stays open:
      // close at once and let the session tell the user.
      if (port_.isOpen()) {
        const QString reason = port_.errorString();
        port_.close();
        port_.clearError();
        reportFailure(reason);
      }
      break;
    default:
      // UnsupportedOperationError (DTR/RTS on a pseudo-terminal) and the rest are harmless here;
      // failures of `open` are reported by its result.
      break;
  }
}

}  // namespace trakon6
