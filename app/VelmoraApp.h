// The application object: starts the class library's services and runs the main dialog.
#pragma once

#include "platform/Framework.h"

class CVelmoraApp : public CWinApp {
 public:
  CVelmoraApp();

  BOOL InitInstance() override;

  DECLARE_MESSAGE_MAP()
};

extern CVelmoraApp theApp;
