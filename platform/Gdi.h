// Painting: device contexts, icons drawn into them, and the system metrics of icons.
#pragma once

#include "platform/WinTypes.h"

class CWnd;

class CDC {
 public:
  CDC() = default;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  virtual ~CDC() = default;

  HDC m_hDC = nullptr;

  HDC GetSafeHdc() const { return m_hDC; }
  // Draws the icon at its standard size (SM_CXICON x SM_CYICON) with its top left corner at (x, y).
  BOOL DrawIcon(int x, int y, HICON icon);
};

// Painting inside a WM_PAINT handler: begins on construction, ends on destruction.
// Outside a paint of its window it has no device (m_hDC null) and draws nothing.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* wnd);
  ~CPaintDC() override;

 private:
  HWND m_hWnd = nullptr;
};

BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
// SM_CXICON / SM_CYICON: 32; SM_CXSMICON / SM_CYSMICON: 16; 0 for anything else.
int GetSystemMetrics(int index);
