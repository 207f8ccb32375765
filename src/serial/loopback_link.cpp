/*
 * A port that lives only in memory: openDevice succeeds only while plugged and with no preset
 * failure, recording each success, and unplug turns an open port into a reported failure.
 */
#include "serial/loopback_link.h"

namespace trakon6 {

OpenResult LoopbackLink::openDevice(const QString& portName, const QString&,
                                    const LinkOptions& options) {
  OpenResult result;
  if (!plugged_) {
    result.failure = OpenFailure::Missing;
  } else if (openFailure_ != OpenFailure::None) {
    result.failure = openFailure_;
  } else {
    open_ = true;
    openedPort_ = portName;
    openedOptions_ = options;
    ++openings_;
  }
  return result;
}

void LoopbackLink::close() {
  open_ = false;
}

void LoopbackLink::deliverFromPeer(const QByteArray& bytes) {
  if (open_ && !bytes.isEmpty()) deliver(bytes);
}

void LoopbackLink::unplug(const QString& reason) {
  plugged_ = false;
  // Unplugging a closed port reports nothing, as no conversation could be using it.
  if (!open_) return;
  open_ = false;
  reportFailure(reason);
}

}  // namespace trakon6
