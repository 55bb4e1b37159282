// The application object, message boxes and the help command.
#include "platform/WinApp.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/rc/EmbeddedResources.h"
#include "platform/qt/Application.h"
#include "platform/qt/HelpWindow.h"
#include "platform/qt/Hooks.h"
#include "platform/qt/Icons.h"
#include "platform/qt/Window.h"

namespace {

CWinApp* g_app = nullptr;

QMessageBox::Icon IconOf(UINT type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONASTERISK:
      return QMessageBox::Information;
    default:
      // The class library shows the exclamation mark when the caller names no icon.
      return QMessageBox::Warning;
  }
}

QMessageBox::StandardButtons ButtonsOf(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_ABORTRETRYIGNORE:
      return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MB_YESNOCANCEL:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
      return QMessageBox::Yes | QMessageBox::No;
    case MB_RETRYCANCEL:
      return QMessageBox::Retry | QMessageBox::Cancel;
    default:
      return QMessageBox::Ok;
  }
}

int CommandOf(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Cancel:
      return IDCANCEL;
    case QMessageBox::Abort:
      return IDABORT;
    case QMessageBox::Retry:
      return IDRETRY;
    case QMessageBox::Ignore:
      return IDIGNORE;
    case QMessageBox::Yes:
      return IDYES;
    case QMessageBox::No:
      return IDNO;
    default:
      return IDOK;
  }
}

}  // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR appName)
    : m_strAppName(appName != nullptr ? std::string(appName) : platform::ExecutableName()) {
  m_pszAppName = m_strAppName.c_str();
  g_app = this;
}

CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

int CWinApp::Run() {
  if (m_pMainWnd == nullptr || !IsWindow(m_pMainWnd->GetSafeHwnd())) return ExitInstance();
  platform::RunMessageLoop();
  return ExitInstance();
}

void CWinApp::SetRegistryKey(LPCTSTR key) {
  m_strRegistryKey = key != nullptr ? key : "";
  m_pszRegistryKey = m_strRegistryKey.c_str();
}

HICON CWinApp::LoadIcon(UINT id) const { return platform::LoadIconResource(id); }

void CWinApp::OnHelp() {
  const auto& userFiles = platform::Resources().userFiles;
  const auto help = userFiles.find("HELP");
  std::optional<std::string_view> text;
  if (help != userFiles.end() && !help->second.empty()) text = platform::EmbeddedFile(help->second.begin()->second);
  if (!text) {
    AfxMessageBox("No help is available.");
    return;
  }
  const QString name = QString::fromUtf8(m_pszAppName != nullptr ? m_pszAppName : "");
  platform::ShowHelpWindow(QStringLiteral("%1 Help").arg(name),
                           QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())));
}

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app != nullptr ? g_app->m_pMainWnd : nullptr; }

int AfxMessageBox(LPCTSTR text, UINT type, UINT) {
  const std::string message = text != nullptr ? text : "";
  const std::string caption = g_app != nullptr && g_app->m_pszAppName != nullptr ? g_app->m_pszAppName
                                                                                : platform::ExecutableName();
  if (const auto& hook = platform::CurrentMessageBoxHook()) return hook(message, caption, type);

  QWidget* parent = QApplication::activeWindow();
  if (parent == nullptr && AfxGetMainWnd() != nullptr) {
    if (HWND__* main = platform::Live(AfxGetMainWnd()->GetSafeHwnd())) parent = main->widget.data();
  }
  QMessageBox box(IconOf(type), QString::fromStdString(caption), QString::fromStdString(message), ButtonsOf(type),
                  parent);
  box.setTextFormat(Qt::PlainText);
  if (parent != nullptr) box.setWindowModality(Qt::WindowModal);
  box.exec();
  return CommandOf(box.standardButton(box.clickedButton()));
}

BOOL AfxEnableControlContainer() { return TRUE; }

void InitCommonControls() {}
