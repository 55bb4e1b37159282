// The one application object and its start-up: the main dialog runs modally, then the program ends.
#include "app/VelmoraApp.h"

#include "ui/VelmoraDlg.h"

BEGIN_MESSAGE_MAP(CVelmoraApp, CWinApp)
  ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

// No name of its own: the class library takes it from the executable, "Velmora".
CVelmoraApp::CVelmoraApp() = default;

CVelmoraApp theApp;

BOOL CVelmoraApp::InitInstance() {
  InitCommonControls();
  CWinApp::InitInstance();
  AfxEnableControlContainer();
  // Recorded only: nothing is ever read from or written under this key.
  SetRegistryKey("로컬 응용 프로그램 마법사에서 생성한 응용 프로그램");

  CVelmoraDlg dlg;
  m_pMainWnd = &dlg;
  dlg.DoModal();

  // The dialog has ended: return FALSE so that no message loop of the application's own runs.
  return FALSE;
}
