// The frame-rate controls: slider releases, keyboard and wheel moves, and the Enter key.
#include "ui/TextNumber.h"
#include "ui/VelmoraDlg.h"
#include "ui/resource.h"

// Turns slider releases, keyboard or wheel moves and typed rates into row rates that agree in
// slider, edit and table. A single-row release is clamped to the maximum the table already holds,
// without a new budget run. The All slider and the Enter key go through ApplyFrameBudget, which
// rereads the row controls, runs the budget and pulls the sliders down to the resulting maximums.
// OnHScroll feeds the same handlers as the release notifications. Row handlers count from 1, while
// table rows and control id offsets count from 0.
void CVelmoraDlg::OnFrameReleased(int nRow) {
  const int i = nRow - 1;
  int nRate = static_cast<int>(SendItem(IDC_FRAME_SLIDER_1 + i, TBM_GETPOS));
  // A release can lower a row's rate but never lift it above the last granted share.
  if (nRate > m_pCameraTable->GetMaxFrameRate(i)) {
    // With a maximum of 10, a release at 18 snaps the slider back to 10, while one at 7 passes
    // unchanged.
    nRate = m_pCameraTable->GetMaxFrameRate(i);
    SendItem(IDC_FRAME_SLIDER_1 + i, TBM_SETPOS, TRUE, nRate);
  }
  ShowFrameRate(IDC_FRAME_EDIT_1 + i, nRate);
  m_pCameraTable->SetFrameRate(i, nRate);
}

// clang-format off
void CVelmoraDlg::OnFrameReleased1(NMHDR*, LRESULT* pResult) { OnFrameReleased(1); *pResult = 0; }
void CVelmoraDlg::OnFrameReleased2(NMHDR*, LRESULT* pResult) { OnFrameReleased(2); *pResult = 0; }
void CVelmoraDlg::OnFrameReleased3(NMHDR*, LRESULT* pResult) { OnFrameReleased(3); *pResult = 0; }
void CVelmoraDlg::OnFrameReleased4(NMHDR*, LRESULT* pResult) { OnFrameReleased(4); *pResult = 0; }
void CVelmoraDlg::OnFrameReleased5(NMHDR*, LRESULT* pResult) { OnFrameReleased(5); *pResult = 0; }
void CVelmoraDlg::OnFrameReleased6(NMHDR*, LRESULT* pResult) { OnFrameReleased(6); *pResult = 0; }
void CVelmoraDlg::OnFrameReleased7(NMHDR*, LRESULT* pResult) { OnFrameReleased(7); *pResult = 0; }
void CVelmoraDlg::OnFrameReleased8(NMHDR*, LRESULT* pResult) { OnFrameReleased(8); *pResult = 0; }
void CVelmoraDlg::OnFrameReleased9(NMHDR*, LRESULT* pResult) { OnFrameReleased(9); *pResult = 0; }
void CVelmoraDlg::OnFrameReleased10(NMHDR*, LRESULT* pResult) { OnFrameReleased(10); *pResult = 0; }
void CVelmoraDlg::OnFrameReleased11(NMHDR*, LRESULT* pResult) { OnFrameReleased(11); *pResult = 0; }
void CVelmoraDlg::OnFrameReleased12(NMHDR*, LRESULT* pResult) { OnFrameReleased(12); *pResult = 0; }
void CVelmoraDlg::OnFrameReleased13(NMHDR*, LRESULT* pResult) { OnFrameReleased(13); *pResult = 0; }
void CVelmoraDlg::OnFrameReleased14(NMHDR*, LRESULT* pResult) { OnFrameReleased(14); *pResult = 0; }
void CVelmoraDlg::OnFrameReleased15(NMHDR*, LRESULT* pResult) { OnFrameReleased(15); *pResult = 0; }
void CVelmoraDlg::OnFrameReleased16(NMHDR*, LRESULT* pResult) { OnFrameReleased(16); *pResult = 0; }
// clang-format on

