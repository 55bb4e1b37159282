// main() of a GUI test binary that runs on an X server of its own: starts Xvfb on a display it chooses itself (so
// that binaries running side by side never share one), then runs the tests on Qt's X11 platform. The screen is
// VELMORA_TEST_SCREEN (WxH, 1280x1024 unless set); VELMORA_TEST_MONITORS (WxH+X+Y, space-separated, the first the
// primary) splits it into monitors, Qt's screens; VELMORA_TEST_XFT_DPI sets the desktop's font resolution (Xft.dpi);
// VELMORA_TEST_WINDOW_MANAGER names a window manager to run on it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/ApplicationScope.h"
#include "platform/testing/DialogDriver.h"

namespace {

class XServer {
 public:
  XServer() {
    int fds[2];
    if (pipe(fds) != 0) return;
    m_pid = fork();
    if (m_pid == 0) {
      close(fds[0]);
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
      const std::string fd = std::to_string(fds[1]);
      const char* size = std::getenv("VELMORA_TEST_SCREEN");
      const std::string screen = std::string(size != nullptr ? size : "1280x1024") + "x24";
      // -noreset: the monitors set up below would go when their client leaves, before any other has come.
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    // Xvfb writes the display's number once it accepts clients.
    std::string number;
    char c = 0;
    while (m_pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) m_display = ":" + number;
  }
  ~XServer() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  const std::string& Display() const { return m_display; }

 private:
  pid_t m_pid = -1;
  std::string m_display;
};

// Runs the program with these arguments and waits for it; true if it succeeded.
bool Run(const std::vector<std::string>& arguments) {
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What the shell command prints.
std::string Output(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  pclose(pipe);
  return output;
}

// Splits the X screen into RandR monitors, as a desktop with several displays has: the first takes the screen's
// one output and is the primary, the others have none. Sizes in millimetres as at 96 dpi.
bool SetUpMonitors(const char* monitors) {
  std::istringstream list(monitors != nullptr ? monitors : "");
  std::string geometry;
  for (int n = 0; list >> geometry; ++n) {
    int width = 0, height = 0, x = 0, y = 0;
    if (std::sscanf(geometry.c_str(), "%dx%d+%d+%d", &width, &height, &x, &y) != 4) return false;
    const std::string shape = std::to_string(width) + "/" + std::to_string(width * 254 / 960) + "x" +
                              std::to_string(height) + "/" + std::to_string(height * 254 / 960) + "+" +
                              std::to_string(x) + "+" + std::to_string(y);
    const std::string name = (n == 0 ? "*monitor-" : "monitor-") + std::to_string(n);
    if (!Run({"xrandr", "--setmonitor", name, shape, n == 0 ? "screen" : "none"})) return false;
  }
  return true;
}

// The font resolution a desktop's scaling settings put in the X resources (GNOME's and KDE's on X11), which Qt
// takes for the screen's logical resolution.
bool SetFontResolution(const char* dpi) {
  if (dpi == nullptr || *dpi == '\0') return true;
  char path[] = "/tmp/velmora-xresources-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return false;
  const std::string resources = std::string("Xft.dpi: ") + dpi + "\n";
  const bool written = write(fd, resources.data(), resources.size()) == static_cast<ssize_t>(resources.size());
  close(fd);
  const bool merged = written && Run({"xrdb", "-nocpp", "-merge", path});
  unlink(path);
  return merged;
}

// A window manager on the display, for as long as the tests run.
class WindowManager {
 public:
  explicit WindowManager(const char* program) {
    if (program == nullptr || *program == '\0') return;
    m_pid = fork();
    if (m_pid == 0) {
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
      execlp(program, program, static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~WindowManager() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
  }
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

  // Waits until it has taken the display and named its check window on the root (_NET_SUPPORTING_WM_CHECK), so
  // that a test's wait for a frame counts from the test's own window, not from the window manager's start.
  bool WaitUntilRunning() {
    if (m_pid <= 0) return true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
      if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
        m_pid = -1;
        return false;
      }
      const std::string check = Output("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null");
      if (check.find("window id") != std::string::npos) return true;
      usleep(50 * 1000);
    }
    return false;
  }

 private:
  pid_t m_pid = -1;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no display and no application object.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  const XServer server;
  if (server.Display().empty()) {
    std::fputs("Xvfb did not start\n", stderr);
    return 1;
  }
  setenv("DISPLAY", server.Display().c_str(), 1);
  if (!SetUpMonitors(std::getenv("VELMORA_TEST_MONITORS"))) {
    std::fputs("the monitors of VELMORA_TEST_MONITORS could not be set up\n", stderr);
    return 1;
  }
  if (!SetFontResolution(std::getenv("VELMORA_TEST_XFT_DPI"))) {
    std::fputs("the font resolution of VELMORA_TEST_XFT_DPI could not be set\n", stderr);
    return 1;
  }
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  unsetenv("WAYLAND_DISPLAY");
  WindowManager windowManager(std::getenv("VELMORA_TEST_WINDOW_MANAGER"));
  if (!windowManager.WaitUntilRunning()) {
    std::fputs("the window manager of VELMORA_TEST_WINDOW_MANAGER did not start\n", stderr);
    return 1;
  }
  const platform::testing::ApplicationScope application(argc, argv);
  platform::testing::InstallTestFallbacks();
  return RUN_ALL_TESTS();
}
