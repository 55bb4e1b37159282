// Decodes .ico files (bitmap and PNG images) without Qt's image plugins, whose discovery costs start-up time.
#pragma once

#include <QImage>
#include <string_view>
#include <vector>

namespace platform {

// Every image of the icon file, or nothing if the file is not one this decoder reads; the caller
// then falls back to Qt's plugin.
std::vector<QImage> DecodeIco(std::string_view bytes);

}  // namespace platform
