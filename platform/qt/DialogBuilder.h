// Builds a dialog's window and controls from its template, and takes them down again.
#pragma once

#include "platform/rc/ResourceTemplate.h"
#include "platform/WinTypes.h"

class CWnd;

namespace platform {

// The dialog window with every control of the template, in creation order, not yet shown.
// `owner` (may be null) is the window the dialog belongs to.
HWND BuildDialog(CWnd& object, const DialogTemplate& dialogTemplate, HWND owner, bool modal);

// Destroys the window and its controls; members bound to them are detached.
void DestroyDialog(HWND dialog);

// Frees destroyed windows once no message is being handled any more.
void EnterDispatch();
void LeaveDispatch();

}  // namespace platform
