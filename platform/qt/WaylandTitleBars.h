// On Wayland, the layer's title bars in place of Qt's own where the program draws them.
#pragma once

class QGuiApplication;

namespace platform {

// Has Qt's Wayland client draw title bars with the layer's plugin (platform/qt/wayland), which draws only the buttons
// a window's flags ask for, when the program runs on Wayland, the plugin is installed beside it, the Qt it runs on is
// the one it was built with, and the user chose no decoration (QT_WAYLAND_DECORATION) of their own. A compositor
// that draws title bars itself is not asked to leave them to the program. Where Qt's own title bars are drawn instead,
// fixed-size windows are kept from the maximize they offer, and where the plugin cannot be used, one line on standard
// error says so.
void UseLayerTitleBars(QGuiApplication& application);

}  // namespace platform
