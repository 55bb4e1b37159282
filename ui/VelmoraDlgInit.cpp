// The main dialog's start-up: choice lists, limits, start-up settings and the NTSC/PAL switch.
#include <iterator>

#include "model/VelmoraTypes.h"
#include "ui/VelmoraDlg.h"
#include "ui/resource.h"

// The base call comes first because it binds the slider members that SetupFrameSliders uses. The
// table must exist before ResetToDefaults, which writes through it at once.
BOOL CVelmoraDlg::OnInitDialog() {
  CDialog::OnInitDialog();

  // FALSE asks for this window's own copy of the menu, which may be changed. An empty caption adds
  // neither separator nor item.
  if (CMenu* pSysMenu = GetSystemMenu(FALSE)) {
    CString strAboutMenu;
    strAboutMenu.LoadString(IDS_ABOUTBOX);
    if (!strAboutMenu.IsEmpty()) {
      pSysMenu->AppendMenu(MF_SEPARATOR);
      pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
    }
  }

  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);

  // While this pointer is null, OnCommand and OnNotify drop what the controls send, so handlers
  // start to work only from here. The dialog owns the table until ReleaseCameraTable.
  m_pCameraTable = new CCameraTable;

  // The table stores a resolution as its position here, so both lists need the same order: 2 is
  // 704x480 in NTSC and 704x576 in PAL.
  m_strResolutionNtsc[0] = "352x240";
  m_strResolutionNtsc[1] = "704x240";
  m_strResolutionNtsc[2] = "704x480";
  m_strResolutionPal[0] = "352x288";
  m_strResolutionPal[1] = "704x288";
  m_strResolutionPal[2] = "704x576";
  m_strQuality[0] = N_("Highest");
  m_strQuality[1] = N_("High");
  m_strQuality[2] = N_("Normal");
  m_strQuality[3] = N_("Low");
  m_strQuality[4] = N_("Lowest");
  for (int i = 0; i < static_cast<int>(std::size(m_strRecTime)); ++i) m_strRecTime[i].Format("%dH", i + 1);

  SendItem(IDC_MONTHS, EM_LIMITTEXT, 3);
  SendItem(IDC_DAYS, EM_LIMITTEXT, 3);
  SendItem(IDC_HDD_SIZE, EM_LIMITTEXT, 7);

  ResetToDefaults();
  return TRUE;
}

// SwitchVideoFormat leaves the rate sliders at 1 and the row combos on their first entry.
// ResetResolutionCombos then copies the rows to the table, and the hours refilled after it select
// 1H again, so the two still agree.
void CVelmoraDlg::ResetToDefaults() {
  CheckAllUseBoxes();
  SwitchVideoFormat(VIDEO_NTSC);
  m_FrameAllocator.SetVideoFormat(VIDEO_NTSC);
  m_pCameraTable->SetVideoFormat(VIDEO_NTSC);
  FillQualityCombos();
  ResetResolutionCombos();
  FillRecTimeCombos();
  m_strHddSize.Empty();
  m_strMonths.Empty();
  m_strDays.Empty();
  UpdateData(FALSE);
}

// BM_SETCHECK raises no BN_CLICKED, so OnUse does not run and the table has to be brought up to
// date here.
void CVelmoraDlg::CheckAllUseBoxes() {
  for (int i = 0; i < kRows; ++i) SendItem(IDC_USE_1 + i, BM_SETCHECK, BST_CHECKED);
  UpdateTableFromControls();
}

// Rates and row choices start afresh, as the slider range changes too: a row at 28 in NTSC goes to
// 1 in a range ending at 25. The use boxes stay as they are. The budget runs last because it needs
// the new format in both the allocator and the table.
void CVelmoraDlg::SwitchVideoFormat(int nFormat) {
  if (CWnd* pRadio = GetDlgItem(nFormat == VIDEO_NTSC ? IDC_NTSC : IDC_PAL)) {
    pRadio->SendMessage(BM_SETCHECK, BST_CHECKED);
    SetupFrameSliders(nFormat);
    FillResolutionCombos(nFormat);
    FillQualityCombos();
    FillRecTimeCombos();
  }
  m_FrameAllocator.SetVideoFormat(nFormat);
  m_pCameraTable->SetVideoFormat(nFormat);
  SetItemText(IDC_RESULT_PER_DAY, "");
  SetItemText(IDC_RESULT_RECTIME, "");
  SetItemText(IDC_RESULT_HDDSIZE, "");
  ApplyFrameBudget();
}

