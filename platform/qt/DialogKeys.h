// What dialog building needs of the keyboard navigation's radio groups.
#pragma once

#include "platform/WinTypes.h"

namespace platform {

// Checks an automatic radio button and unchecks the other automatic ones of its group.
void CheckRadioInGroup(HWND radio);

}  // namespace platform
