// Keyboard navigation of a dialog: Tab order, arrows within a group, the default button.
#pragma once

#include "platform/WinTypes.h"

namespace platform {

void FocusFirstTabStop(HWND dialog);
// Next (previous) WS_TABSTOP control in creation order; entering a radio group lands on its checked radio.
void MoveTabFocus(HWND dialog, bool backward);
// Arrow keys on a button: the next (previous) control of its group takes the focus; a radio
// button is checked and sends BN_CLICKED. False if the focus is not on a button.
bool MoveInGroup(HWND dialog, bool forward);
// Enter: a click of the focused push button, else of the BS_DEFPUSHBUTTON one, else IDOK.
void PressDefaultButton(HWND dialog);

}  // namespace platform
