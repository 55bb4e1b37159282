// Controls driven by messages from the program's code: what each message does, and that none of it notifies.
#include <gtest/gtest.h>

#include <cstring>

#include "LayerTestFixture.h"
#include "platform/testing/DialogDriver.h"
#include "platform/testing/ListWatch.h"

namespace {

// Drives the controls of a test dialog by messages and wrapper calls, then compares the answer
// with the state read back by message and with what the driver sees on the widget. SetUp opens the
// dialog, and many list tests start from the three entries of FillThree. TearDown fails a test if
// a handler was logged, so a test that fires a handler on purpose must clear dlg->log before it
// ends.
class ControlMessageTest : public LayerTest {
 protected:
  void SetUp() override { Open(); }

  void TearDown() override {
    // Nothing the program's code did here may have reached a handler.
    const std::vector<std::string> handled = Handled(true);
    EXPECT_TRUE(handled.empty()) << "first notification: " << (handled.empty() ? "" : handled.front());
  }

  // The result of GetDlgItem is used unchecked, so id must be that of a control in the dialog; an
  // unknown id yields null.
  LRESULT Send(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return dlg->GetDlgItem(id)->SendMessage(message, wParam, lParam);
  }

  // An index of -1 becomes the largest WPARAM, which the list takes as "append". The text pointer
  // need only live for the call: FillThree's string is gone before the entries are read back.
  LRESULT Insert(int id, int index, const char* text) {
    return Send(id, CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
  }

  // Item i carries the data 10 * (i + 1), so the entries hold 10, 20 and 30, and a test can tell
  // which entry a value came from. A failed ASSERT leaves only this helper; the calling test goes
  // on.
  void FillThree(int id) {
    for (int i = 0; i < 3; ++i) {
      const std::string text = "item " + std::to_string(i);
      ASSERT_EQ(Insert(id, i, text.c_str()), i);
      ASSERT_EQ(Send(id, CB_SETITEMDATA, static_cast<WPARAM>(i), 10 * (i + 1)), CB_OKAY);
    }
  }
};

TEST_F(ControlMessageTest, ComboFilledByCodeStaysWithoutSelection) {
  for (int id : {IDC_LIST, IDC_EDITABLE}) {
    FillThree(id);
    // The first entry inserted must not become the current one by itself: with three entries
    // present the selection is still -1 and the text blank.
    EXPECT_EQ(Send(id, CB_GETCURSEL), -1) << id;
    EXPECT_EQ(driver->Text(id), "") << id;
    EXPECT_EQ(driver->Items(id), (std::vector<std::string>{"item 0", "item 1", "item 2"})) << id;
  }
}

TEST_F(ControlMessageTest, ComboInsertsAtAPositionAppendsAtMinusOneAndRefusesBeyondTheEnd) {
  FillThree(IDC_LIST);
  EXPECT_EQ(Insert(IDC_LIST, 1, "between"), 1);
  EXPECT_EQ(Insert(IDC_LIST, -1, "last"), 4);
  // Five entries exist by now, so index 9 is past the end: the insert is refused rather than
  // turned into an append, and the list below stays at five.
  EXPECT_EQ(Insert(IDC_LIST, 9, "far"), CB_ERR);
  EXPECT_EQ(driver->Items(IDC_LIST), (std::vector<std::string>{"item 0", "between", "item 1", "item 2", "last"}));
  // Data travels with its entry: "item 1" moved from index 1 to 2 when "between" went in, and
  // still holds 20.
  EXPECT_EQ(dlg->m_cboList.GetItemData(2), 20u);
}

TEST_F(ControlMessageTest, ComboSetCurSel) {
  struct Case {
    const char* name;
    int select;
    LRESULT answer;
    int selected;
    const char* text;
  };
  const Case cases[] = {
      {"an entry", 1, 1, 1, "item 1"},
      {"minus one leaves it blank", -1, CB_ERR, -1, ""},
      {"one past the end leaves it blank", 3, CB_ERR, -1, ""},
      {"far beyond leaves it blank", 100, CB_ERR, -1, ""},
  };
  FillThree(IDC_LIST);
  for (const Case& c : cases) {
    // Each case starts from a real selection, so the blank ones prove that the message cleared it
    // and not that nothing was selected.
    Send(IDC_LIST, CB_SETCURSEL, 2);
    // CB_ERR does not mean that nothing happened: for -1 and for an index past the end the
    // selection is removed, and the answer is CB_ERR all the same.
    EXPECT_EQ(Send(IDC_LIST, CB_SETCURSEL, static_cast<WPARAM>(c.select)), c.answer) << c.name;
    EXPECT_EQ(Send(IDC_LIST, CB_GETCURSEL), c.selected) << c.name;
    EXPECT_EQ(driver->CurSel(IDC_LIST), c.selected) << c.name;
    EXPECT_EQ(driver->Text(IDC_LIST), c.text) << c.name;
  }
}

TEST_F(ControlMessageTest, ComboItemDataIsKeptPerItemAndCbErrForNoItem) {
  FillThree(IDC_LIST);
  EXPECT_EQ(Send(IDC_LIST, CB_SETITEMDATA, 1, 0xFFFFFFFF), CB_OKAY);
  EXPECT_EQ(dlg->m_cboList.GetItemData(0), 10u);
  EXPECT_EQ(dlg->m_cboList.GetItemData(1), 0xFFFFFFFFu);
  EXPECT_EQ(driver->ItemData(IDC_LIST, 2), 30);
  EXPECT_EQ(Send(IDC_LIST, CB_GETITEMDATA, 3), CB_ERR);
  // An index of -1 appends in CB_INSERTSTRING, but here it names no item, neither the last nor the
  // selected one.
  EXPECT_EQ(Send(IDC_LIST, CB_GETITEMDATA, static_cast<WPARAM>(-1)), CB_ERR);
  EXPECT_EQ(Send(IDC_LIST, CB_SETITEMDATA, 3, 5), CB_ERR);
}

TEST_F(ControlMessageTest, ComboDeleteStringAnswersTheCountLeftThenCbErr) {
  FillThree(IDC_LIST);
  dlg->m_cboList.SetCurSel(2);
  // Deleting the selected entry leaves the combo without a selection.
  EXPECT_EQ(Send(IDC_LIST, CB_DELETESTRING, 2), 2);
  EXPECT_EQ(dlg->m_cboList.GetCurSel(), -1);
  EXPECT_EQ(Send(IDC_LIST, CB_DELETESTRING, 0), 1);
  // Zero is a success here, the count left after the last entry went; only the next call, on an
  // empty list, fails.
  EXPECT_EQ(Send(IDC_LIST, CB_DELETESTRING, 0), 0);
  EXPECT_EQ(Send(IDC_LIST, CB_DELETESTRING, 0), CB_ERR);
  EXPECT_EQ(dlg->m_cboList.GetCount(), 0);
}

TEST_F(ControlMessageTest, ComboDeletingBeforeTheSelectionKeepsTheSelectedEntry) {
  FillThree(IDC_LIST);
  dlg->m_cboList.SetCurSel(2);
  EXPECT_EQ(Send(IDC_LIST, CB_DELETESTRING, 0), 2);
  // The selection follows the entry, not the index: with entry 0 gone, "item 2" slides from 2 to 1
  // and stays selected.
  EXPECT_EQ(dlg->m_cboList.GetCurSel(), 1);
  EXPECT_EQ(driver->Text(IDC_LIST), "item 2");
}

TEST_F(ControlMessageTest, ComboEntryTextAndReset) {
  FillThree(IDC_LIST);
  CString text;
  EXPECT_EQ(dlg->m_cboList.GetLBText(1, text), 6);
  EXPECT_STREQ(text, "item 1");
  EXPECT_EQ(dlg->m_cboList.GetLBText(7, text), CB_ERR);
  // A start of -1 searches from the first entry, and the match ignores case.
  EXPECT_EQ(Send(IDC_LIST, CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("ITEM 2")), 2);
  dlg->m_cboList.ResetContent();
  EXPECT_EQ(dlg->m_cboList.GetCount(), 0);
  EXPECT_EQ(dlg->m_cboList.GetCurSel(), -1);
}

// Every list message of the program, in an order where each depends on the ones before; the answers, in order.
std::vector<LRESULT> ListScript(CComboBox& list) {
  std::vector<LRESULT> answers;
  list.ResetContent();
  for (const char* text : {"item 0", "item 1", "item 2"}) {
    const int at = list.AddString(text);
    answers.push_back(at);
    answers.push_back(list.SetItemData(at, static_cast<DWORD_PTR>(10 * (at + 1))));
  }
  // The list is now item 0, between, item 1, item 2. Index 2 therefore answers 20, the data of
  // "item 1", and selecting 3 picks "item 2", which DeleteString(0) then shifts to index 2.
  answers.push_back(list.InsertString(1, "between"));
  answers.push_back(static_cast<LRESULT>(list.GetItemData(2)));
  answers.push_back(list.SetCurSel(3));
  answers.push_back(list.DeleteString(0));
  answers.push_back(list.GetCurSel());
  answers.push_back(list.SendMessage(CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("ITEM 1")));
  // The search starts after entry 0 and wraps round, so "betw" is found at index 0 last of all and
  // becomes the selection that GetLBText reads next.
  answers.push_back(list.SendMessage(CB_SELECTSTRING, 0, reinterpret_cast<LPARAM>("betw")));
  CString text;
  answers.push_back(list.GetLBText(list.GetCurSel(), text));
  answers.push_back(text == "between");
  // Refused with CB_ERR, as only three entries are left; the count that follows must still be 3.
  answers.push_back(list.InsertString(9, "far"));
  answers.push_back(list.GetCount());
  return answers;
}

// In a handler, a closed list's changes wait for the handler's end and reach the widget at once; every message
// still answers as the ones before it left the list.
TEST_F(ControlMessageTest, ComboMessagesInAHandlerAnswerAsAtOnceAndReachTheWidgetInOneChange) {
  // This run outside any handler sets the reference for the answers and the final state that the
  // run inside the handler must reproduce.
  const std::vector<LRESULT> atOnce = ListScript(dlg->m_cboList);
  const std::vector<std::string> items = driver->Items(IDC_LIST);
  const int selected = driver->CurSel(IDC_LIST);
  const std::string shown = driver->Text(IDC_LIST);
  EXPECT_EQ(items, (std::vector<std::string>{"between", "item 1", "item 2"}));
  EXPECT_EQ(shown, "between");

  // Empties the list so that the entries checked later can only come from the handler's run, not
  // from the one above.
  dlg->m_cboList.ResetContent();
  std::vector<LRESULT> inHandler;
  dlg->onApply = [&](CLayerTestDlg& d) { inHandler = ListScript(d.m_cboList); };
  const platform::testing::ListWatch watch(*dlg->GetDlgItem(IDC_LIST));
  // Low word the control's id, high word the notification code: this is the form in which a button
  // click reaches the dialog, and it runs onApply before SendMessage returns.
  dlg->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDC_APPLY), static_cast<WORD>(BN_CLICKED)), 0);
  // The click was logged on purpose; left in the log, it would fail the check in TearDown.
  dlg->log.clear();

  EXPECT_EQ(inHandler, atOnce);
  EXPECT_EQ(driver->Items(IDC_LIST), items);
  EXPECT_EQ(driver->ItemData(IDC_LIST, 1), 20);
  EXPECT_EQ(driver->CurSel(IDC_LIST), selected);
  EXPECT_EQ(driver->Text(IDC_LIST), shown);
  EXPECT_EQ(watch.ModelChanges(), 1);  // the list replaced, not a change per entry
}

