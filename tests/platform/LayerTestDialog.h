// The layer tests' dialog: records every command, notification, scroll, system command and key its code sees.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/layer/LayerTest.h"
#include "platform/Framework.h"

// The tests' application object: F1's help command ends up in its message map.
class CLayerTestApp : public CWinApp {
 public:
  DECLARE_MESSAGE_MAP()
};

class CLayerTestDlg : public CDialog {
 public:
  static constexpr UINT kCustomSysCommand = 0x0010;

  explicit CLayerTestDlg(UINT templateId = IDD_CONTROLS, CWnd* parent = nullptr);

  // What the dialog's code saw, in order: "OnCommand <id> <code>", "clicked <id> check=<n>",
  // "selchange <id> sel=<n>", "editchange <id>", "enchange <id>", "released <id> pos=<n>",
  // "hscroll <code> pos=<n> from=<id>", "syscommand <command>", "paint".
  std::vector<std::string> log;
  // Virtual keys of the key-downs PreTranslateMessage saw, and the one it keeps for itself.
  std::vector<int> keys;
  int swallowKey = -1;  // none: 0 is what punctuation keys, which have no virtual key here, arrive as
  // Extra work at the end of OnInitDialog, in a click of Apply, in a new choice in the list and in a
  // system command.
  std::function<void(CLayerTestDlg&)> onInit;
  std::function<void(CLayerTestDlg&)> onApply;
  std::function<void(CLayerTestDlg&)> onListChange;
  std::function<void(CLayerTestDlg&, UINT)> onSysCommand;
  // Paints the icon at this point in OnPaint (x < 0: no painting of its own).
  int iconX = -1;
  int iconY = -1;
  int exchanges = 0;

  CButton m_chkCheck;
  CComboBox m_cboList;
  CSliderCtrl m_sldSlider;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  afx_msg void OnClicked(UINT nId);
  afx_msg void OnApply();
  afx_msg void OnListChange();
  afx_msg void OnEditableChange();
  afx_msg void OnEditableEdit();
  afx_msg void OnNumberChange();
  afx_msg void OnSliderReleased(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  afx_msg void OnPaint();

  DECLARE_MESSAGE_MAP()

 private:
  void Record(const std::string& entry) { log.push_back(entry); }
};
