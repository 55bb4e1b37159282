// Start-up time (process start to first paint of the main dialog) and peak memory of Velmora, side by
// side with a minimal Qt 6 dialog; each program is run several times headless and the medians compared.
// Both are given in their builds that leave at their first paint (app/first-paint, bench/ui/first-paint).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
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

template <class T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

bool Measure(const std::string& program, int runs, double& ms, long& peakKb) {
  std::vector<double> times;
  std::vector<long> peaks;
  Run run{};
  RunOnce(program, run);  // warm the file cache
  for (int i = 0; i < runs; ++i) {
    if (!RunOnce(program, run)) {
      std::fprintf(stderr, "%s did not start and exit cleanly\n", program.c_str());
      return false;
    }
    times.push_back(run.ms);
    peaks.push_back(run.peakKb);
  }
  ms = Median(times);
  peakKb = Median(peaks);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s VELMORA MINIMAL_DIALOG [RUNS]\n", argv[0]);
    return 2;
  }
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
  double velmoraMs = 0;
  double minimalMs = 0;
  long velmoraKb = 0;
  long minimalKb = 0;
  if (!Measure(argv[1], runs, velmoraMs, velmoraKb) || !Measure(argv[2], runs, minimalMs, minimalKb)) return 1;

  std::printf("median of %d runs, headless (offscreen), process start to first paint:\n", runs);
  std::printf("  %-16s %8.1f ms  peak %7ld KiB\n", "Velmora", velmoraMs, velmoraKb);
  std::printf("  %-16s %8.1f ms  peak %7ld KiB\n", "minimal dialog", minimalMs, minimalKb);
  std::printf("  ratio            %8.2f x     %7.2f x   (goals: 1.5 x and 1.2 x)\n", velmoraMs / minimalMs,
              static_cast<double>(velmoraKb) / static_cast<double>(minimalKb));
  return 0;
}
