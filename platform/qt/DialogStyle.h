// The application's style: the desktop's own, with the few changes dialogs need.
#pragma once

class QStyle;

namespace platform {

// Combo lists drop below the field as plain lists rather than menus over it, and a window's controls look the same
// whether it is active or not. Set once before any window exists, so that no widget is polished twice.
QStyle* CreateDialogStyle();

}  // namespace platform
