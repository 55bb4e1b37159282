// What the control kinds need of a dialog's keyboard navigation: its groups and which control can take the focus.
#pragma once

#include <cstddef>
#include <utility>

#include "platform/WinTypes.h"

namespace platform {

// Whether the control can take the keyboard focus now: of a kind that does, enabled and shown.
bool CanFocus(const HWND__* window);
// Creation indices [first, last) of the WS_GROUP group the control belongs to.
std::pair<std::size_t, std::size_t> GetControlGroup(const HWND__* control);

}  // namespace platform
