// Control classes: each typed member is a one-line wrapper over SendMessage to the bound control.
#pragma once

#include "platform/Wnd.h"

// Turns typed calls into window messages and casts the replies back. The classes hold no data of
// their own: items, selection and positions live in the window bound to the CWnd base, so a member
// has to be bound, as DDX_Control does, before its calls can reach a control. Combo box error
// replies such as CB_ERR come through as plain return values for the caller to test.
class CString;

class CButton : public CWnd {
 public:
  int GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
};

class CComboBox : public CWnd {
 public:
  int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
  // CB_ERR (-1) while nothing is selected, so test the result before using it as an index.
  int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
  int SetCurSel(int select) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(select))); }
  int InsertString(int index, LPCTSTR text) {
    return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
  }
  int AddString(LPCTSTR text) { return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
  int DeleteString(UINT index) { return static_cast<int>(SendMessage(CB_DELETESTRING, index)); }
  void ResetContent() { SendMessage(CB_RESETCONTENT); }
  // A CB_ERR reply becomes the all-ones value here, so an item that stores that value looks the
  // same as a failure.
  DWORD_PTR GetItemData(int index) const {
    return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(index)));
  }
  int SetItemData(int index, DWORD_PTR data) {
    return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
  }
  // Leaves out the terminating zero; a buffer for CB_GETLBTEXT needs one byte more, as GetLBText
  // allots.
  int GetLBTextLen(int index) const {
    return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index)));
  }
  // CB_GETLBTEXTLEN, then CB_GETLBTEXT into the string; CB_ERR for no such item.
  int GetLBText(int index, CString& text) const;
};

class CSliderCtrl : public CWnd {
 public:
  // Two messages, so that the range is not cut to 16 bits as TBM_SETRANGE would.
  void SetRange(int min, int max, BOOL redraw = FALSE) {
    // Sent without redraw, so that a repaint can come only with the second message, when both ends
    // are set.
    SendMessage(TBM_SETRANGEMIN, FALSE, min);
    SendMessage(TBM_SETRANGEMAX, static_cast<WPARAM>(redraw), max);
  }
  int GetRangeMin() const { return static_cast<int>(SendMessage(TBM_GETRANGEMIN)); }
  int GetPos() const { return static_cast<int>(SendMessage(TBM_GETPOS)); }
  void SetPos(int pos) { SendMessage(TBM_SETPOS, TRUE, pos); }
};

class CEdit : public CWnd {
 public:
  void LimitText(int chars = 0) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(chars)); }
};

class CStatic : public CWnd {};
