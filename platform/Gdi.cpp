// Device contexts: the paint device of a window during its paint event, icons drawn into it, icon sizes.
#include "platform/Gdi.h"

#include "platform/Wnd.h"
#include "platform/port/WindowSystem.h"

namespace {

constexpr int kIconSize = 32;
constexpr int kSmallIconSize = 16;

}  // namespace

BOOL CDC::DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd != nullptr ? wnd->GetSafeHwnd() : nullptr) {
  m_hDC = platform::BeginPaintDevice(m_hWnd);
}

CPaintDC::~CPaintDC() {
  platform::EndPaintDevice(m_hDC);
  m_hDC = nullptr;
}

int GetSystemMetrics(int index) {
  if (index == SM_CXICON || index == SM_CYICON) return kIconSize;
  if (index == SM_CXSMICON || index == SM_CYSMICON) return kSmallIconSize;
  return 0;
}
