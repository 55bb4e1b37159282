// Painting on Qt: a QPainter on the window during its paint event, icons drawn with it, the icon's background.
#include "platform/qt/Paint.h"

#include "platform/Gdi.h"
#include "platform/port/WindowSystem.h"
#include "platform/qt/Icons.h"
#include "platform/qt/Window.h"

namespace platform {

HDC BeginPaintDevice(HWND hwnd) {
  auto* dc = new HDC__;
  HWND__* window = Live(hwnd);
  // Painting is only possible inside the window's own paint event.
  if (window != nullptr && window->IsDialog() && window->Dialog().painting && window->widget != nullptr) {
    dc->widget = window->widget;
    dc->painter = std::make_unique<QPainter>(window->widget.data());
  }
  return dc;
}

void EndPaintDevice(HDC dc) { delete dc; }

void EraseBackground(HDC dc) {
  if (dc == nullptr || !dc->painter || dc->widget == nullptr) return;
  dc->painter->fillRect(dc->widget->rect(), dc->widget->palette().color(QPalette::Window));
}

}  // namespace platform

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
  if (dc == nullptr || !dc->painter || icon == nullptr) return FALSE;
  const int size = GetSystemMetrics(SM_CXICON);
  dc->painter->drawPixmap(x, y, platform::WholeIcon(*icon).pixmap(size, size));
  return TRUE;
}
