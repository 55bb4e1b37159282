// CDialog: a window built from a dialog template, run modally (DoModal) or modelessly (Create).
#pragma once

#include "platform/SpokenHeaders.h"
#include "platform/Wnd.h"
#include "platform/rc/ResourceTemplate.h"

class CDialog : public CWnd {
 public:
  CDialog() = default;
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  ~CDialog() override;

  // Builds the dialog from its template, runs OnInitDialog, shows it and runs a modal loop until
  // EndDialog; destroys the window and returns the end code. -1 if the template is missing.
  virtual INT_PTR DoModal();
  // Modeless: builds the dialog and runs OnInitDialog; shows it if the template has WS_VISIBLE.
  BOOL Create(UINT templateId, CWnd* parent = nullptr);
  BOOL CreateIndirect(const platform::DialogTemplate& dialogTemplate, CWnd* parent = nullptr);

  // Runs DoDataExchange once (UpdateData(FALSE)); TRUE lets the dialog put the focus on its first tab stop.
  virtual BOOL OnInitDialog();
  // UpdateData(TRUE), then EndDialog(IDOK).
  virtual void OnOK();
  // EndDialog(IDCANCEL).
  virtual void OnCancel();
  // Ends the modal loop once the current handler returns; a modeless dialog is hidden.
  void EndDialog(int result);
  // Dialog units to pixels, with this dialog's font (each coordinate on its own).
  void MapDialogRect(LPRECT rect) const;

  // The standard dialog keys: Tab, Shift+Tab, arrows within a group, Enter, Esc, F1, Alt+F4, Menu.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  // A terse column header may read wrong after a row's name ("Row 3 use"); this gives the words a screen reader
  // says instead ("in use"). Set before the dialog is built; other headers are spoken as written.
  void SetSpokenHeader(const char* header, const char* spoken);

  UINT m_nIDTemplate = 0;
  CWnd* m_pParentWnd = nullptr;

  DECLARE_MESSAGE_MAP()

 private:
  const platform::DialogTemplate* FindTemplate() const;
  BOOL CreateFrom(const platform::DialogTemplate& dialogTemplate, CWnd* parent, bool modal);

  platform::SpokenHeaders m_spokenHeaders;
  INT_PTR m_nModalResult = -1;
};
