// DDX_Control: a member becomes the object of one of the dialog's controls.
#include "platform/DataExchange.h"

#include "platform/Wnd.h"
#include "platform/port/WindowSystem.h"

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (dx == nullptr || dx->m_pDlgWnd == nullptr) return;
  platform::BindControl(dx->m_pDlgWnd->GetSafeHwnd(), id, control);
}
