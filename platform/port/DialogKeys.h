// Keyboard navigation of a dialog: Tab order, arrows within a group, the default button.
#pragma once

#include <cstddef>
#include <utility>

#include "platform/WinTypes.h"

namespace platform {

// Creation indices [first, last) of the WS_GROUP group the control belongs to.
std::pair<std::size_t, std::size_t> GetControlGroup(const HWND__* control);
// Checks an automatic radio button and unchecks the other automatic ones of its group.
void CheckRadioInGroup(HWND__* radio);

// The dialog's control that has the keyboard focus, null if none has.
HWND__* GetFocusedControl(HWND__* dialog);
void FocusFirstTabStop(HWND__* dialog);
// Next (previous) WS_TABSTOP control in creation order; entering a radio group lands on its checked radio.
void MoveTabFocus(HWND__* dialog, bool backward);
// Arrow keys on a button: the next (previous) control of its group takes the focus; a radio
// button is checked and sends BN_CLICKED. False if the focus is not on a button.
bool MoveInGroup(HWND__* dialog, bool forward);
// Enter: a click of the focused push button, else of the BS_DEFPUSHBUTTON one, else IDOK.
void PressDefaultButton(HWND__* dialog);

}  // namespace platform
