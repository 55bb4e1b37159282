// Icons behind HICON: loaded once from the embedded .ico files of the icon resources.
#pragma once

#include <QIcon>

#include "platform/WinTypes.h"

struct HICON__ {
  QIcon icon;
};

namespace platform {

// The icon resource of that number (every image of its .ico file, and the PNG images the build added for sizes
// the file lacks), or null if there is none.
// Icons live until the application object goes.
HICON LoadIconResource(UINT id);

}  // namespace platform
