// Start-up time to the first painted window, and peak memory, of trakon6-config against the same
// Designer form shown by a program with nothing else (minimal_window), both started the same
// way and alternately, so that the machine's load weighs on both alike. Goals: at most 1.1 times
// the form's time and memory.
//
//   bench_startup [RUNS]   (default 20 starts of each)

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_report.h"

namespace {

struct Start {
  double milliseconds;  // launch to the line "painted"
  long peakKilobytes;   // the process's largest resident set
};

// Launches `program`, waits for its line "painted" and for its end.
Start startOnce(const std::string& program, const std::string& folder) {
  int output[2];
  if (pipe(output) != 0) std::exit(2);
  const auto launched = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(output[1], STDOUT_FILENO);
    close(output[0]);
    close(output[1]);
    // Each starts in a folder of its own, so the program's port settings file is its own.
    if (chdir(folder.c_str()) != 0) _exit(2);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(output[1]);
  std::string heard;
  char buffer[64];
  while (heard.find("painted") == std::string::npos) {
    const ssize_t n = read(output[0], buffer, sizeof buffer);
    if (n <= 0) break;
    heard.append(buffer, std::size_t(n));
  }
  const auto painted = std::chrono::steady_clock::now();
  close(output[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (heard.find("painted") == std::string::npos) {
    std::fprintf(stderr, "%s did not paint its window\n", program.c_str());
    std::exit(2);
  }
  return {std::chrono::duration<double, std::milli>(painted - launched).count(), usage.ru_maxrss};
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
  setenv("TRAKON6_EXIT_AFTER_FIRST_PAINT", "1", 1);
  if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  char folder[] = "/tmp/trakon6-bench-XXXXXX";
  if (!mkdtemp(folder)) return 2;
  // The program keeps its port settings beside itself; the user's settings go to a scratch
  // home, so that no run leaves anything behind.
  setenv("HOME", folder, 1);
  setenv("XDG_CONFIG_HOME", folder, 1);

  // One start of each first, untimed: the files are in the page cache afterwards.
  startOnce(TRAKON6_CONFIG_PATH, folder);
  startOnce(MINIMAL_WINDOW_PATH, folder);
  std::vector<double> appTimes, formTimes, appMemory, formMemory;
  for (int i = 0; i < runs; ++i) {
    const Start app = startOnce(TRAKON6_CONFIG_PATH, folder);
    const Start form = startOnce(MINIMAL_WINDOW_PATH, folder);
    appTimes.push_back(app.milliseconds);
    formTimes.push_back(form.milliseconds);
    appMemory.push_back(double(app.peakKilobytes));
    formMemory.push_back(double(form.peakKilobytes));
  }
  std::string cleanup = std::string("rm -rf ") + folder;
  std::system(cleanup.c_str());

  using trakon6::bench::report;
  std::printf("start-up, median of %d starts each, platform %s\n", runs, getenv("QT_QPA_PLATFORM"));
  std::printf("  trakon6-config %.1f ms, %.0f KiB; the form alone %.1f ms, %.0f KiB\n",
              median(appTimes), median(appMemory), median(formTimes), median(formMemory));
  bool met = true;
  met &= report("start-up time to the first painted window", median(appTimes) / median(formTimes),
                "x the form alone", "<=", 1.1);
  met &=
      report("peak memory", median(appMemory) / median(formMemory), "x the form alone", "<=", 1.1);
  return met ? 0 : 1;
}
