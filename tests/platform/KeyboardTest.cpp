// Keys in a dialog: PreTranslateMessage first, then the standard dialog keys and the edits' input rules.
#include <gtest/gtest.h>

#include "LayerTestFixture.h"
#include "platform/testing/DialogDriver.h"
#include "platform/testing/MessageBoxRecorder.h"

namespace {

// Opens no dialog by itself, unlike a fixture with a SetUp of its own: each test calls Open, so it
// can choose another template or start again with a new dialog for each row of a table.
class KeyboardTest : public LayerTest {};

// The key is recorded before it is swallowed: both X presses appear in keys although neither
// letter reaches the edit, which leaves "y2" of "xyx2".
TEST_F(KeyboardTest, PreTranslateMessageSeesEveryKeyFirstAndKeepsWhatItTakes) {
  Open();
  dlg->swallowKey = 'X';
  ASSERT_TRUE(driver->TypeText(IDC_TEXT, "xyx2"));
  EXPECT_EQ(driver->Text(IDC_TEXT), "y2");
  // Ctrl, then A (TypeText's select-all), then the four characters; letters arrive as upper-case virtual keys.
  EXPECT_EQ(dlg->keys, (std::vector<int>{VK_CONTROL, 'A', 'X', 'Y', 'X', '2'}));
}

TEST_F(KeyboardTest, OpenComboListKeepsItsKeys) {
  Open();
  for (const char* text : {"zero", "one", "two"}) dlg->m_cboList.AddString(text);
  dlg->m_cboList.SetCurSel(0);
  driver->Click(IDC_LIST);  // opens the list
  // Cleared after the click, so that what opening the list recorded cannot be mistaken for an
  // effect of the two keys below.
  dlg->keys.clear();
  dlg->log.clear();
  driver->PressKey(0, VK_DOWN);
  driver->PressKey(0, VK_RETURN);
  // Neither key went past the dialog's PreTranslateMessage: Enter picked the entry and did not press OK.
  EXPECT_TRUE(dlg->keys.empty());
  // Down moves from entry 0 to entry 1 and Enter takes it, hence one selection change with sel=1.
  EXPECT_EQ(Handled(true), (std::vector<std::string>{"OnCommand 1040 1", "selchange 1040 sel=1"}));
  EXPECT_FALSE(driver->Ended());
}

// A radio group counts as a single stop, so Tab goes from A1 straight to B1. The first control
// stands again at the end of the list to check that Tab wraps round after Cancel.
TEST_F(KeyboardTest, TabFollowsTheCreationOrderOfTabStopsAndShiftTabGoesBack) {
  Open();
  // The first tab stop has the focus; the disabled check box and the hidden button are skipped.
  const std::vector<int> order = {IDC_RADIO_A1, IDC_RADIO_B1, IDC_CHECK, IDC_NUMBER, IDC_TEXT, IDC_LIST,
                                  IDC_EDITABLE, IDC_SLIDER,   IDC_APPLY, IDOK,       IDCANCEL, IDC_RADIO_A1};
  EXPECT_EQ(driver->FocusId(), order.front());
  for (std::size_t i = 1; i < order.size(); ++i) {
    driver->PressKey(0, VK_TAB);
    EXPECT_EQ(driver->FocusId(), order[i]) << "after " << order[i - 1];
  }
  // Starts where the forward loop left the focus, on the last entry, and walks the same list
  // backwards; its first step checks that Shift+Tab wraps from the first stop to Cancel.
  for (std::size_t i = order.size() - 1; i > 0; --i) {
    driver->PressKey(0, VK_TAB, DialogDriver::kShift);
    EXPECT_EQ(driver->FocusId(), order[i - 1]) << "back from " << order[i];
  }
}

TEST_F(KeyboardTest, TabIntoARadioGroupLandsOnItsCheckedRadio) {
  Open();
  // Checks a radio other than the group's first one, so that landing on the checked radio can be
  // told from landing on the start of the group.
  dlg->GetDlgItem(IDC_RADIO_A2)->SendMessage(BM_SETCHECK, BST_CHECKED);
  driver->PressKey(IDCANCEL, VK_TAB);
  EXPECT_EQ(driver->FocusId(), IDC_RADIO_A2);
}

TEST_F(KeyboardTest, ArrowsMoveAndCheckWithinTheRadioGroupOnly) {
  Open();
  driver->Click(IDC_RADIO_A1);
  // The click only puts the focus on A1; its own entries must not count among those of the arrows.
  dlg->log.clear();
  struct Step {
    int key;
    int focus;
  };
  // The group runs from A1 to A3 and wraps round; B1 starts the next group.
  const Step steps[] = {
      {VK_DOWN, IDC_RADIO_A2}, {VK_RIGHT, IDC_RADIO_A3}, {VK_DOWN, IDC_RADIO_A1}, {VK_UP, IDC_RADIO_A3}};
  std::vector<std::string> expected;
  for (const Step& step : steps) {
    driver->PressKey(0, step.key);
    EXPECT_EQ(driver->FocusId(), step.focus);
    EXPECT_TRUE(driver->IsChecked(step.focus));
    // An arrow acts like a click on the radio it reaches: the command comes first, and by the time
    // the handler runs the button is already checked.
    expected.push_back("OnCommand " + std::to_string(step.focus) + " 0");
    expected.push_back("clicked " + std::to_string(step.focus) + " check=1");
  }
  EXPECT_EQ(Handled(true), expected);
  // The last step, Up from A1, wraps back to A3, so the other two of the group must have lost
  // their check, and the neighbouring group must not have gained one.
  EXPECT_FALSE(driver->IsChecked(IDC_RADIO_A1));
  EXPECT_FALSE(driver->IsChecked(IDC_RADIO_A2));
  EXPECT_FALSE(driver->IsChecked(IDC_RADIO_B1));
}

TEST_F(KeyboardTest, EnterClicksTheDefaultPushButtonOrTheFocusedOne) {
  struct Case {
    const char* name;
    int focus;
    unsigned modifiers;
    std::vector<std::string> commands;
    bool ends;
  };
  const Case cases[] = {
      {"from an edit: the default button, OK", IDC_TEXT, DialogDriver::kNoModifier, {"OnCommand 1 0"}, true},
      {"from a push button: that button",
       IDC_APPLY,
       DialogDriver::kNoModifier,
       {"OnCommand 1060 0", "clicked 1060"},
       false},
      {"keypad Enter from an edit", IDC_TEXT, DialogDriver::kKeypad, {"OnCommand 1 0"}, true},
      {"keypad Enter from a push button",
       IDC_APPLY,
       DialogDriver::kKeypad,
       {"OnCommand 1060 0", "clicked 1060"},
       false},
  };
  for (const Case& c : cases) {
    // A new dialog for each case: Enter on the default button ends the one before, and keys and
    // log are compared whole, so they must start empty.
    Open();
    driver->PressKey(c.focus, VK_RETURN, c.modifiers);
    // The keypad's Enter is the same virtual key as the main one.
    EXPECT_EQ(dlg->keys, std::vector<int>{VK_RETURN}) << c.name;
    EXPECT_EQ(Handled(true), c.commands) << c.name;
    EXPECT_EQ(driver->Ended(), c.ends) << c.name;
    // The end code is asked for only where the case expects the dialog to have ended.
    if (c.ends) {
      EXPECT_EQ(driver->EndCode(), IDOK) << c.name;
    }
  }
}

TEST_F(KeyboardTest, EnterWithoutADefaultPushButtonIsTheOkCommand) {
  Open(IDD_NO_DEFAULT);
  // The focus is on a check box, which Enter does not click: the only entry is the OK command, and
  // it still ends the dialog.
  driver->PressKey(IDC_CHECK, VK_RETURN);
  EXPECT_EQ(Handled(true), (std::vector<std::string>{"OnCommand 1 0"}));
  EXPECT_EQ(driver->EndCode(), IDOK);
}

// Both keys arrive at the same Cancel command, 2, but Alt+F4 gets there through a system command,
// which the dialog's code sees first.
TEST_F(KeyboardTest, EscapeAndAltF4EndTheDialogWithCancel) {
  struct Case {
    const char* name;
    int key;
    unsigned modifiers;
    std::vector<std::string> commands;
  };
  const Case cases[] = {
      {"Esc", VK_ESCAPE, DialogDriver::kNoModifier, {"OnCommand 2 0"}},
      {"Alt+F4", VK_F4, DialogDriver::kAlt, {"syscommand 61536", "OnCommand 2 0"}},
  };
  for (const Case& c : cases) {
    Open();
    driver->PressKey(IDC_TEXT, c.key, c.modifiers);
    EXPECT_EQ(Handled(true), c.commands) << c.name;
    EXPECT_TRUE(driver->Ended()) << c.name;
    EXPECT_EQ(driver->EndCode(), IDCANCEL) << c.name;
  }
}

TEST_F(KeyboardTest, F1ReachesTheApplicationsHelpWhenNoWindowTakesIt) {
  Open();
  // Shift+F1 must do nothing: it opens no help window, and the single help command found further
  // down shows that it sent none either.
  driver->PressKey(IDC_TEXT, VK_F1, DialogDriver::kShift);
  EXPECT_EQ(HelpWindowText(), "");
  driver->PressKey(IDC_TEXT, VK_F1);
  EXPECT_EQ(Handled(true), (std::vector<std::string>{"OnCommand " + std::to_string(ID_HELP) + " 0"}));
  // The text is kept in a string because the window is closed before the expectations look at it.
  const std::string help = HelpWindowText();
  CloseHelpWindow();
  EXPECT_NE(help.find("Layer test help"), std::string::npos) << help;
  EXPECT_NE(help.find("This text is the help of the layer tests."), std::string::npos) << help;
  EXPECT_FALSE(driver->Ended());
}

TEST_F(KeyboardTest, EscapeClosesTheHelpWindowAndLeavesTheDialogOpen) {
  Open();
  driver->PressKey(IDC_TEXT, VK_F1);
  ASSERT_NE(HelpWindowText(), "");
  PressKeyInHelpWindow(VK_ESCAPE);
  // Waits for the window to go instead of looking once. The close that follows clears up if the
  // wait runs out, so that a failure here leaves no help window to the next test.
  EXPECT_TRUE(WaitFor([] { return HelpWindowText().empty(); })) << "the help window is still open";
  CloseHelpWindow();
  EXPECT_FALSE(driver->Ended());
}

// Qt's own document margin puts the text four pixels inside the frame.
TEST_F(KeyboardTest, HelpTextKeepsAMarginFromTheWindowsEdges) {
  Open();
  driver->PressKey(IDC_TEXT, VK_F1);
  const HelpTextOffset offset = HelpWindowTextOffset();
  CloseHelpWindow();
  // The bound of 10 lies well above the four pixels of the default margin, so falling back to that
  // default fails the test.
  EXPECT_GE(offset.left, 10);
  EXPECT_GE(offset.top, 10);
}

TEST_F(KeyboardTest, MenuKeyOpensTheSystemMenu) {
  Open();
  driver->PressKey(IDC_TEXT, VK_APPS);
  EXPECT_TRUE(IsSystemMenuOpen());
  // The menu is closed here so that it does not stay open beyond the test.
  CloseSystemMenu();
  EXPECT_FALSE(IsSystemMenuOpen());
}

TEST_F(KeyboardTest, NumberEditTakesDigitsOnlyTypedOrPasted) {
  struct Case {
    const char* name;
    bool paste;
    const char* input;
    const char* shown;
  };
  const Case cases[] = {
      {"typed digits", false, "1234", "1234"},
      {"typed letters are refused one by one", false, "12a3-4", "1234"},
      {"pasted digits", true, "987", "987"},
      {"a paste with a letter is refused whole", true, "98x7", "55"},
  };
  for (const Case& c : cases) {
    Open();
    // A known starting text makes a refused paste visible: "98x7" must leave "55", neither emptied
    // nor reduced to "987". In the typing cases it is replaced, since TypeText selects everything
    // first.
    dlg->GetDlgItem(IDC_NUMBER)->SetWindowText("55");
    ASSERT_TRUE(c.paste ? driver->PasteText(IDC_NUMBER, c.input) : driver->TypeText(IDC_NUMBER, c.input)) << c.name;
    EXPECT_EQ(driver->Text(IDC_NUMBER), c.shown) << c.name;
  }
}

TEST_F(KeyboardTest, LimitTextStopsTypingAtTheLimit) {
  Open();
  // With a limit of 3, the "4" and "5" of "12345" are dropped while the first three characters
  // stay.
  static_cast<CEdit*>(dlg->GetDlgItem(IDC_NUMBER))->LimitText(3);
  ASSERT_TRUE(driver->TypeText(IDC_NUMBER, "12345"));
  EXPECT_EQ(driver->Text(IDC_NUMBER), "123");
  // The user's typing notifies; the program's SetWindowText in Open did not.
  EXPECT_EQ(Handled(true).front(), "OnCommand 1030 768");
}

TEST_F(KeyboardTest, ALimitHoldsTypingAndLeavesTextSetByTheProgramWhole) {
  struct Case {
    const char* name;
    int id;
    UINT limitMessage;
  };
  const Case cases[] = {
      {"edit", IDC_NUMBER, EM_LIMITTEXT},
      {"combo box's field", IDC_EDITABLE, CB_LIMITTEXT},
  };
  for (const Case& c : cases) {
    Open();
    CWnd* control = dlg->GetDlgItem(c.id);
    control->SendMessage(c.limitMessage, 3);
    // Five characters against a limit of 3: the program's text is neither cut nor refused. The
    // typing that follows first selects all of it, which makes room for "678" before the limit
    // stops the rest.
    control->SetWindowText("12345");
    EXPECT_EQ(driver->Text(c.id), "12345") << c.name;
    ASSERT_TRUE(driver->TypeText(c.id, "67890")) << c.name;
    EXPECT_EQ(driver->Text(c.id), "678") << c.name;
  }
}

// A static cannot take the focus itself, so Alt+N passes it on to the number edit. The key is sent
// with id 0, to whichever control has the focus.
TEST_F(KeyboardTest, MnemonicOfAStaticMovesTheFocusToTheControlAfterIt) {
  Open();
  driver->PressKey(0, 'N', DialogDriver::kAlt);
  EXPECT_EQ(driver->FocusId(), IDC_NUMBER);
}

}  // namespace
