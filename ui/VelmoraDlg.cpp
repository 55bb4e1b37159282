// The main dialog's construction, control binding, message map, command routing and closing.
#include "ui/VelmoraDlg.h"

#include "ui/resource.h"

CVelmoraDlg::CVelmoraDlg(CWnd* pParent)
    : CDialog(IDD_MAIN_DIALOG, pParent),
      m_hIcon(AfxGetApp()->LoadIcon(IDR_MAINFRAME)),
      m_nCalcMode(0),
      m_pCameraTable(nullptr) {
  // The grid's headers are terse; after a camera's name a screen reader says what they stand for.
  SetSpokenHeader("Use", N_("in use"));
  SetSpokenHeader("Frame", N_("frame rate"));
  SetSpokenHeader("Rec. time per day", N_("recording hours"));
}

CVelmoraDlg::~CVelmoraDlg() {
  // Every way out of the dialog has released the table already; this only covers a dialog
  // that never ended (a failed creation, a test that drops it).
  ReleaseCameraTable();
}

void CVelmoraDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int i = 0; i < kRows; ++i) DDX_Control(pDX, IDC_USE_1 + i, m_chkUse[i]);
  DDX_Control(pDX, IDC_ALL_QUALITY, m_cboAllQuality);
  for (int i = 0; i < kRows; ++i) DDX_Control(pDX, IDC_QUALITY_1 + i, m_cboQuality[i]);
  DDX_Control(pDX, IDC_ALL_RESOLUTION, m_cboAllResolution);
  for (int i = 0; i < kRows; ++i) DDX_Control(pDX, IDC_RESOLUTION_1 + i, m_cboResolution[i]);
  DDX_Control(pDX, IDC_ALL_RECTIME, m_cboAllRecTime);
  for (int i = 0; i < kRows; ++i) DDX_Control(pDX, IDC_RECTIME_1 + i, m_cboRecTime[i]);
  DDX_Control(pDX, IDC_NTSC, m_btnNtsc);
  DDX_Control(pDX, IDC_PAL, m_btnPal);
  DDX_Control(pDX, IDC_MODE_RECTIME, m_btnModeRecTime);
  DDX_Control(pDX, IDC_MODE_HDDSIZE, m_btnModeHddSize);
  DDX_Control(pDX, IDC_ALL_FRAME_SLIDER, m_sldAllFrame);
  for (int i = 0; i < kRows; ++i) DDX_Control(pDX, IDC_FRAME_SLIDER_1 + i, m_sldFrame[i]);
}

BEGIN_MESSAGE_MAP(CVelmoraDlg, CDialog)
  ON_WM_SYSCOMMAND()
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
  ON_BN_CLICKED(IDC_NTSC, &CVelmoraDlg::OnNtsc)
  ON_BN_CLICKED(IDC_PAL, &CVelmoraDlg::OnPal)
  ON_BN_CLICKED(IDC_MODE_RECTIME, &CVelmoraDlg::OnRecTimeMode)
  ON_BN_CLICKED(IDC_MODE_HDDSIZE, &CVelmoraDlg::OnHddSizeMode)
  ON_BN_CLICKED(IDC_USE_1, &CVelmoraDlg::OnUse1)
  ON_BN_CLICKED(IDC_USE_2, &CVelmoraDlg::OnUse2)
  ON_BN_CLICKED(IDC_USE_3, &CVelmoraDlg::OnUse3)
  ON_BN_CLICKED(IDC_USE_4, &CVelmoraDlg::OnUse4)
  ON_BN_CLICKED(IDC_USE_5, &CVelmoraDlg::OnUse5)
  ON_BN_CLICKED(IDC_USE_6, &CVelmoraDlg::OnUse6)
  ON_BN_CLICKED(IDC_USE_7, &CVelmoraDlg::OnUse7)
  ON_BN_CLICKED(IDC_USE_8, &CVelmoraDlg::OnUse8)
  ON_BN_CLICKED(IDC_USE_9, &CVelmoraDlg::OnUse9)
  ON_BN_CLICKED(IDC_USE_10, &CVelmoraDlg::OnUse10)
  ON_BN_CLICKED(IDC_USE_11, &CVelmoraDlg::OnUse11)
  ON_BN_CLICKED(IDC_USE_12, &CVelmoraDlg::OnUse12)
  ON_BN_CLICKED(IDC_USE_13, &CVelmoraDlg::OnUse13)
  ON_BN_CLICKED(IDC_USE_14, &CVelmoraDlg::OnUse14)
  ON_BN_CLICKED(IDC_USE_15, &CVelmoraDlg::OnUse15)
  ON_BN_CLICKED(IDC_USE_16, &CVelmoraDlg::OnUse16)
  ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_ALL_FRAME_SLIDER, &CVelmoraDlg::OnAllFrameReleased)
  ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_FRAME_SLIDER_1, &CVelmoraDlg::OnFrameReleased1)
  ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_FRAME_SLIDER_2, &CVelmoraDlg::OnFrameReleased2)
  ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_FRAME_SLIDER_3, &CVelmoraDlg::OnFrameReleased3)
  ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_FRAME_SLIDER_4, &CVelmoraDlg::OnFrameReleased4)
  ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_FRAME_SLIDER_5, &CVelmoraDlg::OnFrameReleased5)
  ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_FRAME_SLIDER_6, &CVelmoraDlg::OnFrameReleased6)
  ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_FRAME_SLIDER_7, &CVelmoraDlg::OnFrameReleased7)
  ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_FRAME_SLIDER_8, &CVelmoraDlg::OnFrameReleased8)
  ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_FRAME_SLIDER_9, &CVelmoraDlg::OnFrameReleased9)
  ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_FRAME_SLIDER_10, &CVelmoraDlg::OnFrameReleased10)
  ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_FRAME_SLIDER_11, &CVelmoraDlg::OnFrameReleased11)
  ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_FRAME_SLIDER_12, &CVelmoraDlg::OnFrameReleased12)
  ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_FRAME_SLIDER_13, &CVelmoraDlg::OnFrameReleased13)
  ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_FRAME_SLIDER_14, &CVelmoraDlg::OnFrameReleased14)
  ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_FRAME_SLIDER_15, &CVelmoraDlg::OnFrameReleased15)
  ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_FRAME_SLIDER_16, &CVelmoraDlg::OnFrameReleased16)
  ON_CBN_SELCHANGE(IDC_ALL_RESOLUTION, &CVelmoraDlg::OnAllResolution)
  ON_CBN_SELCHANGE(IDC_ALL_QUALITY, &CVelmoraDlg::OnAllQuality)
  ON_CBN_SELCHANGE(IDC_ALL_RECTIME, &CVelmoraDlg::OnAllRecTime)
  ON_BN_CLICKED(IDC_CALCULATE, &CVelmoraDlg::OnCalculate)
  ON_BN_CLICKED(IDOK, &CVelmoraDlg::OnOkButton)
  // A slider moved with the keyboard or the wheel is handled like a release when the move ends.
  ON_WM_HSCROLL()
