// CWnd: a window reached through its handle and driven with window messages.
#pragma once

#include "platform/MessageMap.h"
#include "platform/WinTypes.h"

#define afx_msg

class CDataExchange;
class CMenu;
class CString;

class CWnd : public CCmdTarget {
 public:
  CWnd() = default;
  ~CWnd() override;

  HWND m_hWnd = nullptr;

  HWND GetSafeHwnd() const { return m_hWnd; }
  static CWnd* FromHandle(HWND hwnd);

  // The one primitive: everything else that reads or changes a window goes through it.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  // Delivered from the event loop later, if the window still exists then.
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

  CWnd* GetDlgItem(int id) const;
  int GetDlgCtrlID() const;
  CWnd* GetParent() const;

  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL ShowWindow(int cmdShow);
  BOOL IsIconic() const;

  void SetWindowText(LPCTSTR text);
  int GetWindowText(CString& text) const;
  int GetWindowTextLength() const;

  static CWnd* GetFocus();
  CWnd* SetFocus();

  CMenu* GetSystemMenu(BOOL revert);
  HICON SetIcon(HICON icon, BOOL bigIcon);
  HICON GetIcon(BOOL bigIcon) const;

  // Client area in pixels, origin at its top left corner.
  void GetClientRect(LPRECT rect) const;
  // Outer rectangle in screen pixels.
  void GetWindowRect(LPRECT rect) const;

  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  virtual BOOL DestroyWindow();

  // Default processing of the message this window is handling right now.
  LRESULT Default();

  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual BOOL PreTranslateMessage(MSG* msg);
  virtual void DoDataExchange(CDataExchange* dx);

  // Where SendMessage delivers a message for a window that has a C++ object of its own:
  // WM_COMMAND through OnCommand, WM_NOTIFY through OnNotify, the rest through the message map,
  // and whatever is left to DefWindowProc.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

 protected:
  afx_msg void OnPaint();
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
  afx_msg HCURSOR OnQueryDragIcon();

  DECLARE_MESSAGE_MAP()
};

// Handle of the control (or window) that has the keyboard focus, null if none of ours has it.
HWND GetFocus();
BOOL IsWindow(HWND hwnd);
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Negative (high bit set) while VK_SHIFT, VK_CONTROL or VK_MENU was down when the key being handled was pressed.
SHORT GetKeyState(int virtualKey);