// A dropped list is the one the user is looking at: a handler's changes reach it as they come, entry by entry.
TEST_F(ControlMessageTest, ADroppedListTakesAHandlersChangesAtOnce) {
  dlg->m_cboList.ResetContent();
  dlg->m_cboList.AddString("zero");  // an empty list does not drop
  Send(IDC_LIST, CB_SHOWDROPDOWN, TRUE);
  ASSERT_EQ(Send(IDC_LIST, CB_GETDROPPEDSTATE), TRUE);
  std::vector<std::string> shownInHandler;
  dlg->onApply = [&](CLayerTestDlg& d) {
    d.m_cboList.AddString("first");
    // Read in the middle of the handler: the widget must already show "first" while "second" is
    // still to come.
    shownInHandler = driver->Items(IDC_LIST);
    d.m_cboList.AddString("second");
  };
  // Watching starts after "zero" was added, so the two changes counted below are the handler's two
  // AddString calls.
  const platform::testing::ListWatch watch(*dlg->GetDlgItem(IDC_LIST));
  dlg->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDC_APPLY), static_cast<WORD>(BN_CLICKED)), 0);
  dlg->log.clear();
  EXPECT_EQ(shownInHandler, (std::vector<std::string>{"zero", "first"}));
  EXPECT_EQ(watch.ModelChanges(), 2);
  Send(IDC_LIST, CB_SHOWDROPDOWN, FALSE);
  EXPECT_EQ(Send(IDC_LIST, CB_GETDROPPEDSTATE), FALSE);
  EXPECT_EQ(driver->Items(IDC_LIST), (std::vector<std::string>{"zero", "first", "second"}));
}

