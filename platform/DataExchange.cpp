// DDX_Control: a member becomes the object of one of the dialog's controls.
#include "platform/DataExchange.h"

#include "platform/Wnd.h"
#include "platform/qt/Window.h"

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  // Bound once; the later exchanges of UpdateData change nothing.
  if (dx == nullptr || dx->m_pDlgWnd == nullptr || platform::Live(control.m_hWnd) != nullptr) return;
  HWND__* dialog = platform::Live(dx->m_pDlgWnd->GetSafeHwnd());
  if (dialog == nullptr) return;
  for (const auto& child : dialog->children) {
    if (child->id != id) continue;
    if (child->bound != nullptr && child->bound != &control) child->bound->m_hWnd = nullptr;
    child->bound = &control;
    control.m_hWnd = child.get();
    return;
  }
}
