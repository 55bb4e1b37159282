// The application's style: the desktop's own, with the few changes dialogs need.
#pragma once

class QStyle;

namespace platform {

// Combo lists drop below the field as plain lists rather than menus over it, and the many combo boxes and
// trackbars of a dialog are drawn once per look and then copied. Set once before any window exists, so
// that no widget is polished twice.
QStyle* CreateDialogStyle();

}  // namespace platform
