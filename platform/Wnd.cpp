// CWnd and the window functions: every change and every read of a window goes through SendMessage.
#include "platform/Wnd.h"

#include <QApplication>
#include <cstring>
#include <string>

#include "platform/CString.h"
#include "platform/DataExchange.h"
#include "platform/WinApp.h"
#include "platform/qt/Application.h"
#include "platform/qt/DialogBuilder.h"
#include "platform/qt/SystemMenu.h"
#include "platform/qt/Window.h"

using platform::Live;

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::~CWnd() {
  // The application never keeps a main window that no longer exists, created or not.
  if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
  HWND__* window = Live(m_hWnd);
  if (window == nullptr) return;
  if (window->bound == this) window->bound = nullptr;
  // A dialog object that goes takes its window with it.
  if (window->object == this) platform::DestroyDialog(window);
  m_hWnd = nullptr;
}

CWnd* CWnd::FromHandle(HWND hwnd) { return platform::ObjectOf(Live(hwnd)); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  HWND__* window = Live(m_hWnd);
  if (window == nullptr || window->widget == nullptr) return FALSE;
  platform::PostToWindow(window->widget.data(),
                         [message, wParam, lParam](HWND__* target) { ::SendMessage(target, message, wParam, lParam); });
  return TRUE;
}

CWnd* CWnd::GetDlgItem(int id) const {
  HWND__* window = Live(m_hWnd);
  if (window == nullptr) return nullptr;
  for (const auto& child : window->children) {
    if (child->id == id) return platform::ObjectOf(child.get());
  }
  return nullptr;
}

int CWnd::GetDlgCtrlID() const {
  HWND__* window = Live(m_hWnd);
  return window != nullptr ? window->id : 0;
}

CWnd* CWnd::GetParent() const {
  HWND__* window = Live(m_hWnd);
  return window != nullptr ? platform::ObjectOf(Live(window->parent)) : nullptr;
}

BOOL CWnd::EnableWindow(BOOL enable) {
  HWND__* window = Live(m_hWnd);
  if (window == nullptr || window->widget == nullptr) return FALSE;
  const bool wasDisabled = window->widget->testAttribute(Qt::WA_ForceDisabled);
  window->widget->setEnabled(enable != FALSE);
  return wasDisabled ? TRUE : FALSE;
}

BOOL CWnd::IsWindowEnabled() const {
  HWND__* window = Live(m_hWnd);
  if (window == nullptr || window->widget == nullptr) return FALSE;
  return !window->widget->testAttribute(Qt::WA_ForceDisabled) && window->disabledByModal == 0 ? TRUE : FALSE;
}

BOOL CWnd::ShowWindow(int cmdShow) {
  HWND__* window = Live(m_hWnd);
  if (window == nullptr || window->widget == nullptr) return FALSE;
  QWidget* widget = window->widget.data();
  const BOOL wasVisible = widget->isVisible() ? TRUE : FALSE;
  const bool topLevel = window->kind == platform::WindowKind::Dialog;
  if (cmdShow == SW_HIDE) {
    widget->hide();
  } else if (topLevel && (cmdShow == SW_MINIMIZE || cmdShow == SW_SHOWMINIMIZED)) {
    widget->showMinimized();
  } else if (topLevel && cmdShow == SW_SHOWMAXIMIZED) {
    widget->showMaximized();
  } else if (topLevel && (cmdShow == SW_RESTORE || cmdShow == SW_SHOWNORMAL)) {
    widget->showNormal();
  } else {
    widget->show();
  }
  return wasVisible;
}

BOOL CWnd::IsWindowVisible() const {
  HWND__* window = Live(m_hWnd);
  return window != nullptr && window->widget != nullptr && window->widget->isVisible() ? TRUE : FALSE;
}

BOOL CWnd::IsIconic() const {
  HWND__* window = Live(m_hWnd);
  return window != nullptr && window->widget != nullptr && window->widget->isMinimized() ? TRUE : FALSE;
}

void CWnd::SetWindowText(LPCTSTR text) { SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }

int CWnd::GetWindowText(CString& text) const {
  const auto length = static_cast<std::size_t>(GetWindowTextLength());
  std::string buffer(length + 1, '\0');
  SendMessage(WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(buffer.data()));
  buffer.resize(std::strlen(buffer.c_str()));
  text = CString(buffer);
  return static_cast<int>(buffer.size());
}

int CWnd::GetWindowTextLength() const { return static_cast<int>(SendMessage(WM_GETTEXTLENGTH)); }

CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }

CWnd* CWnd::SetFocus() {
  CWnd* previous = GetFocus();
  if (HWND__* window = Live(m_hWnd); window != nullptr && window->widget != nullptr) {
    window->widget->setFocus(Qt::OtherFocusReason);
  }
  return previous;
}

