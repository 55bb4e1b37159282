// What assistive technology learns from the layer: its accessible interfaces installed, and dialogs prepared for them.
#pragma once

#include "platform/WinTypes.h"

namespace platform {

// Installs the layer's accessible interfaces and its filter of change events; once, with the application.
void InstallAccessibility();

// Works out what assistive technology reads of the dialog (its groups, the controls' names, descriptions and
// labels), which the layer's interfaces then give; once. Done at once for a dialog built while
// a screen reader listens, and for every dialog when one starts listening: nothing of it costs a program no one
// listens to.
void PrepareAccessibility(HWND__& dialog);
void PrepareAccessibilityIfListened(HWND__& dialog);

// Tells assistive technology again which control of the dialog has the focus, as after a popup that took the
// keyboard closed without moving it.
void AnnounceFocus(HWND__* dialog);

}  // namespace platform
