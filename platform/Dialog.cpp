// CDialog: building from the template, the modal loop, ending, and the standard dialog keys.
#include "platform/Dialog.h"

#include "platform/WinApp.h"
#include "platform/port/DialogKeys.h"
#include "platform/port/WindowSystem.h"
#include "platform/rc/EmbeddedResources.h"

// Takes a dialog from its template to its end code. DoModal and Create both look up the template
// and go through CreateFrom, which builds the window, runs OnInitDialog and sets the first focus.
// DoModal then loops until the dialog ends and destroys the window, while the modeless path shows
// it and returns. The IDOK and IDCANCEL commands arrive through the message map, and OnOK and
// OnCancel finish in EndDialog, which stores the result. PreTranslateMessage turns the dialog keys
// into focus moves, commands or menus.
BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, &CDialog::OnOK)
  ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

namespace {

// A dialog without a parent belongs to the application's main window, unless it is that window.
HWND OwnerFor(CWnd* parent, const CDialog* dialog) {
  if (parent != nullptr) return parent->GetSafeHwnd();
  CWnd* main = AfxGetMainWnd();
  // The second test matters when the dialog itself has been made the main window: it would
  // otherwise be named as its own owner.
  return main != nullptr && main != dialog ? main->GetSafeHwnd() : nullptr;
}

}  // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

// The derived part is already destroyed at this point, so overrides in a derived class no longer
// run during this DestroyWindow.
CDialog::~CDialog() { DestroyWindow(); }

// The result points into the resource table, so callers must not free it; null means there is no
// such template.
const platform::DialogTemplate* CDialog::FindTemplate() const {
  const auto& dialogs = platform::Resources().dialogs;
  const auto found = dialogs.find(static_cast<int>(m_nIDTemplate));
  return found != dialogs.end() ? &found->second : nullptr;
}

void CDialog::SetSpokenHeader(const char* header, const char* spoken) {
  // Pairs with a null half are dropped, since a std::string cannot be built from a null pointer.
  if (header != nullptr && spoken != nullptr) m_spokenHeaders.emplace_back(header, spoken);
}

BOOL CDialog::CreateFrom(const platform::DialogTemplate& dialogTemplate, CWnd* parent, bool modal) {
  // One object holds one window at a time: a second build while the first is open is refused, and
  // DoModal then returns -1.
  if (IsWindow(m_hWnd)) return FALSE;
  m_hWnd = platform::CreateDialogWindow(*this, dialogTemplate, OwnerFor(parent, this), modal, m_spokenHeaders);
  // OnInitDialog may destroy the window, so the handle is kept apart from m_hWnd for the checks
  // that follow.
  const HWND self = m_hWnd;
  // TRUE: the dialog puts the focus on its first tab stop itself.
  if (platform::RunAsInitDialog(self, [this] { return OnInitDialog(); }) && IsWindow(self)) {
    platform::FocusFirstTabStop(self);
  }
  return IsWindow(self);
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  m_nIDTemplate = templateId;
  // A null parent keeps the one given to the constructor, whereas the template number is always
  // replaced.
  if (parent != nullptr) m_pParentWnd = parent;
  const platform::DialogTemplate* dialogTemplate = FindTemplate();
  if (dialogTemplate == nullptr) return FALSE;
  return CreateIndirect(*dialogTemplate, m_pParentWnd);
}

BOOL CDialog::CreateIndirect(const platform::DialogTemplate& dialogTemplate, CWnd* parent) {
  if (parent != nullptr) m_pParentWnd = parent;
  if (!CreateFrom(dialogTemplate, m_pParentWnd, false)) return FALSE;
  platform::ShowCreatedDialog(m_hWnd);
  return TRUE;
}

INT_PTR CDialog::DoModal() {
  const platform::DialogTemplate* dialogTemplate = FindTemplate();
  if (dialogTemplate == nullptr || !CreateFrom(*dialogTemplate, m_pParentWnd, true)) return -1;

  // OnInitDialog may already have called EndDialog or destroyed the window; the loop would then
  // wait for an end that has passed.
  if (IsWindow(m_hWnd) && !platform::IsDialogEnded(m_hWnd)) platform::RunModalLoop(*this, OwnerFor(m_pParentWnd, this));
  DestroyWindow();
  return m_nModalResult;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // A failed exchange leaves the dialog open, so the user can correct the input.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int result) {
  // Stored in the object because DoModal returns it after the window is gone.
  m_nModalResult = result;
  platform::EndDialogWindow(m_hWnd, result);
}

void CDialog::MapDialogRect(LPRECT rect) const {
  if (rect != nullptr) platform::MapDialogUnits(m_hWnd, *rect);
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  // Keys pressed with Alt arrive as WM_SYSKEYDOWN; without that message Alt+F4 and Alt+Space would
  // not get past this test. FALSE leaves a key to normal handling, TRUE uses it up.
  if (msg == nullptr || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  if (!IsWindow(m_hWnd)) return FALSE;
  const HWND self = m_hWnd;
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  const bool control = GetKeyState(VK_CONTROL) < 0;
  const bool alt = msg->message == WM_SYSKEYDOWN || GetKeyState(VK_MENU) < 0;
  const bool plain = !shift && !control && !alt;

  switch (static_cast<int>(msg->wParam)) {
    case VK_TAB:
      if (control || alt) return FALSE;
      platform::MoveTabFocus(self, shift);
      return TRUE;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      if (control || alt) return FALSE;
      // Right and Down go forward, Left and Up back. When there is no move to make, FALSE lets the
      // focused control have the arrow.
      return platform::MoveInGroup(
                 self, msg->wParam == static_cast<WPARAM>(VK_RIGHT) || msg->wParam == static_cast<WPARAM>(VK_DOWN))
                 ? TRUE
                 : FALSE;
    case VK_RETURN:
      if (alt) return FALSE;
      platform::PressDefaultButton(self);
      return TRUE;
    case VK_ESCAPE: {
      // Sends the command a click on the Cancel button would send, so a derived OnCancel runs too;
      // without such a button the handle is null.
      CWnd* cancel = GetDlgItem(IDCANCEL);
      SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDCANCEL), static_cast<WORD>(BN_CLICKED)),
                  reinterpret_cast<LPARAM>(cancel != nullptr ? cancel->GetSafeHwnd() : nullptr));
      return TRUE;
    }
    case VK_F1: {
      if (!plain) return FALSE;
      // Help goes to the main window; a command nobody handles reaches the application's map.
      CWnd* main = AfxGetMainWnd();
      CWnd* target = main != nullptr && IsWindow(main->GetSafeHwnd()) ? main : this;
      target->SendMessage(WM_COMMAND, ID_HELP, 0);
      return TRUE;
    }
    case VK_F4:
      if (!alt || control || shift) return FALSE;
      // Goes through WM_SYSCOMMAND like the system menu's Close, so a handler for that message
      // sees both.
      SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
      return TRUE;
    case VK_SPACE:
      // Space without Alt stays with the focused control, where it presses a button or types a
      // blank.
      if (!alt || control || shift) return FALSE;
      platform::ShowSystemMenuFromKeyboard(self);
      return TRUE;
    case VK_APPS:
    case VK_F10:
      // The Menu key and Shift+F10, the keyboard's right-click, open the window's menu.
      if (msg->wParam == static_cast<WPARAM>(VK_F10) && (!shift || control || alt)) return FALSE;
      platform::ShowSystemMenuFromKeyboard(self);
      return TRUE;
    default:
      return FALSE;
  }
}
