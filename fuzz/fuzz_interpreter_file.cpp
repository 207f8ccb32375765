// The configuration line interpreter in file mode: any line a setup file can hold (no CR; a
// lone LF and NUL stay part of a line) is applied to a form at start-up, or stops the load.

#include <cstddef>
#include <cstdint>

#include "config/interpreter.h"
#include "fuzz_form.h"

using namespace trakon6;

namespace {

fuzzing::ResettableForm& shared() {
  static fuzzing::ResettableForm form;
  return form;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The reset must give a form at start-up, also after a line that changes most fields.
  Form& form = shared().form();
  for (const char* line : {"00=A3.0T 20150214", "01=NOCALL9", "07=4", "12=15", "14=1#}",
                           "15=1!3035.00N/11417.00ErPHG1010", "25=WIDE1 1", "28=7111110100010ON",
                           "29=BG7ABC-9", "30=12345", "31=asia.aprs2.net"})
    peizhi(QString::fromLatin1(line), form);
  shared().reset();
  fuzzing::requireStartState(form);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString line = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
  if (line.contains(u'\r')) return -1;  // the reader splits lines there
  shared().reset();
  peizhi(line, shared().form());
  return 0;
}
