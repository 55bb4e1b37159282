// The modal loop of a dialog on Qt.
#pragma once

#include "platform/WinTypes.h"

namespace platform {

// Ends the dialog's modal loop if it runs one (its window is going).
void EndModalLoop(HWND__* dialog);

}  // namespace platform