END_MESSAGE_MAP()

BOOL CVelmoraDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Once the table is gone the dialog has ended; no handler may reach the table any more.
  if (m_pCameraTable == nullptr) return TRUE;

  const UINT nId = LOWORD(wParam);
  const UINT nCode = HIWORD(wParam);
  // The per-row resolution and rec-time combos are routed here rather than through the map, by ranges
  // of numbers wider than the sixteen rows use.
  constexpr UINT kResolutionRangeFirst = 1300;
  constexpr UINT kResolutionRangeLast = 1399;
  constexpr UINT kRecTimeRangeFirst = 1400;
  constexpr UINT kRecTimeRangeLast = 1499;
  if (nId >= kResolutionRangeFirst && nId <= kResolutionRangeLast && nCode == CBN_SELCHANGE) {
    OnRowResolution(static_cast<int>(nId));
  } else if (nId >= kRecTimeRangeFirst && nId <= kRecTimeRangeLast && nCode == CBN_SELCHANGE) {
    OnRowRecTime(static_cast<int>(nId));
  }
  return CDialog::OnCommand(wParam, lParam);
}

BOOL CVelmoraDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (m_pCameraTable == nullptr) return FALSE;
  return CDialog::OnNotify(wParam, lParam, pResult);
}

void CVelmoraDlg::OnOkButton() {
  ReleaseCameraTable();
  OnOK();
}

void CVelmoraDlg::OnCancel() {
  // Esc, the close box, Alt+F4 and the system menu's Close end here: release the table too.
  ReleaseCameraTable();
  CDialog::OnCancel();
}

void CVelmoraDlg::ReleaseCameraTable() {
  delete m_pCameraTable;
  m_pCameraTable = nullptr;
}

LRESULT CVelmoraDlg::SendItem(int nId, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  // A control that cannot be found is skipped.
  CWnd* pWnd = GetDlgItem(nId);
  return pWnd != nullptr ? pWnd->SendMessage(nMsg, wParam, lParam) : 0;
}

void CVelmoraDlg::SetItemText(int nId, LPCTSTR pszText) {
  if (CWnd* pWnd = GetDlgItem(nId)) pWnd->SetWindowText(pszText);
}

CString CVelmoraDlg::GetItemText(int nId) {
  CString strText;
  if (CWnd* pWnd = GetDlgItem(nId)) pWnd->GetWindowText(strText);
  return strText;
}

void CVelmoraDlg::ShowFrameRate(int nEditId, int nRate) {
  m_strFrameText.Format("%d", nRate);
  SetItemText(nEditId, m_strFrameText);
}
