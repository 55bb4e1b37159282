// Use boxes and the per-row and All-row choices of quality, resolution and recording hours.
#include "ui/VelmoraDlg.h"
#include "ui/resource.h"

void CVelmoraDlg::OnUse(int nRow) {
  const int i = nRow - 1;
  // The automatic check box has toggled itself already; any state but unchecked counts as used.
  const BOOL bUsed = SendItem(IDC_USE_1 + i, BM_GETCHECK) != BST_UNCHECKED;
  m_pCameraTable->SetUse(i, bUsed ? 1 : 0);
  EnableRow(nRow, bUsed);
  ApplyFrameBudget();
}

void CVelmoraDlg::OnUse1() { OnUse(1); }
void CVelmoraDlg::OnUse2() { OnUse(2); }
void CVelmoraDlg::OnUse3() { OnUse(3); }
void CVelmoraDlg::OnUse4() { OnUse(4); }
void CVelmoraDlg::OnUse5() { OnUse(5); }
void CVelmoraDlg::OnUse6() { OnUse(6); }
void CVelmoraDlg::OnUse7() { OnUse(7); }
void CVelmoraDlg::OnUse8() { OnUse(8); }
void CVelmoraDlg::OnUse9() { OnUse(9); }
void CVelmoraDlg::OnUse10() { OnUse(10); }
void CVelmoraDlg::OnUse11() { OnUse(11); }
void CVelmoraDlg::OnUse12() { OnUse(12); }
void CVelmoraDlg::OnUse13() { OnUse(13); }
void CVelmoraDlg::OnUse14() { OnUse(14); }
void CVelmoraDlg::OnUse15() { OnUse(15); }
void CVelmoraDlg::OnUse16() { OnUse(16); }

void CVelmoraDlg::EnableRow(int nRow, BOOL bEnable) {
  // The row keeps its values while disabled, so checking the box again brings them back.
  const int nIds[] = {IDC_FRAME_SLIDER_1 + nRow - 1, IDC_FRAME_EDIT_1 + nRow - 1, IDC_QUALITY_1 + nRow - 1,
                      IDC_RESOLUTION_1 + nRow - 1, IDC_RECTIME_1 + nRow - 1};
  for (const int nId : nIds) {
    if (CWnd* pWnd = GetDlgItem(nId)) pWnd->EnableWindow(bEnable);
  }
}

void CVelmoraDlg::OnAllQuality() {
  const int nSel = static_cast<int>(SendItem(IDC_ALL_QUALITY, CB_GETCURSEL));
  for (int i = 0; i < kRows; ++i) {
    if (!m_pCameraTable->IsUsed(i)) continue;
    SendItem(IDC_QUALITY_1 + i, CB_SETCURSEL, static_cast<WPARAM>(nSel));
    m_pCameraTable->SetQuality(i, nSel);
  }
}

void CVelmoraDlg::OnAllRecTime() {
  const int nSel = static_cast<int>(SendItem(IDC_ALL_RECTIME, CB_GETCURSEL));
  for (int i = 0; i < kRows; ++i) {
    if (!m_pCameraTable->IsUsed(i)) continue;
    SendItem(IDC_RECTIME_1 + i, CB_SETCURSEL, static_cast<WPARAM>(nSel));
    m_pCameraTable->SetRecHours(
        i, static_cast<int>(SendItem(IDC_RECTIME_1 + i, CB_GETITEMDATA, static_cast<WPARAM>(nSel))));
  }
}

void CVelmoraDlg::OnAllResolution() {
  const int nSel = static_cast<int>(SendItem(IDC_ALL_RESOLUTION, CB_GETCURSEL));
  for (int i = 0; i < kRows; ++i) {
    if (!m_pCameraTable->IsUsed(i)) continue;
    SendItem(IDC_RESOLUTION_1 + i, CB_SETCURSEL, static_cast<WPARAM>(nSel));
    m_pCameraTable->SetResolution(i, static_cast<int>(SendItem(IDC_RESOLUTION_1 + i, CB_GETCURSEL)));
    // The budget runs after every row, so each pass sees the rows before it already changed.
    ApplyFrameBudget();
  }
}

void CVelmoraDlg::OnRowResolution(int nId) {
  ApplyFrameBudget();
  m_pCameraTable->SetResolution(nId - IDC_RESOLUTION_1, static_cast<int>(SendItem(nId, CB_GETCURSEL)));
  ApplyFrameBudget();
}

void CVelmoraDlg::OnRowRecTime(int nId) {
  const int nSel = static_cast<int>(SendItem(nId, CB_GETCURSEL));
  m_pCameraTable->SetRecHours(nId - IDC_RECTIME_1,
                              static_cast<int>(SendItem(nId, CB_GETITEMDATA, static_cast<WPARAM>(nSel))));
}
