// An icon whose larger PNG images are decoded each time they are asked for and not kept.
#pragma once

#include <QIcon>
#include <string_view>
#include <vector>

namespace platform {

// The icon file's images (`own`) and the build's PNG images for the sizes it lacks. Once the window system has
// copied a window's icon, the decoded pixels of the large images would only sit in memory: this icon holds the
// PNG bytes (the program's own data) and decodes an image while one is drawn or handed over.
QIcon DecodedOnDemandIcon(const QIcon& own, const std::vector<std::string_view>& pngImages);

}  // namespace platform
