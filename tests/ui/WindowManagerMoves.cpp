// The window manager's moves and panels of WindowManagerMoves.h, through the X protocol.
#include "WindowManagerMoves.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Asks the X server for the number of the named atom and waits for the answer. The 0
// (only_if_exists) makes the server create an atom that does not exist yet, so XCB_ATOM_NONE comes
// back only when the request itself failed.
xcb_atom_t Atom(xcb_connection_t* connection, const std::string& name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str());
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  // xcb hands the reply over as malloc'ed memory, so it is released with free, which also takes
  // null.
  std::free(reply);
  return atom;
}

// The returned screen lives inside the connection's own setup data: never free it, and don't use
// it after disconnecting.
xcb_screen_t* FirstScreen(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
}

}  // namespace

// Only sends the request and returns, so a caller has to wait for the move itself. Without an X11
// platform it does nothing.
void AskWindowManagerToMove(const QWidget& window, QPoint frameTopLeft) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) return;
  xcb_connection_t* connection = x11->connection();
  constexpr std::uint32_t kNorthWestGravity = 1;
  // Bits 8 and 9 mark x and y as given. The bits for width and height stay clear, so the window
  // keeps its size.
  constexpr std::uint32_t kXAndY = (1u << 8) | (1u << 9);
  constexpr std::uint32_t kFromThePager = 2u << 12;
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = static_cast<xcb_window_t>(window.winId());
  message.type = Atom(connection, "_NET_MOVERESIZE_WINDOW");
  message.data.data32[0] = kNorthWestGravity | kXAndY | kFromThePager;
  message.data.data32[1] = static_cast<std::uint32_t>(frameTopLeft.x());
  message.data.data32[2] = static_cast<std::uint32_t>(frameTopLeft.y());
  char event[32];
  std::memcpy(event, &message, sizeof event);
  // The request goes to the root window with both substructure masks, which is where a window
  // manager listens for it, not to the window being moved.
  xcb_send_event(connection, 0, FirstScreen(connection)->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, event);
  xcb_flush(connection);
}

// Runs xdotool with these commands and waits for it while the event loop turns. posix_spawnp, not fork: a child
// forked from this process, whose other threads may hold the sanitizer's allocator, must not allocate before exec.
void Xdotool(std::vector<std::string> arguments) {
  constexpr int kInputWithin = 5000;  // ms
  arguments.insert(arguments.begin(), "xdotool");
  std::vector<char*> argv;
  // argv points into the strings' own buffers, so `arguments` must not change from here until the
  // spawn.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    ADD_FAILURE() << "xdotool could not be started";
    return;
  }
  int status = -1;
  // WNOHANG polls instead of blocking, so the dialog can handle the input while xdotool is still
  // sending it.
  const bool ended = QTest::qWaitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, kInputWithin);
  if (!ended) {
    // Not left behind holding the test's output open.
    kill(pid, SIGKILL);
    // Reaps the killed child, so no zombie stays behind.
    waitpid(pid, nullptr, 0);
  }
  EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "xdotool " << arguments.at(1);
}

// Presses the button at the middle of the title bar: with the frame's top at 100 and a top margin
// of 24, at y = 112. The window must already be framed, or the margin is still 0.
TitleBarDrag::TitleBarDrag(const QWidget& window)
    : m_at(window.frameGeometry().center().x(),
           window.frameGeometry().top() + window.windowHandle()->frameMargins().top() / 2) {
  Xdotool({"mousemove", std::to_string(m_at.x()), std::to_string(m_at.y()), "mousedown", "1"});
  m_held = true;
}

// Lets go of the button even when a failed assertion leaves the test early.
TitleBarDrag::~TitleBarDrag() { Release(); }

void TitleBarDrag::MoveBy(QPoint by) {
  constexpr int kSteps = 12;
  std::vector<std::string> arguments;
  for (int step = 1; step <= kSteps; ++step) {
    // Each point is measured from the start, so rounding does not add up and the last step lands
    // exactly on m_at + by: for 60 pixels the steps are 5, 10, up to 60.
    const QPoint at = m_at + by * step / kSteps;
    arguments.insert(arguments.end(), {"mousemove", std::to_string(at.x()), std::to_string(at.y())});
  }
  m_at += by;
  Xdotool(arguments);
}

// One pixel aside and back, because a move to where the pointer already is causes no motion event.
// m_at stays true.
void TitleBarDrag::Nudge() {
  Xdotool({"mousemove", std::to_string(m_at.x() + 1), std::to_string(m_at.y()), "mousemove",
           std::to_string(m_at.x()), std::to_string(m_at.y())});
}

void TitleBarDrag::Release() {
  if (!m_held) return;
  // Cleared first, so the destructor does not release a second time.
  m_held = false;
  Xdotool({"mouseup", "1"});
}

BottomPanel::BottomPanel(const QRect& screen, int height) : m_connection(xcb_connect(nullptr, nullptr)) {
  if (xcb_connection_has_error(m_connection) != 0) return;
  const xcb_window_t panel = xcb_generate_id(m_connection);
  const xcb_screen_t* root = FirstScreen(m_connection);
  // QRect's bottom() is the last row inside, hence the + 1: on rows 0 to 767 a height of 40 puts
  // the panel's top at 728.
  xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, panel, root->root, static_cast<std::int16_t>(screen.left()),
                    static_cast<std::int16_t>(screen.bottom() + 1 - height), static_cast<std::uint16_t>(screen.width()),
                    static_cast<std::uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, root->root_visual, 0,
                    nullptr);
  const xcb_atom_t dock = Atom(m_connection, "_NET_WM_WINDOW_TYPE_DOCK");
  xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, panel, Atom(m_connection, "_NET_WM_WINDOW_TYPE"),
                      XCB_ATOM_ATOM, 32, 1, &dock);
  // left, right, top, bottom, then the start and end of each along its edge.
  const std::uint32_t strut[12] = {0,
                                   0,
                                   0,
                                   static_cast<std::uint32_t>(height),
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   static_cast<std::uint32_t>(screen.left()),
                                   static_cast<std::uint32_t>(screen.right())};
  // Type and struts are set before the window is mapped, so the window manager finds them when it
  // first sees the panel.
  xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, panel, Atom(m_connection, "_NET_WM_STRUT_PARTIAL"),
                      XCB_ATOM_CARDINAL, 32, 12, strut);
  // The older property takes just the first four numbers of the same array.
  xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, panel, Atom(m_connection, "_NET_WM_STRUT"),
                      XCB_ATOM_CARDINAL, 32, 4, strut);
  xcb_map_window(m_connection, panel);
  xcb_flush(m_connection);
}

// The panel goes with its connection, and the window manager gives its room back to the work area.
BottomPanel::~BottomPanel() { xcb_disconnect(m_connection); }
