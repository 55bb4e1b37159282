// On Wayland under Qt's own title bars, fixed-size windows kept out of the maximized state.
#pragma once

class QGuiApplication;

namespace platform {

// Undoes at once a maximize asked of a window whose size is fixed (Qt's own title bar offers it on every window).
// A compositor that then configures the window to its maximized size ends the program with a protocol error when the
// window keeps its own (weston does): the window is let take that size for the one configure that asks it, asked
// back to its normal state at once, and held at its fixed size again once it is there.
void KeepFixedSizeWindowsUnmaximized(QGuiApplication& application);

}  // namespace platform
