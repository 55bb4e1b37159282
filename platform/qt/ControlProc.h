// The window procedures: what each message does to a control, and the default processing of a dialog's.
#pragma once

#include <QString>

#include "platform/WinTypes.h"

namespace platform {

// Messages to a control: its own procedure (text, checks, lists, positions, limits).
LRESULT ControlProc(HWND__* control, UINT message, WPARAM wParam, LPARAM lParam);
// Default processing of a message to a dialog window (text, icons, system commands, closing).
LRESULT DialogProc(HWND__* dialog, UINT message, WPARAM wParam, LPARAM lParam);
// A check box's or radio button's caption that does not fit its place widens it.
void FitCaption(HWND__& window);
// Sets a static's text: shown without its mnemonic marks, the buddy of the control it names or its mnemonic moves
// the focus to.
void SetStaticText(HWND__* window, const QString& text);
// A window's text as WM_GETTEXT gives it: a caption, an edit's or combo's text, a static's text as set.
QString TextOf(const HWND__* window);
// An editable combo's selection follows the typed text: the entry it equals, or none.
void SelectTypedItem(HWND__* combo, const QString& text);

// "&x" shows as an underlined x and "&&" as "&": the text as it shows without the marks.
QString StripMnemonics(const QString& text);
// A static's text as it shows: as it stands with SS_NOPREFIX, otherwise without its mnemonic marks.
QString ShownText(const QString& text, DWORD style);

}  // namespace platform
