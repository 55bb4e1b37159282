// Icons behind HICON: loaded once from the embedded .ico files of the icon resources.
#pragma once

#include <QIcon>

#include "platform/WinTypes.h"
#include "platform/qt/WindowSystem.h"

// LoadIconResource (WindowSystem.h) gives every image of the resource's .ico file, and the PNG images the build
// added for sizes the file lacks; icons live until the application object goes.
struct HICON__ {
  QIcon icon;
};
