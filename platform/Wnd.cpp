// CWnd and the window functions: each method reads or changes its window through one call on the handle.
#include "platform/Wnd.h"

#include <cstring>
#include <string>

#include "platform/CString.h"
#include "platform/DataExchange.h"
#include "platform/WinApp.h"
#include "platform/port/WindowSystem.h"

// Carries calls on a window object out to its handle, and messages for that handle back into
// virtual methods and message-map handlers. Incoming messages enter at WindowProc, which offers
// them to OnCommand, OnNotify or the map; what stays unclaimed mostly ends in DefWindowProc. The
// base handlers near the end lead to that same default, so a derived handler can call them to keep
// the standard behaviour. The object's own link to its window is m_hWnd, which the destructor
// gives up.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::~CWnd() {
  // The application never keeps a main window that no longer exists, created or not.
  if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
  // Needs the handle, so it comes before the reset below. The derived part is already destroyed
  // here: a virtual call that reaches this object now runs CWnd's version.
  platform::DetachWindowObject(m_hWnd, this);
  m_hWnd = nullptr;
}

CWnd* CWnd::FromHandle(HWND hwnd) { return platform::GetWindowObject(hwnd); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  // The leading :: is required, because the member of the same name hides the free function.
  return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return platform::PostWindowMessage(m_hWnd, message, wParam, lParam) ? TRUE : FALSE;
}

CWnd* CWnd::GetDlgItem(int id) const { return platform::GetChildWindowObject(m_hWnd, id); }

int CWnd::GetDlgCtrlID() const { return platform::GetWindowId(m_hWnd); }

CWnd* CWnd::GetParent() const { return platform::GetParentWindowObject(m_hWnd); }

// The result is the earlier state, not success: TRUE if the window was disabled before. ShowWindow
// likewise tells whether it was visible before.
BOOL CWnd::EnableWindow(BOOL enable) { return platform::EnableWindow(m_hWnd, enable != FALSE) ? TRUE : FALSE; }

BOOL CWnd::IsWindowEnabled() const { return platform::IsWindowEnabled(m_hWnd) ? TRUE : FALSE; }

BOOL CWnd::ShowWindow(int cmdShow) { return platform::ShowWindow(m_hWnd, cmdShow) ? TRUE : FALSE; }

BOOL CWnd::IsIconic() const { return platform::IsWindowMinimized(m_hWnd) ? TRUE : FALSE; }

void CWnd::SetWindowText(LPCTSTR text) { SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }

int CWnd::GetWindowText(CString& text) const {
  const auto length = static_cast<std::size_t>(GetWindowTextLength());
  // One byte more than the text, for the terminator: for "Setup" the length is 5, the buffer and
  // wParam are 6.
  std::string buffer(length + 1, '\0');
  SendMessage(WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(buffer.data()));
  // Cuts at the first null, so a reply shorter than announced leaves no padding in the text; no
  // reply at all gives an empty string.
  buffer.resize(std::strlen(buffer.c_str()));
  text = CString(buffer);
  return static_cast<int>(buffer.size());
}

int CWnd::GetWindowTextLength() const { return static_cast<int>(SendMessage(WM_GETTEXTLENGTH)); }

CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }

CWnd* CWnd::SetFocus() {
  // Read before the focus moves, otherwise the window would report itself as the previous one.
  CWnd* previous = GetFocus();
  platform::SetFocusWindow(m_hWnd);
  return previous;
}

