// Every test class of the suite is linked into one executable, trakon6_tests, which runs the
// class a CTest entry names: `trakon6_tests test_read_config` runs the class of
// test_read_config.cpp. This header is included into every test source before anything else (it
// is part of the tests' precompiled header, see tests/CMakeLists.txt). A test source still ends
// with QTEST_MAIN or QTEST_GUILESS_MAIN; both expand to QTEST_MAIN_WRAPPER, which here registers
// a function that does what QtTest's main() does (the same application object, the same
// QTest::qExec) under the name of the source file, instead of defining main().
#pragma once

#include <QtTest>

namespace trakon6::testing {

using TestMain = int (*)(int argc, char* argv[]);

// Registers `main` under the base name of `sourceFile` without its extension.
struct TestRegistration {
  TestRegistration(const char* sourceFile, TestMain main);
};

}  // namespace trakon6::testing

// The function and the registration are named after the test class, so that several test
// sources may be compiled as one unit (a unity build).
#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                             \
  static int trakon6TestMain_##TestObject(int argc, char* argv[]) {                     \
    QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                  \
    __VA_ARGS__                                                                         \
    TestObject tc;                                                                      \
    QTEST_SET_MAIN_SOURCE_PATH                                                          \
    return QTest::qExec(&tc, argc, argv);                                               \
  }                                                                                     \
  static const trakon6::testing::TestRegistration trakon6TestRegistration_##TestObject( \
      __FILE__, trakon6TestMain_##TestObject);
