// The dialogs' system menu: its items, and the popup that shows it on Linux.
#pragma once

#include <QPoint>

#include "platform/WinTypes.h"

class CMenu;

namespace platform {

// The dialog's system menu (Move, Close and what its styles add, plus what the program appends); with `revert`, puts it
// back to the default and gives null. Null for a dialog without WS_SYSMENU.
CMenu* SystemMenuOf(HWND__* dialog, bool revert);

// Pops the menu up at a point on the screen; choosing an item sends WM_SYSCOMMAND with its command
// once the menu has closed. Opened from the keyboard, its first item is highlighted.
void ShowSystemMenu(HWND__* dialog, const QPoint& globalPos, bool fromKeyboard = false);
// The same at the keyboard's place: below the focused control, or at the dialog's corner.
void ShowSystemMenuFromKeyboard(HWND__* dialog);

}  // namespace platform
