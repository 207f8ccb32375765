// The configuration line interpreter in receive mode, fed as the receive path feeds it: after
// every byte, the line received so far. Receive mode never reports a failure (it skips a
// failing step), and raises the read-complete flag exactly while the line begins "00" or "02".

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "config/interpreter.h"
#include "fuzz_form.h"
#include "serial/session.h"

using namespace trakon6;

namespace {

fuzzing::ResettableForm& shared() {
  static fuzzing::ResettableForm form;
  return form;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Form& form = shared().form();
  for (const char* line : {"00=A3.04 20150214", "02=4", "03=2", "14=0#}", "28=0000900000000090"})
    interpretLine(QString::fromLatin1(line), form, InterpretMode::Receive);
  shared().reset();
  fuzzing::requireStartState(form);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // CR and LF end a line, and the receive path drops a line that grows past its limit.
  if (qsizetype(size) > Session::kLineLimit) return -1;
  const QString line = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
  if (line.contains(u'\r') || line.contains(u'\n')) return -1;

  shared().reset();
  Form& form = shared().form();
  for (qsizetype n = 1; n <= line.size(); ++n) {
    const Interpretation result = interpretLine(line.first(n), form, InterpretMode::Receive);
    if (result.failed) {
      std::fprintf(stderr, "receive mode reported a failure after %lld characters\n",
                   static_cast<long long>(n));
      std::abort();
    }
    const bool versionOrDelay =
        line.startsWith(QLatin1String("00")) || line.startsWith(QLatin1String("02"));
    if (result.readComplete != (versionOrDelay && n >= 2)) {
      std::fprintf(stderr, "read-complete flag wrong after %lld characters\n",
                   static_cast<long long>(n));
      std::abort();
    }
  }
  return 0;
}
