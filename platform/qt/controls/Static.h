// The static kinds (a text, an icon): how a static's text shows, with or without its mnemonic marks.
#pragma once

#include <QString>

#include "platform/WinTypes.h"

namespace platform {

struct WindowClass;

// Sets a static's text: shown without its mnemonic marks, the buddy of the control it names or its mnemonic moves
// the focus to.
void SetStaticText(HWND__* window, const QString& text);
// "&x" shows as an underlined x and "&&" as "&": the text as it shows without the marks.
QString StripMnemonics(const QString& text);
// A static's text as it shows: as it stands with SS_NOPREFIX, otherwise without its mnemonic marks.
QString ShownText(const QString& text, DWORD style);

const WindowClass& StaticClass();
const WindowClass& IconClass();

}  // namespace platform