CMenu* CWnd::GetSystemMenu(BOOL revert) { return platform::SystemMenuOf(Live(m_hWnd), revert != FALSE); }

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
  return reinterpret_cast<HICON>(SendMessage(WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

HICON CWnd::GetIcon(BOOL bigIcon) const {
  HWND__* window = Live(m_hWnd);
  if (window == nullptr) return nullptr;
  return bigIcon ? window->bigIcon : window->smallIcon;
}

void CWnd::GetClientRect(LPRECT rect) const {
  if (rect == nullptr) return;
  *rect = RECT{};
  HWND__* window = Live(m_hWnd);
  if (window == nullptr || window->widget == nullptr) return;
  rect->right = window->widget->width();
  rect->bottom = window->widget->height();
}

void CWnd::GetWindowRect(LPRECT rect) const {
  if (rect == nullptr) return;
  *rect = RECT{};
  HWND__* window = Live(m_hWnd);
  if (window == nullptr || window->widget == nullptr) return;
  const QWidget* widget = window->widget.data();
  const QRect frame = widget->isWindow() ? widget->frameGeometry()
                                         : QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
  *rect = RECT{frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

void CWnd::Invalidate(BOOL) {
  if (HWND__* window = Live(m_hWnd); window != nullptr && window->widget != nullptr) window->widget->update();
}

void CWnd::UpdateWindow() {
  if (HWND__* window = Live(m_hWnd); window != nullptr && window->widget != nullptr) window->widget->repaint();
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange exchange(this, saveAndValidate);
  DoDataExchange(&exchange);
  return TRUE;
}

BOOL CWnd::DestroyWindow() {
  HWND__* window = Live(m_hWnd);
  if (window == nullptr || window->kind != platform::WindowKind::Dialog) return FALSE;
  platform::DestroyDialog(window);
  return TRUE;
}

LRESULT CWnd::Default() {
  HWND__* window = Live(m_hWnd);
  if (window == nullptr || window->handling.empty()) return 0;
  const platform::HandledMessage current = window->handling.back();
  return DefWindowProc(current.message, current.wParam, current.lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const platform::MessageArgs args{WM_COMMAND, wParam, lParam, nullptr};
  return platform::DispatchToMap(*this, WM_COMMAND, HIWORD(wParam), LOWORD(wParam), args) ? TRUE : FALSE;
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header == nullptr) return FALSE;
  LRESULT ignored = 0;
  const platform::MessageArgs args{WM_NOTIFY, wParam, lParam, result != nullptr ? result : &ignored};
  return platform::DispatchToMap(*this, WM_NOTIFY, header->code, platform::CommandId(static_cast<long long>(header->idFrom)),
                                 args)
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
      HWND__* window = Live(m_hWnd);
      CWinApp* app = AfxGetApp();
      if (window != nullptr && window->kind == platform::WindowKind::Dialog && app != nullptr) {
        const platform::MessageArgs args{WM_COMMAND, wParam, lParam, nullptr};
        platform::DispatchToMap(*app, WM_COMMAND, HIWORD(wParam), LOWORD(wParam), args);
      }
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
      if (platform::DispatchToMap(*this, message, 0, 0, args, &result)) return result;
      break;
    }
  }
  return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  HWND__* window = Live(m_hWnd);
  if (window == nullptr) return 0;
  return window->kind == platform::WindowKind::Dialog ? platform::DialogProc(window, message, wParam, lParam)
                                                       : platform::ControlProc(window, message, wParam, lParam);
}

void CWnd::OnPaint() { DefWindowProc(WM_PAINT, 0, 0); }

void CWnd::OnSysCommand(UINT nID, LPARAM lParam) { DefWindowProc(WM_SYSCOMMAND, nID, lParam); }

void CWnd::OnHScroll(UINT, UINT, CWnd*) { Default(); }

HCURSOR CWnd::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(DefWindowProc(WM_QUERYDRAGICON, 0, 0)); }

HWND GetFocus() {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr && QApplication::activeWindow() != nullptr) focus = QApplication::activeWindow()->focusWidget();
  return platform::WindowOfWidget(focus);
}

BOOL IsWindow(HWND hwnd) { return Live(hwnd) != nullptr ? TRUE : FALSE; }

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND__* window = Live(hwnd);
  CWnd* object = platform::ObjectOf(window);
  if (object == nullptr) return 0;
  platform::EnterDispatch();
  window->handling.push_back({message, wParam, lParam});
  const LRESULT result = object->WindowProc(message, wParam, lParam);
  if (Live(window) != nullptr) window->handling.pop_back();
  platform::LeaveDispatch();
  return result;
}

SHORT GetKeyState(int virtualKey) {
  const Qt::KeyboardModifiers modifiers = platform::CurrentKeyModifiers();
  bool down = false;
  if (virtualKey == VK_SHIFT) down = modifiers.testFlag(Qt::ShiftModifier);
  if (virtualKey == VK_CONTROL) down = modifiers.testFlag(Qt::ControlModifier);
  if (virtualKey == VK_MENU) down = modifiers.testFlag(Qt::AltModifier);
  return down ? static_cast<SHORT>(0x8000) : static_cast<SHORT>(0);
}
