// Start-up time (process start to first paint of the main dialog) and peak memory of Velmora, side by side with a
// one-label Qt 6 dialog and with the main dialog written directly in Qt (the same-controls dialog); the three are
// run in turn headless, several times, and the medians compared.
// Each is given in its build that leaves at its first paint (app/first-paint, bench/ui/first-paint).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ProbeSeries.h"

namespace {

struct Run {
  double ms;
  long peakKb;
};

// Starts the program and waits for it to leave after its first paint; false if it failed.
bool RunOnce(const std::string& program, Run& run) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" VELMORA_OFFSCREEN_SCREEN, 1);
    // Qt's notes about the offscreen platform would drown the table.
    if (FILE* quiet = std::freopen("/dev/null", "w", stderr); quiet == nullptr) _exit(126);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  const auto end = std::chrono::steady_clock::now();
  run.ms = std::chrono::duration<double, std::milli>(end - start).count();
  run.peakKb = usage.ru_maxrss;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void PrintRatio(const char* name, const Series<Run>& v, const Series<Run>& other, const char* goals) {
  std::printf("  %-24s %8.2f x     %7.2f x   (%s)\n", name, v.MedianOf(&Run::ms) / other.MedianOf(&Run::ms),
              static_cast<double>(v.MedianOf(&Run::peakKb)) / static_cast<double>(other.MedianOf(&Run::peakKb)), goals);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s VELMORA ONE_LABEL_DIALOG SAME_CONTROLS_DIALOG [RUNS]\n", argv[0]);
    return 2;
  }
  const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 15;
  std::vector<Series<Run>> series = {
      {"Velmora", argv[1], {}}, {"one-label dialog", argv[2], {}}, {"same-controls dialog", argv[3], {}}};
  if (!RunInTurn(series, runs, RunOnce)) return 1;

  std::printf("median of %d interleaved runs, headless (offscreen), process start to first paint:\n", runs);
  for (const Series<Run>& s : series) {
    std::printf("  %-24s %8.1f ms  peak %7ld KiB\n", s.name.c_str(), s.MedianOf(&Run::ms), s.MedianOf(&Run::peakKb));
  }
  PrintRatio("Velmora / one-label", series[0], series[1], "goals: 1.5 x and 1.2 x");
  PrintRatio("Velmora / same-controls", series[0], series[2], "goal: at or below 1 x");
  return 0;
}
