// Start-up on a real X server: from exec to the window's map, its first drawing and its settled drawing (no
// further damage for a while, as the XDamage extension reports it), Velmora, a one-label Qt dialog and the main
// dialog written directly in Qt (the same-controls dialog) run in turn; medians, ratios and peak memory.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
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

using Clock = std::chrono::steady_clock;

// With --trace every damage rectangle is listed as it comes.
bool g_trace = false;

// Drawing is settled once the window has had no damage for this long.
constexpr int kQuietMs = 600;
// A program that has not drawn by then has failed.
constexpr int kGiveUpMs = 20000;

struct Run {
  double mappedMs = 0;
  double firstMs = 0;
  double settledMs = 0;
  int damages = 0;
  long peakKb = 0;
};

double Since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The program's windows vanish when it is stopped; requests on them then fail harmlessly.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

bool NextEvent(Display* display, XEvent& event, int timeoutMs) {
  if (XPending(display) == 0) {
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    if (poll(&fd, 1, timeoutMs) <= 0) return false;
  }
  XNextEvent(display, &event);
  return true;
}

bool RunOnce(Display* display, int damageEvent, const std::string& program, Run& run) {
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  // The pointer rests in a corner, not over a control that would light up under it.
  XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, 0, 0);
  XSync(display, True);
  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    if (FILE* quiet = std::freopen("/dev/null", "w", stderr); quiet == nullptr) _exit(126);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }

  Window window = 0;
  Damage damage = 0;
  double last = -1;
  bool ok = false;
  XEvent event;
  while (Since(start) < kGiveUpMs) {
    const int wait = last < 0 ? 100 : std::max(1, static_cast<int>(last + kQuietMs - Since(start)));
    if (!NextEvent(display, event, wait)) {
      if (last >= 0 && Since(start) >= last + kQuietMs) {
        ok = true;
        break;
      }
      continue;
    }
    if (event.type == MapNotify && window == 0 && event.xmap.event == DefaultRootWindow(display) &&
        !event.xmap.override_redirect) {
      window = event.xmap.window;
      run.mappedMs = Since(start);
      damage = XDamageCreate(display, window, XDamageReportRawRectangles);
    } else if (event.type == damageEvent + XDamageNotify && window != 0) {
      last = Since(start);
      if (run.damages++ == 0) run.firstMs = last;
      if (g_trace) {
        const auto& area = reinterpret_cast<const XDamageNotifyEvent&>(event).area;
        std::fprintf(stderr, "  %s: damage %4d,%-4d %4dx%-4d at %6.1f ms\n", program.c_str(), area.x, area.y,
                     area.width, area.height, last);
      }
    }
  }
  run.settledMs = last;
  if (damage != 0) XDamageDestroy(display, damage);
  XSelectInput(display, DefaultRootWindow(display), NoEventMask);
  XSync(display, True);

  kill(pid, SIGTERM);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  run.peakKb = usage.ru_maxrss;
  return ok;
}

void PrintRatio(const char* name, const Series<Run>& v, const Series<Run>& other, const char* goals) {
  std::printf("  %-24s %8.2f %8.2f %8.2f %8s %10.2f   (%s)\n", name,
              v.MedianOf(&Run::mappedMs) / other.MedianOf(&Run::mappedMs),
              v.MedianOf(&Run::firstMs) / other.MedianOf(&Run::firstMs),
              v.MedianOf(&Run::settledMs) / other.MedianOf(&Run::settledMs), "",
              static_cast<double>(v.MedianOf(&Run::peakKb)) / static_cast<double>(other.MedianOf(&Run::peakKb)), goals);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: %s VELMORA ONE_LABEL_DIALOG SAME_CONTROLS_DIALOG [RUNS [--trace]]   (on an X server: "
                 "DISPLAY set)\n",
                 argv[0]);
    return 2;
  }
  const int runs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 15;
  g_trace = argc > 5 && std::string(argv[5]) == "--trace";
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X server: set DISPLAY (scripts/run-benchmarks starts Xvfb)\n");
    return 2;
  }
  int damageEvent = 0;
  int damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::fprintf(stderr, "the X server has no DAMAGE extension\n");
    return 2;
  }
  XSetErrorHandler(IgnoreErrors);
  setenv("QT_QPA_PLATFORM", "xcb", 1);

  std::vector<Series<Run>> series = {
      {"Velmora", argv[1], {}}, {"one-label dialog", argv[2], {}}, {"same-controls dialog", argv[3], {}}};
  const bool ran = RunInTurn(series, runs, [display, damageEvent](const std::string& program, Run& run) {
    return RunOnce(display, damageEvent, program, run);
  });
  XCloseDisplay(display);
  if (!ran) return 1;

  std::printf("median of %d interleaved runs on the X server, from exec (ms):\n", runs);
  std::printf("  %-24s %8s %8s %8s %8s %10s\n", "", "mapped", "first", "settled", "damages", "peak KiB");
  for (const Series<Run>& s : series) {
    std::printf("  %-24s %8.1f %8.1f %8.1f %8d %10ld\n", s.name.c_str(), s.MedianOf(&Run::mappedMs),
                s.MedianOf(&Run::firstMs), s.MedianOf(&Run::settledMs), s.MedianOf(&Run::damages),
                s.MedianOf(&Run::peakKb));
  }
  PrintRatio("Velmora / one-label", series[0], series[1], "goals: first 1.2, settled 1.3, memory 1.15");
  PrintRatio("Velmora / same-controls", series[0], series[2], "goal: at or below 1");
  return 0;
}
