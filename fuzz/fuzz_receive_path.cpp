// The whole receive path: bytes from the port, in pieces, through the GPRS echo, line assembly,
// the interpreter in receive mode, the flag tests and the GPRS reply tests. The first byte of
// an input says which tab is shown and how big the pieces are; the rest is what arrives.
//
// The same bytes are also delivered in one piece to a second session: a line split over
// several receive events must come out exactly as if it had arrived at once. That session runs
// the GPRS reply tests on every line in full, the first one as the receive path runs them
// (GprsReplyWatch), so the watch's shortcut must never change a field. The line buffer
// never holds a line end nor grows past its limit, and the GPRS display stays within its size.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QTemporaryDir>

#include "fuzz_form.h"
#include "gprs/reply_interpreter.h"
#include "gprs/reply_watch.h"
#include "serial/loopback_link.h"
#include "serial/port_settings.h"
#include "serial/session.h"
#include "serial/virtual_clock.h"

using namespace trakon6;

namespace {

constexpr int kGprsTab = 1;
constexpr qsizetype kGprsDisplaySize = 2000;

// A form with a session on an open loopback link, the receive path's GPRS reply tests in place.
struct Receiver {
  Receiver(const PortSettings& settings, Clock& clock, bool watched)
      : form(fields.form()),
        link(new LoopbackLink),
        session(form, std::unique_ptr<Link>(link), settings, clock) {
    if (watched)
      session.gprsReplyTests = GprsReplyWatch(form);
    else
      session.gprsReplyTests = [this](const QString& line) { interpretGprsReply(line, form); };
    if (!link->open(QStringLiteral("COM1")).ok()) std::abort();
  }

  void reset(int tab) {
    fields.reset();
    form.SSTab1.setCurrentIndex(tab);
    session.lineBuffer().clear();
    session.setConnected(false);
    session.setReadComplete(false);
    session.setAcknowledged(false);
  }

  fuzzing::ResettableForm fields;
  Form& form;
  LoopbackLink* link;  // owned by the session
  Session session;
};

struct Rig {
  Rig() : settings(directory.filePath(QStringLiteral("Sertavo.ini"))) {}
  QTemporaryDir directory;
  PortSettings settings;
  VirtualClock clock;
  Receiver pieces{settings, clock, true};
  Receiver whole{settings, clock, false};
};

Rig& rig() {
  static Rig shared;
  return shared;
}

[[noreturn]] void fail(const char* what, const QString& detail = QString()) {
  std::fprintf(stderr, "%s\n%s", what, qPrintable(detail));
  std::abort();
}

void check(const Receiver& receiver) {
  const QString& line = const_cast<Session&>(receiver.session).lineBuffer();
  if (line.contains(u'\r') || line.contains(u'\n')) fail("the line buffer holds a line end");
  if (line.size() > Session::kLineLimit) fail("the line buffer grew past its limit");
  if (receiver.form.Text24.text().size() > kGprsDisplaySize) fail("the GPRS display overflowed");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Rig& r = rig();
  r.pieces.reset(kGprsTab);
  r.pieces.link->deliverFromPeer(
      "00=A3.0T 20150214\r\n28=7111110100010ON\r\n+CIPPACK: 1, \"user BG7ABC-9 pass 12345 v\"\r\n"
      "+CIPSTART: \"TCP\", \"asia.aprs2.net\", 14580, 2, C\r\nSETUP\r\nOK\r\n");
  r.pieces.reset(0);
  fuzzing::requireStartState(r.pieces.form);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return -1;
  const int tab = (data[0] & 0x80) ? kGprsTab : 0;
  const qsizetype pieceSize = (data[0] & 0x7f) + 1;
  const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);

  Rig& r = rig();
  r.pieces.reset(tab);
  r.whole.reset(tab);
  for (qsizetype at = 0; at < bytes.size(); at += pieceSize)
    r.pieces.link->deliverFromPeer(bytes.mid(at, pieceSize));
  r.whole.link->deliverFromPeer(bytes);

  check(r.pieces);
  const QString differ = fuzzing::differences(r.pieces.form, r.whole.form);
  if (!differ.isEmpty()) fail("pieces and one piece give different fields:", differ);
  Session& a = r.pieces.session;
  Session& b = r.whole.session;
  if (a.lineBuffer() != b.lineBuffer() || a.connected() != b.connected() ||
      a.readComplete() != b.readComplete() || a.acknowledged() != b.acknowledged())
    fail("pieces and one piece give different flags or line buffers");
  return 0;
}
