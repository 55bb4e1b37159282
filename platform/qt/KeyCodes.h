// Qt keys to virtual-key codes and back.
#pragma once

#include <Qt>

namespace platform {

// The virtual-key code of a Qt key (letters and digits as their upper-case characters); 0 if none.
int VirtualKeyOf(int qtKey);
// The Qt key of a virtual-key code; Qt::Key_unknown if none.
Qt::Key QtKeyOf(int virtualKey);

}  // namespace platform