TEST_F(ControlMessageTest, TrackbarRangeAndClampedPosition) {
  struct Case {
    int set;
    int expected;
  };
  dlg->m_sldSlider.SetRange(1, 30, TRUE);
  EXPECT_EQ(Send(IDC_SLIDER, TBM_GETRANGEMIN), 1);
  EXPECT_EQ(Send(IDC_SLIDER, TBM_GETRANGEMAX), 30);
  // The last case matters for what follows: it leaves the position at 30, which the range of 1 to
  // 25 must then pull down to 25.
  for (const Case& c : {Case{15, 15}, Case{0, 1}, Case{-5, 1}, Case{45, 30}, Case{30, 30}}) {
    Send(IDC_SLIDER, TBM_SETPOS, TRUE, c.set);
    EXPECT_EQ(Send(IDC_SLIDER, TBM_GETPOS), c.expected) << "set " << c.set;
    EXPECT_EQ(driver->SliderPos(IDC_SLIDER), c.expected) << "set " << c.set;
  }
  // A narrower range pulls the position in.
  dlg->m_sldSlider.SetRange(1, 25, TRUE);
  EXPECT_EQ(dlg->m_sldSlider.GetPos(), 25);
  EXPECT_EQ(driver->SliderMax(IDC_SLIDER), 25);
}

