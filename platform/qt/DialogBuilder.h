// Builds a dialog's window and controls from its template.
#pragma once

#include "platform/Dialog.h"
#include "platform/WinTypes.h"
#include "platform/rc/ResourceTemplate.h"

class CWnd;

namespace platform {

// The dialog window with every control of the template, in creation order, not yet shown.
// `owner` (may be null) is the window the dialog belongs to.
HWND BuildDialog(CWnd& object, const DialogTemplate& dialogTemplate, HWND owner, bool modal,
                 const SpokenHeaders& spokenHeaders);

}  // namespace platform
