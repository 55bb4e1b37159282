// The test seams that are the process's, not one dialog's: the next modal dialog's action, real message boxes,
// the help window, the system menu's and the lists' popups, and letting the event loop run.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QObject;

namespace platform::testing {

class DialogDriver;

// Runs the action once, on a driver of the next modal dialog, from inside the dialog's running loop once that
// loop has delivered what was pending, as a user's input arrives. A modal dialog still open after the action is
// ended with IDCANCEL and fails the test.
void OnNextModal(std::function<void(DialogDriver&)> action);
// Lets a test binary fail, instead of hang, on a modal dialog or a message box that it did not expect.
void InstallTestFallbacks();

// A real message box (the recorders and fallbacks stood aside) as it came up during `open`, closed with a
// click on its first button.
struct MessageBoxSeen {
  bool shown = false;
  bool modal = false;
  std::string text;
  std::string caption;
  std::string icon;  // "warning", "information", "question", "critical" or "none"
  std::vector<std::string> buttons;
  // What a screen reader reads with the box as its text: the box's description, and its labels that cannot take
  // the focus (Orca 51 leaves out the others), by their names.
  std::string description;
  std::vector<std::string> labelsTakingNoFocus;
  int result = 0;  // what `open` returned
};
MessageBoxSeen WatchRealMessageBox(const std::function<int()>& open);

// The help window of CWinApp::OnHelp: its text (empty when it is not open), and closing it.
std::string HelpWindowText();
void CloseHelpWindow();
// A key pressed while the help window has the keyboard.
void PressKeyInHelpWindow(int virtualKey);
// How far the help text's first character lies from the help window's left and top edges, in pixels; -1 each
// when the window is not open.
struct HelpTextOffset {
  int left = -1;
  int top = -1;
};
HelpTextOffset HelpWindowTextOffset();

// Whether the system menu's popup is up (after a right-click or the Menu key), and closing it with Esc.
bool IsSystemMenuOpen();
void CloseSystemMenu();
// Whether a system menu's popup still exists at all (shown or not).
bool SystemMenuExists();
// The item of the open system menu that is highlighted, by its text; empty if none.
std::string HighlightedSystemMenuItem();
// Whether any combo box's list is open.
bool IsListOpen();

// Whether a popup (a combo's list, a menu) is in the middle of handling an event right now. What a dialog is told
// from inside that, it is told too soon: its handler may run a modal loop or destroy the dialog under the popup's
// own code.
bool PopupHandlingEvent();
// While it lives, watches the events delivered to popups, so that a test knows PopupHandlingEvent can tell: it
// says whether PopupHandlingEvent was true while an event reached a popup's widget.
class PopupEventWatch {
 public:
  PopupEventWatch();
  ~PopupEventWatch();
  PopupEventWatch(const PopupEventWatch&) = delete;
  PopupEventWatch& operator=(const PopupEventWatch&) = delete;
  bool SawPopupHandlingEvent() const;

 private:
  std::unique_ptr<QObject> m_filter;
};

// Lets queued events (posted messages, deferred deletions) happen.
void ProcessEvents();
// Lets the event loop run, timers included, until the condition holds; false if it never did within the time,
// which by default fits two loaded cores.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000);

}  // namespace platform::testing

using platform::testing::CloseHelpWindow;
using platform::testing::CloseSystemMenu;
using platform::testing::HelpTextOffset;
using platform::testing::HelpWindowText;
using platform::testing::HelpWindowTextOffset;
using platform::testing::HighlightedSystemMenuItem;
using platform::testing::IsListOpen;
using platform::testing::IsSystemMenuOpen;
using platform::testing::MessageBoxSeen;
using platform::testing::OnNextModal;
using platform::testing::PopupEventWatch;
using platform::testing::PopupHandlingEvent;
using platform::testing::PressKeyInHelpWindow;
using platform::testing::ProcessEvents;
using platform::testing::SystemMenuExists;
using platform::testing::WaitFor;
using platform::testing::WatchRealMessageBox;
