// Painting with a QPainter on the dialog during its paint event; icon sizes.
#include "platform/Gdi.h"

#include "platform/Wnd.h"
#include "platform/qt/Icons.h"
#include "platform/qt/Paint.h"
#include "platform/qt/Window.h"

namespace {

constexpr int kIconSize = 32;
constexpr int kSmallIconSize = 16;

}  // namespace

BOOL CDC::DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd != nullptr ? wnd->GetSafeHwnd() : nullptr) {
  auto* dc = new HDC__;
  HWND__* window = platform::Live(m_hWnd);
  // Painting is only possible inside the window's own paint event.
  if (window != nullptr && window->painting && window->widget != nullptr) {
    dc->widget = window->widget;
    dc->painter = std::make_unique<QPainter>(window->widget.data());
  }
  m_hDC = dc;
}

CPaintDC::~CPaintDC() {
  delete m_hDC;
  m_hDC = nullptr;
}

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
  if (dc == nullptr || !dc->painter || icon == nullptr) return FALSE;
  dc->painter->drawPixmap(x, y, icon->icon.pixmap(kIconSize, kIconSize));
  return TRUE;
}

int GetSystemMetrics(int index) {
  if (index == SM_CXICON || index == SM_CYICON) return kIconSize;
  if (index == SM_CXSMICON || index == SM_CYSMICON) return kSmallIconSize;
  return 0;
}

namespace platform {

void EraseBackground(HDC dc) {
  if (dc == nullptr || !dc->painter || dc->widget == nullptr) return;
  dc->painter->fillRect(dc->widget->rect(), dc->widget->palette().color(QPalette::Window));
}

}  // namespace platform
