// The program's entry point: --help and --version, or InitInstance and then a message loop if it asks for one.
#include <cstdio>
#include <optional>

#include "platform/WinApp.h"
#include "platform/port/ProgramIdentity.h"
#include "platform/port/WindowSystem.h"

int main(int argc, char** argv) {
  if (const std::optional<int> answered = platform::AnswerInformationOptions(argc, argv)) return *answered;
  return platform::RunWithApplication(argc, argv, [] {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
      std::fputs("no application object\n", stderr);
      return 1;
    }
    if (app->InitInstance()) return app->Run();
    // Nothing left to run: a main window that is still there goes, and the program ends.
    if (app->m_pMainWnd != nullptr) app->m_pMainWnd->DestroyWindow();
    return app->ExitInstance();
  });
}