TEST_F(ControlMessageTest, CheckStates) {
  struct Case {
    int id;
    WPARAM set;
    LRESULT read;
  };
  const Case cases[] = {
      {IDC_CHECK, BST_CHECKED, BST_CHECKED},       {IDC_CHECK, BST_UNCHECKED, BST_UNCHECKED},
      {IDC_CHECK, BST_INDETERMINATE, BST_CHECKED},  // a two-state box shows it as checked
      {IDC_RADIO_A2, BST_CHECKED, BST_CHECKED},    {IDC_RADIO_A2, BST_UNCHECKED, BST_UNCHECKED},
  };
  // The order counts for the check box: it is unchecked just before the indeterminate case, so
  // reading it as checked is the work of that message.
  for (const Case& c : cases) {
    Send(c.id, BM_SETCHECK, c.set);
    EXPECT_EQ(Send(c.id, BM_GETCHECK), c.read) << c.id << " set " << c.set;
    EXPECT_EQ(driver->CheckState(c.id), c.read) << c.id << " set " << c.set;
  }
}

TEST_F(ControlMessageTest, CheckingARadioByCodeLeavesTheRestOfItsGroupAlone) {
  // BM_SETCHECK changes only the button it is sent to, so both radios end up checked; code that
  // wants one choice must uncheck the others itself.
  Send(IDC_RADIO_A1, BM_SETCHECK, BST_CHECKED);
  Send(IDC_RADIO_A2, BM_SETCHECK, BST_CHECKED);
  EXPECT_TRUE(driver->IsChecked(IDC_RADIO_A1));
  EXPECT_TRUE(driver->IsChecked(IDC_RADIO_A2));
}

TEST_F(ControlMessageTest, WindowTextOfEachKindRoundTrips) {
  const int ids[] = {IDC_TEXT, IDC_NUMBER, IDC_CHECK, IDC_APPLY, IDC_STATE, IDC_CAPTION_PREFIX};
  for (int id : ids) {
    CWnd* control = dlg->GetDlgItem(id);
    control->SetWindowText("정보 & more");
    CString text;
    // The length is in UTF-8 bytes: 6 for the two Korean syllables and 7 for the rest, 13 in all.
    // The ampersand comes back as set, not taken as a mnemonic mark.
    EXPECT_EQ(control->GetWindowText(text), static_cast<int>(std::strlen("정보 & more"))) << id;
    EXPECT_STREQ(text, "정보 & more") << id;
    EXPECT_EQ(driver->Text(id), "정보 & more") << id;
  }
  dlg->SetWindowText("New caption");
  // Id 0 asks the driver for the dialog's own caption.
  EXPECT_EQ(driver->Text(0), "New caption");
}

