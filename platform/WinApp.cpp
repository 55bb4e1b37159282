// The application object, message boxes and the help command.
#include "platform/WinApp.h"

#include <optional>
#include <string_view>

#include "platform/port/Translation.h"
#include "platform/port/TestHooks.h"
#include "platform/port/WindowSystem.h"
#include "platform/rc/EmbeddedResources.h"

namespace {

// Not owned. The null is set before any constructor runs, so an application object at namespace
// scope can register itself here.
CWinApp* g_app = nullptr;

}  // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR appName)
    : m_strAppName(appName != nullptr ? std::string(appName) : platform::GetExecutableName()) {
  // Borrows the buffer of m_strAppName, so that string must not change while this pointer is in
  // use.
  m_pszAppName = m_strAppName.c_str();
  g_app = this;
}

CWinApp::~CWinApp() {
  // An application object constructed later has replaced this one in g_app and must stay
  // registered.
  if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

int CWinApp::Run() {
  // Without a live main window, nothing would be left whose destruction ends the loop.
  if (m_pMainWnd == nullptr || !IsWindow(m_pMainWnd->GetSafeHwnd())) return ExitInstance();
  platform::RunMessageLoop();
  return ExitInstance();
}

void CWinApp::SetRegistryKey(LPCTSTR key) {
  m_strRegistryKey = key != nullptr ? key : "";
  // Taken again after the assignment, which may have moved the string's buffer.
  m_pszRegistryKey = m_strRegistryKey.c_str();
}

HICON CWinApp::LoadIcon(UINT id) const { return platform::LoadIconResource(id); }

void CWinApp::OnHelp() {
  const auto& userFiles = platform::Resources().userFiles;
  const auto help = userFiles.find("HELP");
  std::optional<std::string_view> text;
  // The emptiness test comes first because begin() of an empty container must not be dereferenced.
  if (help != userFiles.end() && !help->second.empty()) text = platform::EmbeddedFile(help->second.begin()->second);
  if (!text) {
    AfxMessageBox("No help is available.");
    return;
  }
  platform::ShowHelp(m_pszAppName != nullptr ? m_pszAppName : "", *text);
}

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app != nullptr ? g_app->m_pMainWnd : nullptr; }

int AfxMessageBox(LPCTSTR text, UINT type, UINT) {
  const std::string message = platform::TranslatedText(text != nullptr ? text : "");
  const std::string caption =
      g_app != nullptr && g_app->m_pszAppName != nullptr ? g_app->m_pszAppName : platform::GetExecutableName();
  // A set hook gets the translated text and its answer is returned, with no box shown.
  if (const auto& hook = platform::GetMessageBoxHook()) return hook(message, caption, type);

  return platform::ShowMessageBox(message, caption, type);
}

BOOL AfxEnableControlContainer() { return TRUE; }

void InitCommonControls() {}
