// Fuzzes the configuration line interpreter: any bytes, as a whole line in file mode and byte by
// byte in receive mode, must neither crash nor leave receive mode reporting a failure.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "config/interpreter.h"
#include "form/form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Lines never hold a line end: the receive path and the file reader split there.
  const QString line = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
  if (line.contains(u'\r')) return 0;

  trakon6::Form filed;
  trakon6::interpretLine(line, filed, trakon6::InterpretMode::File);

  trakon6::Form received;
  for (qsizetype n = 0; n <= line.size(); ++n) {
    const trakon6::Interpretation result =
        trakon6::interpretLine(line.left(n), received, trakon6::InterpretMode::Receive);
    if (result.failed) std::abort();
  }
  return 0;
}
