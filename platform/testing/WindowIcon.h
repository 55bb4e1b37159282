// The icon a window gives the window system (task bars, switchers, the title bar), as tests read it.
#pragma once

#include <vector>

#include "platform/Wnd.h"

namespace platform::testing {

// The sizes, in pixels, of the square images the window's icon has, smallest first.
std::vector<int> WindowIconSizes(const CWnd& window);

// The colour (0xRRGGBB) at the middle of the window icon's image of that size; 0 if the window has no icon.
unsigned WindowIconCentre(const CWnd& window, int size);

}  // namespace platform::testing