void CVelmoraDlg::OnNtsc() {
  SwitchVideoFormat(VIDEO_NTSC);
  m_FrameAllocator.SetVideoFormat(VIDEO_NTSC);
  m_pCameraTable->SetVideoFormat(VIDEO_NTSC);
}

void CVelmoraDlg::OnPal() {
  SwitchVideoFormat(VIDEO_PAL);
  m_FrameAllocator.SetVideoFormat(VIDEO_PAL);
  m_pCameraTable->SetVideoFormat(VIDEO_PAL);
}

// With three entries the answers are 2, 1 and 0, and the loop stops with the list empty. A missing
// control answers 0 and also ends it.
void CVelmoraDlg::EmptyCombo(int nId) {
  // CB_DELETESTRING answers the count left, and CB_ERR once the list is empty.
  while (SendItem(nId, CB_DELETESTRING, 0) > 0) {
  }
}

// Inserts the texts at positions 0.. with item data position + nDataOffset, then selects
// nSelection (-1 leaves the combo blank).
void CVelmoraDlg::FillCombo(int nId, std::span<const CString> texts, int nDataOffset, int nSelection) {
  for (int nPos = 0; nPos < static_cast<int>(texts.size()); ++nPos) {
    SendItem(nId, CB_INSERTSTRING, static_cast<WPARAM>(nPos),
             reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(texts[static_cast<std::size_t>(nPos)])));
    SendItem(nId, CB_SETITEMDATA, static_cast<WPARAM>(nPos), nPos + nDataOffset);
  }
  // CB_SETCURSEL sends no CBN_SELCHANGE, so the table learns of the selection only when a caller
  // copies it.
  SendItem(nId, CB_SETCURSEL, static_cast<WPARAM>(nSelection));
}

void CVelmoraDlg::FillQualityCombos() {
  EmptyCombo(IDC_ALL_QUALITY);
  FillCombo(IDC_ALL_QUALITY, m_strQuality, 0, -1);
  for (int i = 0; i < kRows; ++i) EmptyCombo(IDC_QUALITY_1 + i);
  for (int i = 0; i < kRows; ++i) FillCombo(IDC_QUALITY_1 + i, m_strQuality, 0, 0);
}

void CVelmoraDlg::FillRecTimeCombos() {
  // The hours' item data starts at 1: position 0 is 1H.
  EmptyCombo(IDC_ALL_RECTIME);
  FillCombo(IDC_ALL_RECTIME, m_strRecTime, 1, -1);
  for (int i = 0; i < kRows; ++i) EmptyCombo(IDC_RECTIME_1 + i);
  // The table takes its hours from the item data, so the offset 1 must match the i + 1 in the
  // texts.
  for (int i = 0; i < kRows; ++i) FillCombo(IDC_RECTIME_1 + i, m_strRecTime, 1, 0);
}

void CVelmoraDlg::FillResolutionCombos(int nFormat) {
  const std::span<const CString> texts = nFormat == VIDEO_NTSC ? std::span<const CString>(m_strResolutionNtsc)
                                                               : std::span<const CString>(m_strResolutionPal);
  EmptyCombo(IDC_ALL_RESOLUTION);
  FillCombo(IDC_ALL_RESOLUTION, texts, 0, -1);
  for (int i = 0; i < kRows; ++i) EmptyCombo(IDC_RESOLUTION_1 + i);
  for (int i = 0; i < kRows; ++i) {
    FillCombo(IDC_RESOLUTION_1 + i, texts, 0, 0);
    m_pCameraTable->SetResolution(i, static_cast<int>(SendItem(IDC_RESOLUTION_1 + i, CB_GETCURSEL)));
  }
}

// The NTSC texts are fixed here, so the dialog must already be switched to NTSC.
void CVelmoraDlg::ResetResolutionCombos() {
  EmptyCombo(IDC_ALL_RESOLUTION);
  FillCombo(IDC_ALL_RESOLUTION, m_strResolutionNtsc, 0, -1);
  for (int i = 0; i < kRows; ++i) EmptyCombo(IDC_RESOLUTION_1 + i);
  for (int i = 0; i < kRows; ++i) FillCombo(IDC_RESOLUTION_1 + i, m_strResolutionNtsc, 0, 0);
  UpdateTableFromControls();
}