TEST_F(ControlMessageTest, GetTextStopsAtTheBufferSize) {
  dlg->GetDlgItem(IDC_TEXT)->SetWindowText("abcdef");
  char buffer[4] = {'x', 'x', 'x', 'x'};
  // The size includes the terminator: of "abcdef" a buffer of 4 gets "abc" and a null, and the
  // answer counts the 3 characters without it. WM_GETTEXTLENGTH still tells the full 6.
  EXPECT_EQ(Send(IDC_TEXT, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer)), 3);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(Send(IDC_TEXT, WM_GETTEXTLENGTH), 6);
}

TEST_F(ControlMessageTest, StaticsKeepTheirTextAsWritten) {
  EXPECT_EQ(driver->Text(IDC_CAPTION_PREFIX), "Fish && &Chips");
  EXPECT_EQ(driver->Text(IDC_CAPTION_NOPREFIX), "50% & more");
}

TEST_F(ControlMessageTest, EnableWindowAnswersWhetherItWasDisabled) {
  CWnd* edit = dlg->GetDlgItem(IDC_TEXT);
  // The answer is the state before the call, not success: FALSE from an enabled control, TRUE once
  // it is disabled, also for the call that enables it again.
  EXPECT_FALSE(edit->EnableWindow(FALSE));
  EXPECT_TRUE(edit->EnableWindow(FALSE));
  EXPECT_FALSE(edit->IsWindowEnabled());
  EXPECT_FALSE(driver->IsEnabled(IDC_TEXT));
  EXPECT_TRUE(edit->EnableWindow(TRUE));
  EXPECT_TRUE(driver->IsEnabled(IDC_TEXT));
}

TEST_F(ControlMessageTest, TextSetByCodeMayExceedTheLimitTheUserIsHeldTo) {
  Send(IDC_NUMBER, EM_LIMITTEXT, 3);
  dlg->GetDlgItem(IDC_NUMBER)->SetWindowText("12345");
  EXPECT_EQ(driver->Text(IDC_NUMBER), "12345");
  // The longer text neither gets cut nor raises the limit.
  EXPECT_EQ(Send(IDC_NUMBER, EM_GETLIMITTEXT), 3);
}

TEST_F(ControlMessageTest, BoundMembersAndWrappersAnswerForTheirControls) {
  // For a control bound to a member, the lookup must give the member object itself, so addresses
  // are compared.
  EXPECT_EQ(dlg->GetDlgItem(IDC_CHECK), &dlg->m_chkCheck);
  EXPECT_EQ(CWnd::FromHandle(dlg->m_cboList.GetSafeHwnd()), &dlg->m_cboList);
  CWnd* text = dlg->GetDlgItem(IDC_TEXT);
  ASSERT_NE(text, nullptr);
  // A control without a member gets a wrapper, and asking again must give the same one, so a
  // pointer kept by the caller still matches.
  EXPECT_EQ(dlg->GetDlgItem(IDC_TEXT), text);
  EXPECT_EQ(CWnd::FromHandle(text->GetSafeHwnd()), text);
  EXPECT_EQ(text->GetDlgCtrlID(), IDC_TEXT);
  EXPECT_EQ(dlg->GetDlgItem(4242), nullptr);
  // The exchange runs again but binds nothing anew.
  const int before = dlg->exchanges;
  dlg->UpdateData(FALSE);
  EXPECT_EQ(dlg->exchanges, before + 1);
  EXPECT_EQ(dlg->GetDlgItem(IDC_CHECK), &dlg->m_chkCheck);
}

TEST_F(ControlMessageTest, FocusedControlIsFoundThroughItsHandle) {
  dlg->GetDlgItem(IDC_TEXT)->SetFocus();
  EXPECT_EQ(driver->FocusId(), IDC_TEXT);
  CWnd* focus = CWnd::FromHandle(GetFocus());
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus->GetDlgCtrlID(), IDC_TEXT);
}

}  // namespace
