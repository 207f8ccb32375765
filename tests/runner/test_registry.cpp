#include "test_registry.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace trakon6::testing {
namespace {

std::map<std::string, TestMain>& registry() {
  static std::map<std::string, TestMain> tests;
  return tests;
}

std::string testName(const char* sourceFile) {
  std::string name = sourceFile;
  if (const auto slash = name.find_last_of("/\\"); slash != std::string::npos)
    name.erase(0, slash + 1);
  if (const auto dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
  return name;
}

void listTests(std::FILE* out) {
  for (const auto& [name, main] : registry()) std::fprintf(out, "%s\n", name.c_str());
}

}  // namespace

TestRegistration::TestRegistration(const char* sourceFile, TestMain main) {
  const auto [it, added] = registry().emplace(testName(sourceFile), main);
  if (!added) {
    std::fprintf(stderr, "Two test sources are named %s\n", it->first.c_str());
    std::abort();
  }
}

}  // namespace trakon6::testing

// trakon6_tests NAME [QtTest options and test functions]: runs the test class of NAME.cpp with
// the rest of the arguments, as its own executable would. --list names the classes.
int main(int argc, char* argv[]) {
  using namespace trakon6::testing;
  if (argc < 2 || std::strcmp(argv[1], "--list") == 0) {
    listTests(argc < 2 ? stderr : stdout);
    if (argc < 2) std::fprintf(stderr, "Usage: %s TEST [QtTest arguments]\n", argv[0]);
    return argc < 2 ? 2 : 0;
  }
  const auto found = registry().find(argv[1]);
  if (found == registry().end()) {
    std::fprintf(stderr, "No test named %s; the tests are:\n", argv[1]);
    listTests(stderr);
    return 2;
  }
  // The test sees its own name as the program and the rest as its arguments.
  argv[1] = argv[0];
  return found->second(argc - 1, argv + 1);
}
