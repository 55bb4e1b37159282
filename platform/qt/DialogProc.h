// The dialog's window class and the default processing of a dialog's messages.
#pragma once

#include "platform/WinTypes.h"

namespace platform {

struct WindowClass;

// Default processing of a message to a dialog window (text, icons, system commands, closing).
LRESULT DialogProc(HWND__* dialog, UINT message, WPARAM wParam, LPARAM lParam);

const WindowClass& DialogClass();

}  // namespace platform
