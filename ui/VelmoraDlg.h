// The main dialog: sixteen camera rows, the All row, the video format and the calculation panel.
#pragma once

#include <span>

#include "model/CameraTable.h"
#include "model/CapacityCalc.h"
#include "model/FrameAllocator.h"
#include "model/VelmoraTypes.h"
#include "platform/Framework.h"

// Ties the dialog's controls to a settings table and to the calculation made from it.
// DoDataExchange binds the controls, and the message map together with OnCommand routes clicks and
// choices to the handlers. OnCalculate copies the controls into the table, lets m_CapacityCalc
// work on it and shows the outcome. The dialog owns the table through a raw pointer; closing
// releases it and sets the pointer to null, and from then on OnCommand and OnNotify drop what
// arrives.
class CVelmoraDlg : public CDialog {
 public:
  // Sizes the control arrays and the loops over rows. The numbered handlers and their message map
  // entries are written out for sixteen rows, so a different channel count means changing those by
  // hand.
  static constexpr int kRows = CHANNEL_COUNT;

  explicit CVelmoraDlg(CWnd* pParent = nullptr);
  // Calls ReleaseCameraTable once more; after a normal close the pointer is already null and the
  // delete does nothing.
  ~CVelmoraDlg() override;

  // A copy would hold the same m_pCameraTable, and both destructors would delete it.
  CVelmoraDlg(const CVelmoraDlg&) = delete;
  CVelmoraDlg& operator=(const CVelmoraDlg&) = delete;

 protected:
  // Sends CBN_SELCHANGE from the row resolution and recording time combos to their handlers, then
  // passes the command on to the base class, where the message map takes its turn.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  // Finds each row's control as the first id plus the row index, so the ids within a group have to
  // be consecutive.
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;

  // Shell: system menu, minimised icon, drag icon.
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  afx_msg void OnPaint();
  afx_msg HCURSOR OnQueryDragIcon();

  // Video format.
  afx_msg void OnNtsc();
  afx_msg void OnPal();

  // Calculation panel.
  afx_msg void OnRecTimeMode();
  afx_msg void OnHddSizeMode();
  afx_msg void OnCalculate();
  // Releases the table before OnOK ends the dialog, as OnCancel does for the other ways out.
  afx_msg void OnOkButton();

  // Use boxes.
  afx_msg void OnUse1();
  afx_msg void OnUse2();
  afx_msg void OnUse3();
  afx_msg void OnUse4();
  afx_msg void OnUse5();
  afx_msg void OnUse6();
  afx_msg void OnUse7();
  afx_msg void OnUse8();
  afx_msg void OnUse9();
  afx_msg void OnUse10();
  afx_msg void OnUse11();
  afx_msg void OnUse12();
  afx_msg void OnUse13();
  afx_msg void OnUse14();
  afx_msg void OnUse15();
  afx_msg void OnUse16();

  // Frame sliders released with the mouse.
  afx_msg void OnAllFrameReleased(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnFrameReleased1(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnFrameReleased2(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnFrameReleased3(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnFrameReleased4(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnFrameReleased5(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnFrameReleased6(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnFrameReleased7(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnFrameReleased8(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnFrameReleased9(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnFrameReleased10(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnFrameReleased11(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnFrameReleased12(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnFrameReleased13(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnFrameReleased14(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnFrameReleased15(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnFrameReleased16(NMHDR* pNMHDR, LRESULT* pResult);

  // Frame sliders moved with the keyboard or the mouse wheel (TB_ENDTRACK).
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);

  // All-row choices.
  afx_msg void OnAllQuality();
  afx_msg void OnAllResolution();
  afx_msg void OnAllRecTime();

  // Start-up and video-format switch.
  void ResetToDefaults();
  void SwitchVideoFormat(int nFormat);
  void CheckAllUseBoxes();
  void FillQualityCombos();
  void FillRecTimeCombos();
  void FillResolutionCombos(int nFormat);
  void ResetResolutionCombos();

  // Rows.
  void EnableRow(int nRow, BOOL bEnable);
  // Gets the control id, not the row. OnCommand forwards anything from 1300 to 1399, so an id can
  // lie beyond the sixteen rows.
  void OnRowResolution(int nId);
  void OnRowRecTime(int nId);

  // Calculation.
  void CalculateRecTime();
  void CalculateHddSize();
  // Picks its layout by m_nCalcMode, so the mode has to be set before the call.
  void ShowResults();

  // Controls and table in step.
  void UpdateTableFromControls();
  void SetupFrameSliders(int nFormat);
  void ApplyFrameBudget();
  void RefreshFrameControls();

  DECLARE_MESSAGE_MAP()

 private:
  // ON_BN_CLICKED handlers take no arguments, hence a separate numbered handler for each box in
  // the map.
  void OnUse(int nRow);
  void OnFrameReleased(int nRow);
  void ReleaseCameraTable();
  void EmptyCombo(int nId);
  void FillCombo(int nId, std::span<const CString> texts, int nDataOffset, int nSelection);
  // Returns 0 when the control is missing, which a caller can't tell from a real answer of 0 such
  // as combo position 0.
  LRESULT SendItem(int nId, UINT nMsg, WPARAM wParam = 0, LPARAM lParam = 0);
  void SetItemText(int nId, LPCTSTR pszText);
  CString GetItemText(int nId);
  void ShowFrameRate(int nEditId, int nRate);

 protected:
  HICON m_hIcon;

  CString m_strResolutionNtsc[3];
  CString m_strResolutionPal[3];
  CString m_strQuality[5];
  CString m_strRecTime[24];

  // The control members have no window until DoDataExchange has bound them.
  CButton m_btnNtsc;
  CButton m_btnPal;
  CButton m_chkUse[kRows];
  CComboBox m_cboAllQuality;
  CComboBox m_cboQuality[kRows];
  CComboBox m_cboAllResolution;
  CComboBox m_cboResolution[kRows];
  CComboBox m_cboAllRecTime;
  CComboBox m_cboRecTime[kRows];
  CSliderCtrl m_sldAllFrame;
  CSliderCtrl m_sldFrame[kRows];

  // 0 for recording time, 1 for disk size. The starting 0 doesn't mean a mode was chosen:
  // OnCalculate reads the buttons and sets this before each calculation.
  int m_nCalcMode;
  CButton m_btnModeRecTime;
  CButton m_btnModeHddSize;
  CString m_strHddSize;
  CString m_strMonths;
  CString m_strDays;
  CString m_strFrameText;

  // Owned by the dialog. Null stands for no table to work on, and OnCommand and OnNotify test for
  // it.
  CCameraTable* m_pCameraTable;
  CFrameAllocator m_FrameAllocator;
  CCapacityCalc m_CapacityCalc;
};