CMenu* CWnd::GetSystemMenu(BOOL revert) { return platform::GetSystemMenu(m_hWnd, revert != FALSE); }

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
  return reinterpret_cast<HICON>(
      SendMessage(WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

HICON CWnd::GetIcon(BOOL bigIcon) const { return platform::GetWindowIcon(m_hWnd, bigIcon != FALSE); }

void CWnd::GetClientRect(LPRECT rect) const {
  if (rect != nullptr) *rect = platform::GetClientRect(m_hWnd);
}

void CWnd::GetWindowRect(LPRECT rect) const {
  if (rect != nullptr) *rect = platform::GetWindowRect(m_hWnd);
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  // The direction travels inside the exchange object; the override of DoDataExchange in the
  // derived class does the transfer.
  CDataExchange exchange(this, saveAndValidate);
  DoDataExchange(&exchange);
  return TRUE;
}

BOOL CWnd::DestroyWindow() { return platform::DestroyDialogWindow(m_hWnd) ? TRUE : FALSE; }

LRESULT CWnd::Default() {
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  // Fetches the original parameters again, so a handler that received them unpacked needn't
  // rebuild them. Outside message handling there is nothing to process and the answer is 0.
  if (!platform::GetCurrentMessage(m_hWnd, message, wParam, lParam)) return 0;
  return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const platform::MessageArgs args{WM_COMMAND, wParam, lParam, nullptr};
  // The high word is the notification code, the low word the control or command number: 0x00010064
  // gives code 1 and number 100.
  return platform::DispatchToMap(*this, WM_COMMAND, HIWORD(wParam), LOWORD(wParam), args) ? TRUE : FALSE;
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header == nullptr) return FALSE;
  // Gives handlers a place to write their result even when the caller passes null.
  LRESULT ignored = 0;
  const platform::MessageArgs args{WM_NOTIFY, wParam, lParam, result != nullptr ? result : &ignored};
  return platform::DispatchToMap(*this, WM_NOTIFY, header->code,
                                 platform::CommandId(static_cast<long long>(header->idFrom)), args)
             ? TRUE
             : FALSE;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

void CWnd::DoDataExchange(CDataExchange*) {}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: {
      if (OnCommand(wParam, lParam)) return 0;
      // A command that no window handles is offered to the application's message map.
      CWinApp* app = AfxGetApp();
      // Only a dialog passes its unclaimed commands on; for another window they end here.
      if (platform::IsDialogWindow(m_hWnd) && app != nullptr) {
        const platform::MessageArgs args{WM_COMMAND, wParam, lParam, nullptr};
        platform::DispatchToMap(*app, WM_COMMAND, HIWORD(wParam), LOWORD(wParam), args);
      }
      // Handled or not, WM_COMMAND stops here and never reaches DefWindowProc.
      return 0;
    }
    case WM_NOTIFY: {
      LRESULT result = 0;
      if (OnNotify(wParam, lParam, &result)) return result;
      break;
    }
    default: {
      LRESULT result = 0;
      const platform::MessageArgs args{message, wParam, lParam, &result};
      // Ordinary messages are matched by number alone, so code and id are 0. The result counts
      // only if an entry claims the message.
      if (platform::DispatchToMap(*this, message, 0, 0, args, &result)) return result;
      break;
    }
  }
  return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return platform::DefaultWindowProc(m_hWnd, message, wParam, lParam);
}

void CWnd::OnPaint() { DefWindowProc(WM_PAINT, 0, 0); }

// Calls the default directly; sending the message again would lead back to the handler.
void CWnd::OnSysCommand(UINT nID, LPARAM lParam) { DefWindowProc(WM_SYSCOMMAND, nID, lParam); }

// The parameters arrive unpacked, so Default takes the message from the window system instead.
void CWnd::OnHScroll(UINT, UINT, CWnd*) { Default(); }

HCURSOR CWnd::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(DefWindowProc(WM_QUERYDRAGICON, 0, 0)); }

HWND GetFocus() { return platform::GetFocusWindow(); }

BOOL IsWindow(HWND hwnd) { return platform::IsLiveWindow(hwnd) ? TRUE : FALSE; }

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return platform::SendWindowMessage(hwnd, message, wParam, lParam);
}

SHORT GetKeyState(int virtualKey) {
  // As a SHORT, 0x8000 is -32768, so both a test for a negative value and a mask with 0x8000 work.
  // The low toggle bit is never set.
  return platform::IsKeyDown(virtualKey) ? static_cast<SHORT>(0x8000) : static_cast<SHORT>(0);
}
