// A program of the tests' own on the layer's entry point: it prints what happens, in order, on standard output.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/Framework.h"

namespace {

std::string g_mode;

// A modeless main window that goes as soon as its Cancel command arrives.
class CMainWindow : public CDialog {
 public:
  void OnCancel() override {
    std::printf("destroy ");
    DestroyWindow();
  }
};

class CEntryApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    char number[16];
    std::snprintf(number, sizeof number, "%.1f", 1.5);
    std::printf("init name=%s number=%s ", m_pszAppName, number);
    if (g_mode == "loop") {
      m_dialogTemplate.cx = 100;
      m_dialogTemplate.cy = 40;
      m_dialogTemplate.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
      m_dialogTemplate.caption = "Entry";
      m_window.CreateIndirect(m_dialogTemplate);
      m_pMainWnd = &m_window;
      // Arrives from the message loop, once Run has started it.
      m_window.PostMessage(WM_COMMAND, IDCANCEL, 0);
      return TRUE;
    }
    return FALSE;
  }

  int ExitInstance() override {
    std::printf("exit main=%s\n", m_pMainWnd == nullptr ? "none" : "left");
    return 7;
  }

 private:
  platform::DialogTemplate m_dialogTemplate;
  CMainWindow m_window;
};

// Reads the mode before the application object exists: "once" (InitInstance answers FALSE) or "loop".
struct ModeReader {
  ModeReader() {
    const char* mode = std::getenv("VELMORA_ENTRY_MODE");
    g_mode = mode != nullptr ? mode : "once";
  }
} g_modeReader;

CEntryApp theApp;

}  // namespace
