// The layer tests' dialog and application object.
#include "LayerTestDialog.h"

// Supplies an application object and a dialog that logs what reaches it in order of arrival, so
// that tests can compare whole sequences. A command is logged in OnCommand first, then routed
// through the message map to a handler, which logs its own entry and calls the test's hook if one
// is set. Key presses go to a separate list, keys. The control members are bound only for
// IDD_CONTROLS, and handlers that read them rely on that.
BEGIN_MESSAGE_MAP(CLayerTestApp, CWinApp)
  ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

CLayerTestApp theLayerTestApp;

BEGIN_MESSAGE_MAP(CLayerTestDlg, CDialog)
  ON_BN_CLICKED(IDC_APPLY, &CLayerTestDlg::OnApply)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_RADIO_A1, IDC_HIDDEN_BUTTON, &CLayerTestDlg::OnClicked)
  ON_CBN_SELCHANGE(IDC_LIST, &CLayerTestDlg::OnListChange)
  ON_CBN_SELCHANGE(IDC_EDITABLE, &CLayerTestDlg::OnEditableChange)
  ON_CBN_EDITCHANGE(IDC_EDITABLE, &CLayerTestDlg::OnEditableEdit)
  ON_EN_CHANGE(IDC_NUMBER, &CLayerTestDlg::OnNumberChange)
  ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_SLIDER, &CLayerTestDlg::OnSliderReleased)
  ON_WM_HSCROLL()
  ON_WM_SYSCOMMAND()
  ON_WM_PAINT()
END_MESSAGE_MAP()

CLayerTestDlg::CLayerTestDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {
  SetSpokenHeader("Use", "in use");
}

BOOL CLayerTestDlg::OnInitDialog() {
  // Comes first because it runs the data exchange that binds the control members; the hook may
  // then use them.
  CDialog::OnInitDialog();
  if (onInit) onInit(*this);
  // TRUE leaves it to the dialog to put the focus on the first tab stop.
  return TRUE;
}

void CLayerTestDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  ++exchanges;
  // Other templates lack these controls, and DDX_Control fails on an id it cannot find. The
  // exchange is counted before this, for any template.
  if (m_nIDTemplate != IDD_CONTROLS) return;
  DDX_Control(pDX, IDC_CHECK, m_chkCheck);
  DDX_Control(pDX, IDC_LIST, m_cboList);
  DDX_Control(pDX, IDC_SLIDER, m_sldSlider);
}

BOOL CLayerTestDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The low word is the control's id, the high word the notification code: a click on 1060 gives
  // "OnCommand 1060 0".
  Record("OnCommand " + std::to_string(LOWORD(wParam)) + " " + std::to_string(HIWORD(wParam)));
  return CDialog::OnCommand(wParam, lParam);
}

BOOL CLayerTestDlg::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) {
    const int key = static_cast<int>(pMsg->wParam);
    keys.push_back(key);
    // TRUE ends the key's way here, with no character made of it; it has been recorded all the
    // same.
    if (key == swallowKey) return TRUE;
  }
  return CDialog::PreTranslateMessage(pMsg);
}

void CLayerTestDlg::OnClicked(UINT nId) {
  CWnd* button = GetDlgItem(static_cast<int>(nId));
  const LRESULT check = button != nullptr ? button->SendMessage(BM_GETCHECK) : -1;
  Record("clicked " + std::to_string(nId) + " check=" + std::to_string(check));
}

void CLayerTestDlg::OnApply() {
  Record("clicked " + std::to_string(IDC_APPLY));
  if (onApply) onApply(*this);
}

void CLayerTestDlg::OnListChange() {
  Record("selchange " + std::to_string(IDC_LIST) + " sel=" + std::to_string(m_cboList.GetCurSel()));
  if (onListChange) onListChange(*this);
}

void CLayerTestDlg::OnEditableChange() {
  // Asked by message, as this combo box has no bound member.
  const LRESULT sel = GetDlgItem(IDC_EDITABLE)->SendMessage(CB_GETCURSEL);
  Record("selchange " + std::to_string(IDC_EDITABLE) + " sel=" + std::to_string(sel));
}

void CLayerTestDlg::OnEditableEdit() { Record("editchange " + std::to_string(IDC_EDITABLE)); }

void CLayerTestDlg::OnNumberChange() { Record("enchange " + std::to_string(IDC_NUMBER)); }

void CLayerTestDlg::OnSliderReleased(NMHDR* pNMHDR, LRESULT* pResult) {
  Record("released " + std::to_string(pNMHDR->idFrom) + " pos=" + std::to_string(m_sldSlider.GetPos()));
  *pResult = 0;
}

void CLayerTestDlg::OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
  // The pointer is null when the scroll comes from the window's own bar, logged as from=0.
  const int from = pScrollBar != nullptr ? pScrollBar->GetDlgCtrlID() : 0;
  Record("hscroll " + std::to_string(nSBCode) + " pos=" + std::to_string(nPos) + " from=" + std::to_string(from));
}

void CLayerTestDlg::OnSysCommand(UINT nID, LPARAM lParam) {
  Record("syscommand " + std::to_string(nID));
  if (onSysCommand) onSysCommand(*this, nID);
  // The system uses the low four bits of a system command itself, so they are masked off before
  // comparing. SC_CLOSE goes on to CDialog, which ends the dialog.
  if ((nID & 0xFFF0) != kCustomSysCommand) CDialog::OnSysCommand(nID, lParam);
}

void CLayerTestDlg::OnPaint() {
  Record("paint");
  if (iconX < 0) {
    CDialog::OnPaint();
    return;
  }
  // Its constructor begins the paint and its destructor ends it, which validates the window;
  // otherwise WM_PAINT would keep coming.
  CPaintDC dc(this);
  // Has the background filled before the icon is drawn over it.
  SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
  dc.DrawIcon(iconX, iconY, AfxGetApp()->LoadIcon(IDI_LAYER_TEST));
}
