// The calculation panel: mode buttons, the Calculate command and the results display.
#include <cstdlib>

#include "ui/VelmoraDlg.h"
#include "ui/resource.h"

namespace {
// Turns the panel's inputs into a recording time or a required disk size. The two mode handlers
// only decide which edits accept input; the choice itself is read from the buttons when
// OnCalculate runs. OnCalculate checks that a camera is in use, brings the table up to date,
// stores the mode and starts the matching calculation, which ends in ShowResults. A missing input
// gives a message and returns early, leaving the results on display as they were.
constexpr int kModeRecTime = 0;
constexpr int kModeHddSize = 1;
}  // namespace

// The disk size is the input here, so months and days are locked. Text already typed in them is
// kept.
void CVelmoraDlg::OnRecTimeMode() {
  if (CWnd* pWnd = GetDlgItem(IDC_HDD_SIZE)) pWnd->EnableWindow(TRUE);
  if (CWnd* pWnd = GetDlgItem(IDC_MONTHS)) pWnd->EnableWindow(FALSE);
  if (CWnd* pWnd = GetDlgItem(IDC_DAYS)) pWnd->EnableWindow(FALSE);
}

void CVelmoraDlg::OnHddSizeMode() {
  if (CWnd* pWnd = GetDlgItem(IDC_HDD_SIZE)) pWnd->EnableWindow(FALSE);
  if (CWnd* pWnd = GetDlgItem(IDC_MONTHS)) pWnd->EnableWindow(TRUE);
  if (CWnd* pWnd = GetDlgItem(IDC_DAYS)) pWnd->EnableWindow(TRUE);
}

void CVelmoraDlg::OnCalculate() {
  int nUnused = 0;
  for (int i = 0; i < kRows; ++i) {
    if (m_pCameraTable->IsUsed(i) == 0) ++nUnused;
  }
  // Stops only when all sixteen rows are out of use; a single camera is enough to go on.
  if (nUnused == kRows) {
    AfxMessageBox("Please, Select at least one camera!!!", MB_OK);
    return;
  }

  // The calculation takes the slider positions as they stand; the budget is not run again here.
  UpdateTableFromControls();

  const BOOL bRecTime = m_btnModeRecTime.GetCheck() != BST_UNCHECKED;
  const BOOL bHddSize = m_btnModeHddSize.GetCheck() != BST_UNCHECKED;
  if (!bRecTime && !bHddSize) {
    AfxMessageBox("Please, select calculation mode.", MB_OK);
    return;
  }
  // Recording time is tested first and would win if both buttons were checked.
  if (bRecTime) {
    m_nCalcMode = kModeRecTime;
    CalculateRecTime();
  } else {
    m_nCalcMode = kModeHddSize;
    CalculateHddSize();
  }
}

void CVelmoraDlg::CalculateRecTime() {
  m_strHddSize = GetItemText(IDC_HDD_SIZE);
  if (m_strHddSize.IsEmpty()) {
    AfxMessageBox("Please, insert Hdd Size.", MB_OK);
    return;
  }
  m_CapacityCalc.CalcRecordingTime(m_pCameraTable, std::atof(m_strHddSize));
  ShowResults();
}

void CVelmoraDlg::CalculateHddSize() {
  m_strMonths = GetItemText(IDC_MONTHS);
  m_strDays = GetItemText(IDC_DAYS);
  // One empty field is allowed and counts as 0.
  if (m_strMonths.IsEmpty() && m_strDays.IsEmpty()) {
    AfxMessageBox("Please, insert month or day.", MB_OK);
    return;
  }
  // atoi gives 0 for an empty text, so "2" months with no days is calculated as 2 and 0.
  m_CapacityCalc.CalcRequiredSize(m_pCameraTable, std::atoi(m_strMonths), std::atoi(m_strDays));
  ShowResults();
}

void CVelmoraDlg::ShowResults() {
  CString strDaily;
  strDaily.Format("%.2f GBytes", m_CapacityCalc.GetDailySize());

  if (m_nCalcMode == kModeRecTime) {
    SetItemText(IDC_RESULT_PER_DAY, strDaily);

    // Months and days vanish below one; the hours only at exactly zero, so 0.04 shows as 0.0.
    CString strMonths;
    CString strDays;
    CString strHours;
    // The cast cuts off the fraction. With 2 months, 5 days and 3.5 hours the line reads "2
    // month(s) 5 day(s) 3.5 hour(s)"; with 0 months it starts with a blank.
    if (m_CapacityCalc.GetMonths() >= 1.0)
      strMonths.Format("%d month(s)", static_cast<int>(m_CapacityCalc.GetMonths()));
    if (m_CapacityCalc.GetDays() >= 1.0) strDays.Format("%d day(s)", static_cast<int>(m_CapacityCalc.GetDays()));
    if (m_CapacityCalc.GetHours() != 0.0) strHours.Format("%.1f hour(s)", m_CapacityCalc.GetHours());

    // Both blanks stay, also beside empty parts.
    SetItemText(IDC_RESULT_RECTIME, strMonths + " " + strDays + " " + strHours);
    // Each mode blanks the other's result field, so an answer from an earlier run doesn't stay
    // beside the new one.
    SetItemText(IDC_RESULT_HDDSIZE, "");
  } else if (m_nCalcMode == kModeHddSize) {
    SetItemText(IDC_RESULT_PER_DAY, strDaily);
    SetItemText(IDC_RESULT_RECTIME, "");
    CString strRequired;
    strRequired.Format("%.2f GBytes", m_CapacityCalc.GetRequiredSize());
    SetItemText(IDC_RESULT_HDDSIZE, strRequired);
  }
}
