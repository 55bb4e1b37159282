// Keyboard navigation of a dialog, done the way the standard dialog keys behave on Windows.
#include "platform/port/DialogKeys.h"

#include <QWidget>
#include <cstddef>
#include <utility>

#include "platform/Wnd.h"
#include "platform/qt/DialogKeys.h"
#include "platform/qt/Window.h"
#include "platform/qt/controls/WindowClass.h"

namespace platform {
namespace {

// The button type is a number in the low style bits, not a flag, so the masked value is compared
// whole: a type of 3 also has the bit of BS_DEFPUSHBUTTON (1) set. The class is tested first
// because those bits mean something else for other kinds of control.
bool IsDefaultButton(const HWND__* window) {
  return ClassOf(*window).pushButton && (window->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

// The dialog's control that has the keyboard focus, null if none has.
HWND__* GetFocusedControl(HWND__* dialog) {
  if (dialog == nullptr || dialog->widget == nullptr) return nullptr;
  // Qt keeps a window's focus widget even while that window is inactive, so this also answers for
  // a dialog in the background.
  HWND__* window = WindowOfWidget(dialog->widget->focusWidget());
  return window != nullptr && window->parent == dialog ? window : nullptr;
}

}  // namespace

bool CanFocus(const HWND__* window) {
  if (!ClassOf(*window).takesFocus) return false;
  const QWidget* widget = window->widget.data();
  // isVisibleTo asks whether the control would show once its dialog does, so a control of a dialog
  // not yet shown can already qualify.
  return widget != nullptr && widget->isEnabled() && widget->isVisibleTo(window->parent->widget);
}

std::pair<std::size_t, std::size_t> GetControlGroup(const HWND__* control) {
  const auto& children = control->parent->Dialog().children;
  // Starts one past the group's first control, whose own WS_GROUP would otherwise end the scan at
  // once. With a group starting at 2 and the next WS_GROUP at 5, the result is {2, 5}.
  std::size_t last = control->groupFirst + 1;
  while (last < children.size() && (children[last]->style & WS_GROUP) == 0) ++last;
  return {control->groupFirst, last};
}

void FocusFirstTabStop(HWND dialog) {
  for (const auto& child : dialog->Dialog().children) {
    if ((child->style & WS_TABSTOP) != 0 && CanFocus(child.get())) {
      child->widget->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

void MoveTabFocus(HWND dialog, bool backward) {
  const auto& children = dialog->Dialog().children;
  const std::size_t count = children.size();
  if (count == 0) return;
  const HWND__* current = GetFocusedControl(dialog);
  // Without a focused control, the start is chosen so that the first step lands on index 0 going
  // forward and on the last index going backward.
  const std::size_t start = current != nullptr ? current->index : backward ? 0 : count - 1;

  HWND__* target = nullptr;
  for (std::size_t step = 1; step <= count && target == nullptr; ++step) {
    // Adding count before subtracting keeps the unsigned index from wrapping below zero: of 5
    // controls, 3 steps back from 1 gives (1 + 5 - 3) % 5 = 3. The last step comes back to the
    // start itself.
    const std::size_t i = backward ? (start + count - step % count) % count : (start + step) % count;
    HWND__* candidate = children[i].get();
    if ((candidate->style & WS_TABSTOP) != 0 && CanFocus(candidate)) target = candidate;
  }
  if (target == nullptr) return;

  const WindowClass& targetClass = ClassOf(*target);
  // Only entering a group from outside lets the control's class redirect the focus; a move inside
  // the same group keeps the control found.
  if (targetClass.tabbedInto != nullptr && (current == nullptr || current->groupFirst != target->groupFirst)) {
    target = targetClass.tabbedInto(*target);
  }
  target->widget->setFocus(backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

// Returns false when the focus is not on a button, leaving the key unhandled, and true otherwise,
// even if no other control of the group can take the focus.
bool MoveInGroup(HWND dialog, bool forward) {
  HWND__* current = GetFocusedControl(dialog);
  if (current == nullptr || !ClassOf(*current).button) return false;
  const auto [first, last] = GetControlGroup(current);
  const std::size_t size = last - first;
  const std::size_t offset = current->index - first;

  HWND__* target = nullptr;
  for (std::size_t step = 1; step < size && target == nullptr; ++step) {
    // Wraps inside the group: in [3, 7) with the focus on 6, forward gives 3 + (3 + 1) % 4 = 3.
    // WS_TABSTOP plays no part here.
    const std::size_t i = first + (forward ? (offset + step) % size : (offset + size - step) % size);
    HWND__* candidate = dialog->Dialog().children[i].get();
    if (CanFocus(candidate)) target = candidate;
  }
  if (target == nullptr) return true;

  target->widget->setFocus(Qt::OtherFocusReason);
  if (const WindowClass& targetClass = ClassOf(*target); targetClass.arrowedTo != nullptr) targetClass.arrowedTo(*target);
  return true;
}

void PressDefaultButton(HWND dialog) {
  HWND__* button = GetFocusedControl(dialog);
  // A focused push button takes precedence over the default one; with the focus elsewhere, the
  // first default button in creation order is used.
  if (button == nullptr || !ClassOf(*button).pushButton) {
    button = nullptr;
    for (const auto& child : dialog->Dialog().children) {
      if (IsDefaultButton(child.get())) {
        button = child.get();
        break;
      }
    }
  }
  if (button != nullptr) {
    // A button that is disabled or hidden swallows the key; there is no fallback to IDOK.
    if (CanFocus(button)) NotifyCommand(button, BN_CLICKED);
    return;
  }
  // Without a default push button, Enter is the IDOK command.
  HWND__* ok = nullptr;
  for (const auto& child : dialog->Dialog().children) {
    if (child->id == IDOK) ok = child.get();
  }
  // An IDOK control that cannot take the focus blocks the command, while a dialog without one
  // still sends it, with a null control handle.
  if (ok != nullptr && !CanFocus(ok)) return;
  ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDOK), static_cast<WORD>(BN_CLICKED)),
                reinterpret_cast<LPARAM>(ok));
}

}  // namespace platform
