// The port settings file reader (ReadINI) and writer (WriteINI) on any file content, without the
// file itself: whatever the file held, the port and a buffer size read back at most 254
// characters each, and once written into it they read back as written. (Every key takes the
// same way through the file; two keys, one before the other in the section, are enough.)

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "serial/port_settings.h"

using namespace trakon6;

namespace {

constexpr qsizetype kValueLimit = 254;
const char* const kKeys[] = {"par5", "InBuff"};
const char* const kWritten[] = {"COM12", "2048"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
  for (const char* key : kKeys) {
    const auto value = iniValue(content, PortSettings::kSection, QString::fromLatin1(key));
    if (value && value->size() > kValueLimit) std::abort();
  }

  for (std::size_t i = 0; i < std::size(kKeys); ++i)
    content = withIniValue(content, PortSettings::kSection, QString::fromLatin1(kKeys[i]),
                           QString::fromLatin1(kWritten[i]));
  for (std::size_t i = 0; i < std::size(kKeys); ++i) {
    const QString value =
        iniValue(content, PortSettings::kSection, QString::fromLatin1(kKeys[i])).value_or("");
    if (value != QLatin1String(kWritten[i])) {
      std::fprintf(stderr, "%s reads back \"%s\", not \"%s\"\n", kKeys[i], qPrintable(value),
                   kWritten[i]);
      std::abort();
    }
  }
  return 0;
}
