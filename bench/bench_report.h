#pragma once
// How every benchmark prints a figure: its name, the measured ratio, the goal, and whether the
// goal is met, on one line.

#include <cstdio>
#include <cstring>

namespace trakon6::bench {

// `comparison` is "<=" or ">="; true when the goal is met.
inline bool report(const char* what, double figure, const char* unit, const char* comparison,
                   double goal) {
  const bool atMost = std::strcmp(comparison, "<=") == 0;
  const bool met = atMost ? figure <= goal : figure >= goal;
  std::printf("%-46s %10.3f %-18s goal %s %g   %s\n", what, figure, unit, comparison, goal,
              met ? "met" : "MISSED");
  std::fflush(stdout);
  return met;
}

}  // namespace trakon6::bench
