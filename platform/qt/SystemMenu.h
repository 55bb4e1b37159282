// The dialogs' system menu: its items, and the popup that shows it on Linux.
#pragma once

#include <QPoint>

#include "platform/WinTypes.h"
#include "platform/port/WindowSystem.h"

namespace platform {

// SystemMenuOf and ShowSystemMenuFromKeyboard are among the window functions (WindowSystem.h).

// Pops the menu up at a point on the screen; choosing an item sends WM_SYSCOMMAND with its command
// once the menu has closed. Opened from the keyboard, its first item is highlighted.
void ShowSystemMenu(HWND__* dialog, const QPoint& globalPos, bool fromKeyboard = false);

}  // namespace platform
