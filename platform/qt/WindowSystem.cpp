// Windows on Qt, by handle: their objects, state, geometry, focus, and the sending and posting of messages.
#include "platform/port/WindowSystem.h"

#include <QApplication>

#include "platform/Wnd.h"
#include "platform/qt/Application.h"
#include "platform/qt/ComboList.h"
#include "platform/qt/ControlProc.h"
#include "platform/qt/DialogProc.h"
#include "platform/qt/Window.h"
#include "platform/qt/WindowLifetime.h"

namespace platform {
namespace {

// The window's widget, if the handle is live and it has one.
QWidget* WidgetOf(HWND hwnd) {
  // A live handle can still give null here: the record holds its widget in a QPointer, which
  // clears itself when Qt deletes the widget.
  HWND__* window = Live(hwnd);
  return window != nullptr ? window->widget.data() : nullptr;
}

// RECT's right and bottom lie one past the last pixel, while QRect::right() is the last pixel
// itself: left 10 and width 5 must give 15, where right() would say 14.
RECT ToRect(const QRect& rect) {
  return RECT{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

}  // namespace

CWnd* GetWindowObject(HWND window) { return ObjectOf(Live(window)); }

// Where controls share a number, the map holds the first of them, the same one BindControl picks.
CWnd* GetChildWindowObject(HWND dialog, int id) {
  HWND__* window = Live(dialog);
  if (window == nullptr || !window->IsDialog()) return nullptr;
  const auto found = window->Dialog().controlsById.find(id);
  return found != window->Dialog().controlsById.end() ? ObjectOf(found->second) : nullptr;
}

// A window with no parent gives null, as Live and ObjectOf both pass null through.
CWnd* GetParentWindowObject(HWND hwnd) {
  HWND__* window = Live(hwnd);
  return window != nullptr ? ObjectOf(Live(window->parent)) : nullptr;
}

int GetWindowId(HWND hwnd) {
  HWND__* window = Live(hwnd);
  return window != nullptr ? window->id : 0;
}

bool IsLiveWindow(HWND window) { return Live(window) != nullptr; }

bool IsDialogWindow(HWND hwnd) {
  HWND__* window = Live(hwnd);
  return window != nullptr && window->IsDialog();
}

bool EnableWindow(HWND hwnd, bool enable) {
  QWidget* widget = WidgetOf(hwnd);
  if (widget == nullptr) return false;
  // Read before setEnabled changes it. The attribute is the widget's own disabling; isEnabled()
  // would also count a disabled ancestor.
  const bool wasDisabled = widget->testAttribute(Qt::WA_ForceDisabled);
  widget->setEnabled(enable);
  return wasDisabled;
}

bool IsWindowEnabled(HWND hwnd) {
  QWidget* widget = WidgetOf(hwnd);
  if (widget == nullptr || widget->testAttribute(Qt::WA_ForceDisabled)) return false;
  const HWND__* window = Live(hwnd);
  // A dialog also counts as disabled while modal dialogs it owns are open, a count that
  // EnableWindow leaves alone. The handle needs no null test, since WidgetOf has just found it
  // live.
  return !window->IsDialog() || window->Dialog().disabledByModal == 0;
}

bool ShowWindow(HWND hwnd, int cmdShow) {
  QWidget* widget = WidgetOf(hwnd);
  if (widget == nullptr) return false;
  const bool wasVisible = widget->isVisible();
  const bool topLevel = IsDialogWindow(hwnd);
  if (cmdShow == SW_HIDE) {
    widget->hide();
  } else if (topLevel && (cmdShow == SW_MINIMIZE || cmdShow == SW_SHOWMINIMIZED)) {
    widget->showMinimized();
  } else if (topLevel && cmdShow == SW_SHOWMAXIMIZED) {
    widget->showMaximized();
  } else if (topLevel && (cmdShow == SW_RESTORE || cmdShow == SW_SHOWNORMAL)) {
    widget->showNormal();
  } else {
    // Controls come here for every command but SW_HIDE, so SW_MINIMIZE merely shows one; dialogs
    // come here for the commands not named above.
    widget->show();
  }
  return wasVisible;
}

bool IsWindowMinimized(HWND hwnd) {
  QWidget* widget = WidgetOf(hwnd);
  return widget != nullptr && widget->isMinimized();
}

HWND GetFocusWindow() {
  QWidget* focus = QApplication::focusWidget();
  // With no focus widget reported, the active window's own remembered one is used instead.
  if (focus == nullptr && QApplication::activeWindow() != nullptr) focus = QApplication::activeWindow()->focusWidget();
  // The climb through parents turns a combo's inner field into the combo's handle.
  return WindowOfWidget(focus);
}

void SetFocusWindow(HWND hwnd) {
  if (QWidget* widget = WidgetOf(hwnd)) widget->setFocus(Qt::OtherFocusReason);
}

HICON GetWindowIcon(HWND dialog, bool big) {
  HWND__* window = Live(dialog);
  if (window == nullptr || !window->IsDialog()) return nullptr;
  return big ? window->Dialog().bigIcon : window->Dialog().smallIcon;
}

RECT GetClientRect(HWND hwnd) {
  QWidget* widget = WidgetOf(hwnd);
  return widget != nullptr ? RECT{0, 0, widget->width(), widget->height()} : RECT{};
}

RECT GetWindowRect(HWND hwnd) {
  QWidget* widget = WidgetOf(hwnd);
  if (widget == nullptr) return RECT{};
  // A top-level window is measured with its frame, already in screen coordinates; a control's
  // position is relative to its parent and has to be mapped.
  return ToRect(widget->isWindow() ? widget->frameGeometry()
                                   : QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

bool DestroyDialogWindow(HWND dialog) {
  if (!IsDialogWindow(dialog)) return false;
  DestroyDialog(dialog);
  return true;
}

namespace {

// Handles a message to the window: its handler runs with the message as the window's current one. What the
// program changed in closed lists reaches their widgets once, as the outermost message ends.
template <class Handler>
auto Dispatch(HWND__* window, UINT message, WPARAM wParam, LPARAM lParam, Handler handler) {
  // Declared first so that it ends last: a window the handler destroys stays in the graveyard
  // until the outermost scope closes, so its address cannot pass to a new window and mislead the
  // Live test below.
  const NestingScope dispatch(Nesting::Dispatch);
  window->handling.push_back({message, wParam, lParam});
  const auto result = handler();
  if (Live(window) != nullptr) window->handling.pop_back();
  // This call's own scope still counts, so the outermost message sees 1; one sent from inside a
  // handler sees 2 and leaves the flush to the outer one.
  if (NestingScope::Depth(Nesting::Dispatch) == 1) FlushPendingLists();
  return result;
}

}  // namespace

LRESULT SendWindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND__* window = Live(hwnd);
  CWnd* object = ObjectOf(window);
  if (object == nullptr) return 0;
  return Dispatch(window, message, wParam, lParam, [&] { return object->WindowProc(message, wParam, lParam); });
}

// Calls init directly instead of the object's WindowProc, yet GetCurrentMessage reports
// WM_INITDIALOG while it runs.
BOOL RunAsInitDialog(HWND hwnd, const std::function<BOOL()>& init) {
  HWND__* window = Live(hwnd);
  if (window == nullptr) return FALSE;
  return Dispatch(window, WM_INITDIALOG, 0, 0, init);
}

bool PostWindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  QWidget* widget = WidgetOf(hwnd);
  if (widget == nullptr) return false;
  // True means queued, not handled: the message is dropped if the widget is gone when the event
  // loop turns, and whatever lParam points to must last until then.
  PostToWindow(widget,
               [message, wParam, lParam](HWND__* target) { SendWindowMessage(target, message, wParam, lParam); });
  return true;
}

bool GetCurrentMessage(HWND hwnd, UINT& message, WPARAM& wParam, LPARAM& lParam) {
  HWND__* window = Live(hwnd);
  if (window == nullptr || window->handling.empty()) return false;
  // The innermost message is last: when a handler sends its window another message, that one is
  // current until it returns, then the outer one is again.
  const HandledMessage& current = window->handling.back();
  message = current.message;
  wParam = current.wParam;
  lParam = current.lParam;
  return true;
}

LRESULT DefaultWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND__* window = Live(hwnd);
  if (window == nullptr) return 0;
  return window->IsDialog() ? DialogProc(window, message, wParam, lParam)
                                            : ControlProc(window, message, wParam, lParam);
}

bool IsKeyDown(int virtualKey) {
  const Qt::KeyboardModifiers modifiers = CurrentKeyModifiers();
  if (virtualKey == VK_SHIFT) return modifiers.testFlag(Qt::ShiftModifier);
  if (virtualKey == VK_CONTROL) return modifiers.testFlag(Qt::ControlModifier);
  if (virtualKey == VK_MENU) return modifiers.testFlag(Qt::AltModifier);
  // Only the three modifiers are tracked; any other key reads as up.
  return false;
}

void DetachWindowObject(HWND hwnd, CWnd* object) {
  HWND__* window = Live(hwnd);
  if (window == nullptr) return;
  // The control outlives its member: the next ObjectOf falls back to the wrapper.
  if (window->bound == object) window->bound = nullptr;
  // A dialog goes with its object. DestroyDialog still writes the object's m_hWnd, so the object
  // must be alive during this call.
  if (window->object == object) DestroyDialog(window);
}

void BindControl(HWND dialog, int id, CWnd& member) {
  // Bound once; the later exchanges of UpdateData change nothing.
  HWND__* window = Live(dialog);
  if (window == nullptr || !window->IsDialog() || Live(member.m_hWnd) != nullptr) return;
  for (const auto& child : window->Dialog().children) {
    if (child->id != id) continue;
    // A control has one member at a time; the one it replaces loses its handle.
    if (child->bound != nullptr && child->bound != &member) child->bound->m_hWnd = nullptr;
    child->bound = &member;
    // Both directions are set together, because DetachControls follows the control's link to clear
    // the member's handle when the dialog is destroyed.
    member.m_hWnd = child.get();
    return;
  }
}

}  // namespace platform
