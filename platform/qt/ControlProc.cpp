// The window procedure every control shares: text messages through its class, then the class's own procedure.
#include "platform/qt/ControlProc.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>

#include "platform/qt/accessible/ProgramChange.h"
#include "platform/qt/controls/WindowClass.h"

namespace platform {

// Answers a control's messages in two stages. ControlProc returns 0 if the window or its widget is
// gone, then offers the message to TextMessage, which serves the three text messages through the
// class's setText and text hooks. What TextMessage declines goes to the class's proc. Texts are
// QString inside and UTF-8 at the message boundary, so lengths count bytes, without the NUL.
LRESULT CopyOut(const QString& text, LPARAM buffer, std::size_t capacity) {
  auto* out = reinterpret_cast<char*>(buffer);
  if (out == nullptr || capacity == 0) return 0;
  const QByteArray bytes = text.toUtf8();
  // One byte is held back for the NUL: "hello" with a capacity of 4 copies "hel" and returns 3.
  const std::size_t length = std::min(static_cast<std::size_t>(bytes.size()), capacity - 1);
  std::memcpy(out, bytes.constData(), length);
  out[length] = '\0';
  return static_cast<LRESULT>(length);
}

LRESULT Utf8Length(const QString& text) { return static_cast<LRESULT>(text.toUtf8().size()); }

QString TextOf(const HWND__* window) {
  const WindowClass& windowClass = ClassOf(*window);
  return windowClass.text != nullptr ? windowClass.text(*window) : QString();
}

bool TextMessage(HWND__* window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_SETTEXT) {
    const WindowClass& windowClass = ClassOf(*window);
    if (windowClass.setText != nullptr) windowClass.setText(*window, FromUtf8(TextArgument(lParam)));
    result = TRUE;
  } else if (message == WM_GETTEXT) {
    result = CopyOut(TextOf(window), lParam, static_cast<std::size_t>(wParam));
  } else if (message == WM_GETTEXTLENGTH) {
    result = Utf8Length(TextOf(window));
  } else {
    return false;
  }
  return true;
}

LRESULT ControlProc(HWND__* window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window == nullptr || window->widget == nullptr) return 0;
  // Lives until the return, so it spans both the text path and the class's own procedure.
  const ProgramChange change(window, message);
  LRESULT result = 0;
  if (TextMessage(window, message, wParam, lParam, result)) return result;
  const WindowClass& windowClass = ClassOf(*window);
  return windowClass.proc != nullptr ? windowClass.proc(window, message, wParam, lParam) : 0;
}

}  // namespace platform
