// The window procedure every control shares: the text messages through its class, the rest to its class's own.
#pragma once

#include <QString>
#include <cstddef>

#include "platform/WinTypes.h"

namespace platform {

// Messages to a control: its own procedure (text, checks, lists, positions, limits).
LRESULT ControlProc(HWND__* control, UINT message, WPARAM wParam, LPARAM lParam);
// WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH, answered through the window's class; false for any other message.
bool TextMessage(HWND__* window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
// A window's text as WM_GETTEXT gives it: a caption, an edit's or combo's text, a static's text as set.
QString TextOf(const HWND__* window);

// A message's text argument, as UTF-8.
inline const char* TextArgument(LPARAM lParam) { return reinterpret_cast<const char*>(lParam); }
// WM_GETTEXT and CB_GETLBTEXT: the UTF-8 bytes and a terminating NUL, cut to the buffer if it has a size.
LRESULT CopyOut(const QString& text, LPARAM buffer, std::size_t capacity);
LRESULT Utf8Length(const QString& text);

}  // namespace platform
