// CWinApp: the one application object, and the application-wide functions of the class library.
#pragma once

#include <string>

#include "platform/MessageMap.h"
#include "platform/Wnd.h"

class CWinApp : public CCmdTarget {
 public:
  // Registers itself as the program's application object. Without a name, the name is the
  // executable's file name without its extension.
  explicit CWinApp(LPCTSTR appName = nullptr);
  ~CWinApp() override;

  virtual BOOL InitInstance();
  virtual int ExitInstance();
  // The message loop, run only when InitInstance returns TRUE; it ends when the main window is destroyed.
  virtual int Run();

  // Records the key only: nothing is ever read from it or written under it.
  void SetRegistryKey(LPCTSTR key);
  // The icon resource of that number, or null if there is none.
  HICON LoadIcon(UINT id) const;

  // Shows the program's help text (the first HELP resource) in a read-only help window.
  afx_msg void OnHelp();

  CWnd* m_pMainWnd = nullptr;
  LPCTSTR m_pszAppName = nullptr;
  LPCTSTR m_pszRegistryKey = nullptr;

  DECLARE_MESSAGE_MAP()

 private:
  std::string m_strAppName;
  std::string m_strRegistryKey;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// Modal message box captioned with the application name; no icon given means the warning icon.
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
BOOL AfxEnableControlContainer();
// The common controls (the trackbar among them) are always there; kept for the start-up sequence.
void InitCommonControls();
