// The program's entry point: the application object's InitInstance, then its message loop if it asks for one.
#include <cstdio>

#include "platform/WinApp.h"
#include "platform/internal/Application.h"

int main(int argc, char** argv) {
  const auto application = platform::CreateApplication(argc, argv);
  CWinApp* app = AfxGetApp();
  if (app == nullptr) {
    std::fputs("no application object\n", stderr);
    return 1;
  }
  int code = 0;
  if (!app->InitInstance()) {
    // Nothing left to run: a main window that is still there goes, and the program ends.
    if (app->m_pMainWnd != nullptr) app->m_pMainWnd->DestroyWindow();
    code = app->ExitInstance();
  } else {
    code = app->Run();
  }
  platform::ShutDownApplication();
  return code;
}
