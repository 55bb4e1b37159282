// Seams for the tests: what happens when a modal dialog comes up or a message box would be shown.
#pragma once

#include <functional>
#include <string>

#include "platform/WinTypes.h"

class CDialog;

namespace platform {

// Called inside a modal dialog's loop once the dialog is shown.
using ModalShownHook = std::function<void(CDialog& dialog)>;
void SetModalShownHook(ModalShownHook hook);
void NotifyModalDialogShown(CDialog& dialog);

// Stands in for the message box: gets what would be shown and gives the button "pressed".
using MessageBoxHook = std::function<int(const std::string& text, const std::string& caption, UINT type)>;
// Installs a hook (an empty one shows real boxes again) and gives the previous one back.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);
const MessageBoxHook& GetMessageBoxHook();

}  // namespace platform
