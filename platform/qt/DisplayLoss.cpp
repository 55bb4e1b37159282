// Ends the program with one line when its X display goes away: the reports of Xlib and Qt on a broken connection,
// a write to it, and a crash of Qt's start on a display that has gone.
#include "platform/qt/DisplayLoss.h"

#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/port/WindowSystem.h"
#include "platform/qt/Translation.h"

// Xlib after Qt: its macros (Bool, Status) clash with names in Qt's headers.
#include <X11/Xlib.h>

namespace platform {
namespace {

// Made before anything can go wrong, so that a signal handler has only to write it.
std::string g_line;
xcb_connection_t* g_connection = nullptr;
QtMessageHandler g_nextHandler = nullptr;

// Where the display's X server listens, to find the program's own connection to it among its sockets: the
// socket's name for a local display, the port for one on a host.
char g_serverPath[sizeof(sockaddr_un::sun_path)] = {};
int g_serverPort = 0;

struct sigaction g_previousSegv {};
struct sigaction g_previousBus {};
bool g_crashWatched = false;

// Reads a display's name as Xlib does ([protocol/][host]:number[.screen]); false when it names no server this
// can tell.
bool FindServer(std::string_view display) {
  if (const std::size_t slash = display.find('/'); slash != std::string_view::npos && slash < display.rfind(':')) {
    display.remove_prefix(slash + 1);
  }
  const std::size_t colon = display.rfind(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view host = display.substr(0, colon);
  const std::string number(display.substr(colon + 1, display.find('.', colon) - colon - 1));
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos || number.size() > 4) return false;
  g_serverPath[0] = '\0';
  g_serverPort = 0;
  if (host.empty() || host == "unix") {
    const std::string path = "/tmp/.X11-unix/X" + number;
    std::memcpy(g_serverPath, path.c_str(), path.size() + 1);
  } else {
    g_serverPort = 6000 + std::stoi(number);
  }
  return true;
}

bool IsServer(const sockaddr_storage& peer, socklen_t length) {
  if (peer.ss_family == AF_UNIX && g_serverPath[0] != '\0') {
    const auto& address = reinterpret_cast<const sockaddr_un&>(peer);
    const std::size_t size = length - offsetof(sockaddr_un, sun_path);
    // An abstract name starts with a NUL byte and is not terminated; a file's name is.
    const char* name = address.sun_path;
    std::size_t nameSize = size;
    if (nameSize > 0 && name[0] == '\0') ++name, --nameSize;
    while (nameSize > 0 && name[nameSize - 1] == '\0') --nameSize;
    return nameSize == std::strlen(g_serverPath) && std::memcmp(name, g_serverPath, nameSize) == 0;
  }
  if (peer.ss_family == AF_INET && g_serverPort != 0) {
    return ntohs(reinterpret_cast<const sockaddr_in&>(peer).sin_port) == g_serverPort;
  }
  if (peer.ss_family == AF_INET6 && g_serverPort != 0) {
    return ntohs(reinterpret_cast<const sockaddr_in6&>(peer).sin6_port) == g_serverPort;
  }
  return false;
}

}  // namespace

// Only calls a signal handler may make. A listening socket still takes new connections while its server is going
// down, so only the program's own connection tells; it is among the first files the program opens.
bool DisplayConnectionClosed() {
  for (int fd = 0; fd < 1024; ++fd) {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0 || !IsServer(peer, length)) continue;
    pollfd state{fd, POLLRDHUP, 0};
    if (::poll(&state, 1, 0) == 1 && (state.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0) return true;
  }
  return false;
}

namespace {

void OnCrash(int signal, siginfo_t* info, void*) {
  const int savedErrno = errno;
  if (DisplayConnectionClosed()) EndForLostDisplay();
  // Any other crash is left as it was, to the previous handler (the sanitizer's report, or the core dump): a fault
  // happens again on return, a signal sent is sent again.
  ::sigaction(signal, signal == SIGSEGV ? &g_previousSegv : &g_previousBus, nullptr);
  if (info->si_code <= 0) ::raise(signal);
  errno = savedErrno;
}

void WatchCrashes() {
  if (g_crashWatched) return;
  struct sigaction action {};
  action.sa_sigaction = OnCrash;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGSEGV, &action, &g_previousSegv);
  ::sigaction(SIGBUS, &action, &g_previousBus);
  g_crashWatched = true;
}

void StopWatchingCrashes() {
  if (!g_crashWatched) return;
  ::sigaction(SIGSEGV, &g_previousSegv, nullptr);
  ::sigaction(SIGBUS, &g_previousBus, nullptr);
  g_crashWatched = false;
}

int OnXlibIoError(Display*) { EndForLostDisplay(); }

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  // On a broken connection Qt warns of what failed (an icon too big for a request length of 0, the connection
  // itself) before it exits: one line says why instead (Qt's way, not a promise: the lost-display test holds it).
  if (xcb_connection_has_error(g_connection) != 0) EndForLostDisplay();
  g_nextHandler(type, context, text);
}

}  // namespace

void EndForLostDisplay() {
  const std::string_view line = g_line;
  for (std::size_t written = 0; written < line.size();) {
    const ssize_t n = ::write(STDERR_FILENO, line.data() + written, line.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  std::_Exit(1);
}

void WatchForDisplayLoss(int argc, char** argv) {
  // The display Qt's X11 plugin opens: its -display option's, or DISPLAY's.
  const char* display = std::getenv("DISPLAY");
  for (int i = 1; i + 1 < argc; ++i) {
    if (argv[i] != nullptr && std::string_view(argv[i]) == "-display") display = argv[i + 1];
  }
  g_line = TerminalLine("Terminal",
                        QT_TRANSLATE_NOOP("Terminal", "%1 needs a graphical desktop, but the connection to display %2 broke."),
                        GetExecutableName(), std::string(display != nullptr ? display : ""));
  // A write to a server that has gone fails with EPIPE, which libxcb takes as a broken connection, instead of
  // ending the program without a word. A handler, not SIG_IGN, so that programs started from here get the default.
  struct sigaction pipe {};
  pipe.sa_handler = [](int) {};
  sigemptyset(&pipe.sa_mask);
  ::sigaction(SIGPIPE, &pipe, nullptr);
  // Xlib's own report takes three lines; Qt puts its handler in place of this one once the display is open.
  XSetIOErrorHandler(OnXlibIoError);
  if (display != nullptr && FindServer(display)) WatchCrashes();
}

void EndIfDisplayLost() {
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || x11->connection() == nullptr) {
    StopWatchingCrashes();
    return;
  }
  g_connection = x11->connection();
  if (xcb_connection_has_error(g_connection) != 0 || DisplayConnectionClosed()) EndForLostDisplay();
}

void WatchDisplayConnection() {
  if (g_connection == nullptr) return;
  XSetIOErrorHandler(OnXlibIoError);
  g_nextHandler = qInstallMessageHandler(OnMessage);
}

}  // namespace platform
