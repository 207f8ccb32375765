// The setup file reader: any bytes, split into lines as Load file splits them and applied line
// by line in file mode to a form at start-up, until a line cannot be applied. What Save to file
// then writes for that form (unless it refuses) must load in full into a new form, and saving
// that form must give the same file again: nothing a user loads is lost by saving it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "config/interpreter.h"
#include "fuzz_form.h"
#include "transfer/setup_file.h"

using namespace trakon6;

namespace {

fuzzing::ResettableForm& shared() {
  static fuzzing::ResettableForm form;
  return form;
}

// Load file's loop over the lines; false when a line stopped it.
bool load(const QByteArray& bytes, Form& form) {
  for (const QString& line : splitSetupFileLines(bytes))
    if (!peizhi(line, form)) return false;
  return true;
}

[[noreturn]] void fail(const char* what, const QByteArray& file) {
  std::fprintf(stderr, "%s\n%s\n", what, file.toPercentEncoding(" =[]<>!/").constData());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Form& form = shared().form();
  load("[Pelvar]\r\n\r\n01=NOCALL9\r\n07=4\r\n12=15\r\n28=7111110100010ON\r\n<end>\r\n", form);
  shared().reset();
  fuzzing::requireStartState(form);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  Form& form = shared().form();
  shared().reset();
  load(bytes, form);

  const SetupFileLines saved = setupFileLines(form);
  if (!saved.ok()) return 0;
  const QByteArray file = setupFileBytes(saved.lines);

  shared().reset();
  if (!load(file, form)) fail("a saved file does not load in full:", file);
  const SetupFileLines again = setupFileLines(form);
  if (!again.ok()) fail("a loaded file cannot be saved again:", file);
  if (setupFileBytes(again.lines) != file) fail("saving a loaded file changes it:", file);
  return 0;
}
