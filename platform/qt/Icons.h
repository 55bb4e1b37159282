// Icons behind HICON: loaded once from the embedded .ico files of the icon resources.
#pragma once

#include <QIcon>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/WinTypes.h"
#include "platform/port/WindowSystem.h"

struct HWND__;

// LoadIconResource (WindowSystem.h) gives every image of the resource's .ico file, and the PNG images the build
// added for sizes the file lacks; icons live until the application object goes.
struct HICON__ {
  QIcon own;                                  // the .ico file's images
  std::vector<std::string_view> addedImages;  // the build's PNG images, decoded each time one is asked for
  std::optional<QIcon> whole;                 // both together, once asked for
};

namespace platform {

// The icon with all its images, the build's larger ones included.
const QIcon& WholeIcon(HICON__& icon);

// Gives a dialog's window the icon set by WM_SETICON. Until the window has drawn its first frame it gets
// the .ico file's images only: decoding the larger images and handing them to the window system delay the
// window's first frame, and task bars follow the change when the whole set comes after that frame.
void ApplyWindowIcons(HWND__& dialog);

}  // namespace platform
