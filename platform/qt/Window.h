// The layer's per-window object behind an HWND: its widget, kind, style and the C++ objects tied to it; the
// widgets' tags, the objects answering for a window and notifications to dialogs.
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Menu.h"
#include "platform/WinTypes.h"
#include "platform/qt/WindowLifetime.h"

class CWnd;
class QEventLoop;

namespace platform {

// The kind tag of a window: which window class it is of (controls/WindowClass.h), the only test of its type.
enum class WindowKind {
  Dialog,
  PushButton,
  CheckBox,
  RadioButton,
  GroupBox,
  Edit,
  ComboBox,
  Trackbar,
  Static,
  Icon,
  Other
};

struct HandledMessage {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

struct AccessiblePart;  // accessible/AccessiblePart.h
struct WindowClass;     // controls/WindowClass.h

// What only a dialog has: its controls, its icons and menu, its modal run, its units and its scroll.
struct DialogPart {
  std::vector<std::unique_ptr<HWND__>> children;  // its controls, in creation order
  std::unordered_map<int, HWND__*> controlsById;  // its controls by number, the first of each
  std::unique_ptr<CMenu> systemMenu;
  HICON bigIcon = nullptr;
  HICON smallIcon = nullptr;
  bool painted = false;  // has drawn its first frame
  bool modal = false;
  bool ended = false;
  INT_PTR endCode = 0;
  QEventLoop* modalLoop = nullptr;
  int disabledByModal = 0;  // modal dialogs owned by this one that are open
  bool painting = false;    // inside the widget's paint event
  int baseUnitX = 0;        // dialog base units in pixels
  int baseUnitY = 0;
  QPoint scrollOffset;      // how far its content is scrolled, where the screen is too small for it
  std::vector<std::pair<std::string, std::string>> spokenHeaders;  // its words for column headers
};

}  // namespace platform

// The record of a window: a core every window has, the part only a dialog has, and the part assistive
// technology needs, which the accessibility code makes once a screen reader listens.
struct HWND__ {
  explicit HWND__(platform::WindowKind kind);
  ~HWND__();
  HWND__(const HWND__&) = delete;
  HWND__& operator=(const HWND__&) = delete;

  const platform::WindowKind kind;                // the only test of its type
  const platform::WindowClass& windowClass;  // its kind's class, found once, when it is made
  int id = 0;  // control number; 0 for a dialog
  DWORD style = 0;
  QPointer<QWidget> widget;

  HWND__* parent = nullptr;       // a control's dialog
  CWnd* object = nullptr;         // a dialog's own C++ object
  CWnd* bound = nullptr;          // the member bound to a control by DDX_Control
  std::unique_ptr<CWnd> wrapper;  // stand-in that FromHandle gives for a control nobody bound
  std::size_t index = 0;          // a control's place in creation order
  std::size_t groupFirst = 0;     // creation index of the first control of its WS_GROUP group
  QString text;                   // a static's text as set, with its '&' marks
  QString caption;                // a static's text as the template gives it: what it names beside it
  QRect templateRect;             // the place the template gives, in pixels
  std::vector<platform::HandledMessage> handling;  // messages being handled, innermost last

  std::unique_ptr<platform::DialogPart> dialogPart;          // a dialog's; null for a control
  std::unique_ptr<platform::AccessiblePart> accessiblePart;  // null until assistive technology needs it

  bool IsDialog() const { return kind == platform::WindowKind::Dialog; }
  // The dialog's own part; only for a dialog.
  platform::DialogPart& Dialog() const { return *dialogPart; }
};

namespace platform {

// The window of a widget or of its nearest ancestor that is one; null if none.
HWND__* WindowOfWidget(const QWidget* widget);
// The window this widget itself stands for; null for a widget inside a control (a combo's field) or outside any.
HWND__* OwnWindowOfWidget(const QWidget* widget);
void TagWidget(QWidget* widget, HWND__* window);
void UntagWidget(QWidget* widget);

// The C++ object answering for a window: bound member, the dialog's object, or a layer-owned wrapper.
CWnd* ObjectOf(HWND__* window);

// Sends WM_COMMAND (code, control number) or WM_NOTIFY for a control to its dialog; while a popup (a combo's
// list, a menu) handles an event, posts it instead, so that it arrives once the popup has finished.
void NotifyCommand(HWND__* control, UINT code);
void NotifyHeader(HWND__* control, UINT code);

// Runs `deliver` with the window of `widget` once the event loop turns, if that window still exists then.
// The widget, not the handle, is kept: a handle destroyed meanwhile must not reach a new window.
void PostToWindow(QWidget* widget, std::function<void(HWND__* window)> deliver);

QString FromUtf8(const char* text);
std::string ToUtf8(const QString& text);

}  // namespace platform
