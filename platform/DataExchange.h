// Dialog data exchange: binding control members to the dialog's controls.
#pragma once

#include "platform/WinTypes.h"

class CWnd;

class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
};

// Binds `control` to the dialog's control of that number, once; later calls change nothing.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
