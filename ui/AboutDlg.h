// The About box: icon, version line, notice line and its OK button.
#pragma once

#include "platform/Framework.h"

class CAboutDlg : public CDialog {
 public:
  CAboutDlg();

 protected:
  DECLARE_MESSAGE_MAP()
};
