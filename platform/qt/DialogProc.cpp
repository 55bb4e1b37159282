// The dialog's window class: its text is its caption, and the default processing of its messages.
#include "platform/qt/DialogProc.h"

#include <QWindow>

#include "platform/Wnd.h"
#include "platform/qt/ControlProc.h"
#include "platform/qt/Icons.h"
#include "platform/qt/Paint.h"
#include "platform/qt/SystemMenu.h"
#include "platform/qt/accessible/AccessibleTree.h"
#include "platform/qt/controls/WindowClass.h"

namespace platform {

// Text messages are answered first by TextMessage, which leaves its answer in `result`; only what
// it declines reaches the switch. Messages not listed there return 0.
LRESULT DialogProc(HWND__* dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (dialog == nullptr || dialog->widget == nullptr) return 0;
  QWidget* widget = dialog->widget.data();
  LRESULT result = 0;
  if (TextMessage(dialog, message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_SETICON: {
      // A reference, so that the assignment below replaces the stored icon itself while the old
      // handle is returned to the sender. Any wParam other than ICON_BIG selects the small icon.
      HICON& slot = wParam == ICON_BIG ? dialog->Dialog().bigIcon : dialog->Dialog().smallIcon;
      HICON previous = slot;
      slot = reinterpret_cast<HICON>(lParam);
      ApplyWindowIcons(*dialog);
      return reinterpret_cast<LRESULT>(previous);
    }
    case WM_SYSCOMMAND:
      // Windows reserves the low four bits of the command for itself, so they are masked off
      // before comparing: 0xF012 becomes 0xF010, SC_MOVE.
      switch (static_cast<UINT>(wParam) & 0xFFF0u) {
        case SC_CLOSE:
          return ::SendMessage(dialog, WM_CLOSE, 0, 0);
        case SC_MOVE:
          // The window manager moves the window; it follows the pointer or the arrow keys from here.
          if (QWindow* handle = widget->windowHandle()) handle->startSystemMove();
          break;
        case SC_SIZE:
          // Dragging the right and bottom edges leaves the top left corner in place. Without a
          // native window yet, there is nothing to resize and the command does nothing.
          if (QWindow* handle = widget->windowHandle()) handle->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
          break;
        case SC_MINIMIZE:
          widget->showMinimized();
          break;
        case SC_MAXIMIZE:
          widget->showMaximized();
          break;
        case SC_RESTORE:
          widget->showNormal();
          break;
        case SC_KEYMENU:
          ShowSystemMenuFromKeyboard(dialog);
          break;
        default:
          break;
      }
      return 0;
    // Nothing is hidden or destroyed here: whether the dialog really ends is up to whoever handles
    // the IDCANCEL command.
    case WM_CLOSE: {
      // A dialog closes as its Cancel command; a disabled Cancel button keeps it open.
      HWND__* cancel = nullptr;
      for (const auto& child : dialog->Dialog().children) {
        if (child->id == IDCANCEL) cancel = child.get();
      }
      // Only the enabled state counts, so a hidden but enabled Cancel button still lets the dialog
      // close. Without such a button the command is sent all the same, with a null control handle.
      if (cancel != nullptr && !cancel->widget->isEnabled()) return 0;
      ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDCANCEL), static_cast<WORD>(BN_CLICKED)),
                    reinterpret_cast<LPARAM>(cancel));
      return 0;
    }
    // The device context to erase arrives in wParam; TRUE reports the background as erased.
    case WM_ICONERASEBKGND:
      EraseBackground(reinterpret_cast<HDC>(wParam));
      return TRUE;
    default:
      return 0;
  }
}


// One constant table serves every dialog, so the returned reference stays valid for the whole run.
// Members not named in it keep their defaults. The text is read from and written to the widget's
// window title, with no second copy kept here.
const WindowClass& DialogClass() {
  static constexpr WindowClass kClass{
      .kind = WindowKind::Dialog,
      .proc = DialogProc,
      .text = [](const HWND__& window) { return window.widget->windowTitle(); },
      .setText = [](HWND__& window, const QString& text) { window.widget->setWindowTitle(text); },
      .wrapper = []() -> std::unique_ptr<CWnd> { return std::make_unique<CWnd>(); },
      .accessible = [](QWidget* widget, const HWND__&) { return CreateAccessibleDialog(widget); },
  };
  return kClass;
}

}  // namespace platform