void CVelmoraDlg::OnAllFrameReleased(NMHDR*, LRESULT* pResult) {
  // Brings the table in line with the controls first, so that the loop reads current maximums.
  // This run may lower row sliders but never moves the All slider.
  ApplyFrameBudget();
  const int nAll = static_cast<int>(SendItem(IDC_ALL_FRAME_SLIDER, TBM_GETPOS));
  ShowFrameRate(IDC_ALL_FRAME_EDIT, nAll);
  for (int i = 0; i < kRows; ++i) {
    if (!m_pCameraTable->IsUsed(i)) continue;
    // With All at 20, a row whose maximum is 12 gets 12 and a row whose maximum is 25 gets 20.
    const int nRate = nAll < m_pCameraTable->GetMaxFrameRate(i) ? nAll : m_pCameraTable->GetMaxFrameRate(i);
    SendItem(IDC_FRAME_SLIDER_1 + i, TBM_SETPOS, TRUE, nRate);
    ShowFrameRate(IDC_FRAME_EDIT_1 + i, nRate);
    m_pCameraTable->SetFrameRate(i, nRate);
  }
  // The loop has changed the rates the budget works from, so it runs again and clamps the rows to
  // the new maximums.
  ApplyFrameBudget();
  *pResult = 0;
}

void CVelmoraDlg::OnHScroll(UINT nSBCode, UINT, CWnd* pScrollBar) {
  // Without this a keyboard or wheel move would reach the calculation unclamped while the edit
  // still showed the old rate.
  if (m_pCameraTable == nullptr || nSBCode != TB_ENDTRACK || pScrollBar == nullptr) return;
  const int nId = pScrollBar->GetDlgCtrlID();
  // Only there to give the handler a valid result pointer; it never reads the notification header,
  // so that may be null.
  LRESULT nResult = 0;
  if (nId == IDC_ALL_FRAME_SLIDER) {
    OnAllFrameReleased(nullptr, &nResult);
  } else if (nId >= IDC_FRAME_SLIDER_1 && nId <= IDC_FRAME_SLIDER_16) {
    // Slider id 1602 gives 1602 - 1600 + 1 = 3, the 1-based row the handler expects.
    OnFrameReleased(nId - IDC_FRAME_SLIDER_1 + 1);
  }
}

// Catches Enter before the dialog can treat it as a press of its default button. Returning TRUE
// consumes the key; other messages go on to the base class.
BOOL CVelmoraDlg::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
    if (m_pCameraTable == nullptr) return TRUE;

    CWnd* pFocus = CWnd::FromHandle(::GetFocus());
    // Id 0 stands for no focus window and takes the row branch below.
    const int nFocusId = pFocus != nullptr ? pFocus->GetDlgCtrlID() : 0;

    if (nFocusId == IDC_ALL_FRAME_EDIT) {
      const CString strText = GetItemText(IDC_ALL_FRAME_EDIT);
      const int nRate = ReadInt(strText);
      // The trackbar limits the position to its own range, so a typed 99 becomes 30 in NTSC and 25
      // in PAL.
      SendItem(IDC_ALL_FRAME_SLIDER, TBM_SETPOS, TRUE, nRate);
      for (int i = 0; i < kRows; ++i) {
        if (!m_pCameraTable->IsUsed(i)) continue;
        // The row edits take the text exactly as typed; the refresh below rewrites them.
        SetItemText(IDC_FRAME_EDIT_1 + i, strText);
        SendItem(IDC_FRAME_SLIDER_1 + i, TBM_SETPOS, TRUE, nRate);
      }
    } else {
      for (int n = 1; n <= kRows; ++n) {
        SendItem(IDC_FRAME_SLIDER_1 + n - 1, TBM_SETPOS, TRUE, ReadInt(GetItemText(IDC_FRAME_EDIT_1 + n - 1)));
      }
    }

    // Must precede the calculation: it carries the slider positions into the table and clamps them
    // there and in the edits.
    ApplyFrameBudget();
    OnCalculate();
    return TRUE;
  }
  return CDialog::PreTranslateMessage(pMsg);
}
