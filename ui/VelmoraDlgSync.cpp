// Keeping the row controls and the settings table in step, and trimming rates to the frame budget.
#include "model/VelmoraTypes.h"
#include "ui/TextNumber.h"
#include "ui/VelmoraDlg.h"
#include "ui/resource.h"

void CVelmoraDlg::UpdateTableFromControls() {
  for (int i = 0; i < kRows; ++i) {
    const int nChecked = static_cast<int>(SendItem(IDC_USE_1 + i, BM_GETCHECK));
    m_pCameraTable->SetUse(i, nChecked != BST_UNCHECKED ? 1 : 0);

    m_pCameraTable->SetFrameRate(i, static_cast<int>(SendItem(IDC_FRAME_SLIDER_1 + i, TBM_GETPOS)));

    // Without a selection CB_GETITEMDATA answers CB_ERR, which SetQuality ignores.
    const int nQualitySel = static_cast<int>(SendItem(IDC_QUALITY_1 + i, CB_GETCURSEL));
    m_pCameraTable->SetQuality(
        i, static_cast<int>(SendItem(IDC_QUALITY_1 + i, CB_GETITEMDATA, static_cast<WPARAM>(nQualitySel))));

    m_pCameraTable->SetResolution(i, static_cast<int>(SendItem(IDC_RESOLUTION_1 + i, CB_GETCURSEL)));

    const int nHoursSel = static_cast<int>(SendItem(IDC_RECTIME_1 + i, CB_GETCURSEL));
    m_pCameraTable->SetRecHours(
        i, static_cast<int>(SendItem(IDC_RECTIME_1 + i, CB_GETITEMDATA, static_cast<WPARAM>(nHoursSel))));
  }
}

void CVelmoraDlg::SetupFrameSliders(int nFormat) {
  const int nMax = nFormat != VIDEO_NTSC ? 25 : 30;
  const auto setup = [&](CSliderCtrl& slider, int nEditId) {
    slider.SetRange(1, nMax, TRUE);
    slider.SendMessage(TBM_SETPOS, TRUE, slider.GetRangeMin());
    ShowFrameRate(nEditId, static_cast<int>(slider.SendMessage(TBM_GETPOS)));
  };
  setup(m_sldAllFrame, IDC_ALL_FRAME_EDIT);
  for (int i = 0; i < kRows; ++i) setup(m_sldFrame[i], IDC_FRAME_EDIT_1 + i);
}

void CVelmoraDlg::ApplyFrameBudget() {
  UpdateTableFromControls();
  RunFrameBudget(*m_pCameraTable, m_FrameAllocator);
  RefreshFrameControls();
}

void CVelmoraDlg::RefreshFrameControls() {
  for (int i = 0; i < kRows; ++i) {
    int nRate = static_cast<int>(SendItem(IDC_FRAME_SLIDER_1 + i, TBM_GETPOS));
    if (nRate > m_pCameraTable->GetMaxFrameRate(i)) nRate = m_pCameraTable->GetMaxFrameRate(i);
    SendItem(IDC_FRAME_SLIDER_1 + i, TBM_SETPOS, TRUE, nRate);
    ShowFrameRate(IDC_FRAME_EDIT_1 + i, nRate);
    m_pCameraTable->SetFrameRate(i, nRate);
  }

  // The All edit is only pulled down to the range; a typed 0 or an empty text stays as it is.
  const int nMax = static_cast<int>(SendItem(IDC_ALL_FRAME_SLIDER, TBM_GETRANGEMAX));
  if (ReadInt(GetItemText(IDC_ALL_FRAME_EDIT)) > nMax) ShowFrameRate(IDC_ALL_FRAME_EDIT, nMax);
}
