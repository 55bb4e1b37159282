// What a user's clicks, picks, drags and wheel turns send to the dialog, and what they leave in the controls.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "LayerTestFixture.h"
#include "platform/testing/DialogDriver.h"

namespace {

class UserInputTest : public LayerTest {
 protected:
  void SetUp() override { Open(); }

  void FillList(int id, int count) {
    CWnd* combo = dlg->GetDlgItem(id);
    for (int i = 0; i < count; ++i) {
      const std::string text = "item " + std::to_string(i);
      combo->SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.c_str()));
      combo->SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(i), 100 + i);
    }
  }
};

TEST_F(UserInputTest, AutoCheckBoxTogglesBeforeItSendsClicked) {
  driver->Click(IDC_CHECK);
  driver->Click(IDC_CHECK);
  EXPECT_EQ(Handled(), (std::vector<std::string>{"clicked 1020 check=1", "clicked 1020 check=0"}));
  EXPECT_FALSE(driver->IsChecked(IDC_CHECK));
}

TEST_F(UserInputTest, ClickOnStaticOrGroupBoxCreatedLaterStillReachesTheControlBelow) {
  // The empty static lies over the check box and the group box over the radios; both were created after them.
  driver->Click(IDC_CHECK);
  driver->Click(IDC_RADIO_A2);
  EXPECT_EQ(Handled(), (std::vector<std::string>{"clicked 1020 check=1", "clicked 1002 check=1"}));
}

TEST_F(UserInputTest, AutoRadioChecksItselfUnchecksItsGroupAndClicksAgainWhenChecked) {
  // Both groups start with none checked.
  for (int id : {IDC_RADIO_A1, IDC_RADIO_A2, IDC_RADIO_A3, IDC_RADIO_B1, IDC_RADIO_B2})
    EXPECT_FALSE(driver->IsChecked(id));
  driver->Click(IDC_RADIO_A1);
  driver->Click(IDC_RADIO_B2);
  driver->Click(IDC_RADIO_A3);
  driver->Click(IDC_RADIO_A3);
  EXPECT_EQ(Handled(), (std::vector<std::string>{"clicked 1001 check=1", "clicked 1012 check=1", "clicked 1003 check=1",
                                                 "clicked 1003 check=1"}));
  // Each group is its own exclusive set.
  EXPECT_FALSE(driver->IsChecked(IDC_RADIO_A1));
  EXPECT_TRUE(driver->IsChecked(IDC_RADIO_A3));
  EXPECT_TRUE(driver->IsChecked(IDC_RADIO_B2));
}

TEST_F(UserInputTest, DisabledAndHiddenControlsSendNothing) {
  driver->Click(IDC_DISABLED_CHECK);
  EXPECT_FALSE(driver->IsChecked(IDC_DISABLED_CHECK));
  EXPECT_FALSE(driver->IsEnabled(IDC_DISABLED_CHECK));
  EXPECT_FALSE(driver->IsVisible(IDC_HIDDEN_BUTTON));
  EXPECT_TRUE(Handled().empty());
}

TEST_F(UserInputTest, PushButtonGoesThroughOnCommandBeforeTheMap) {
  driver->Click(IDC_APPLY);
  EXPECT_EQ(Handled(true), (std::vector<std::string>{"OnCommand 1060 0", "clicked 1060"}));
}

TEST_F(UserInputTest, ComboPickWithTheMouseSendsSelChange) {
  FillList(IDC_LIST, 4);
  ASSERT_TRUE(driver->SelectItem(IDC_LIST, 2));
  EXPECT_EQ(Handled(), (std::vector<std::string>{"selchange 1040 sel=2"}));
  EXPECT_EQ(driver->CurSel(IDC_LIST), 2);
}

TEST_F(UserInputTest, ComboPickBeyondTheVisiblePartOfTheListScrollsToIt) {
  // The template's list shows only a few entries at a time.
  FillList(IDC_LIST, 24);
  for (int index : {23, 0, 12}) {
    ASSERT_TRUE(driver->SelectItem(IDC_LIST, index)) << index;
    EXPECT_EQ(driver->CurSel(IDC_LIST), index);
  }
}

TEST_F(UserInputTest, ComboKeysOnTheClosedListSendSelChange) {
  FillList(IDC_LIST, 4);
  dlg->m_cboList.SetCurSel(1);
  driver->KeySelect(IDC_LIST, VK_DOWN);
  driver->KeySelect(IDC_LIST, VK_END);
  driver->KeySelect(IDC_LIST, VK_END);  // already at the end: no change, no notification
  EXPECT_EQ(Handled(), (std::vector<std::string>{"selchange 1040 sel=2", "selchange 1040 sel=3"}));
}

TEST_F(UserInputTest, EditableComboPickAndTypedText) {
  FillList(IDC_EDITABLE, 3);
  ASSERT_TRUE(driver->SelectItem(IDC_EDITABLE, 1));
  EXPECT_EQ(driver->Text(IDC_EDITABLE), "item 1");
  // Text that matches no entry leaves the combo without a selection; an entry's text selects it.
  ASSERT_TRUE(driver->TypeText(IDC_EDITABLE, "other"));
  EXPECT_EQ(driver->CurSel(IDC_EDITABLE), -1);
  ASSERT_TRUE(driver->TypeText(IDC_EDITABLE, "item 2"));
  EXPECT_EQ(driver->CurSel(IDC_EDITABLE), 2);
  const std::vector<std::string> handled = Handled();
  ASSERT_FALSE(handled.empty());
  EXPECT_EQ(handled.front(), "selchange 1041 sel=1");
  EXPECT_EQ(handled.back(), "editchange 1041");
}

TEST_F(UserInputTest, TrackbarReleaseAfterDragOrChannelClickSendsReleasedCapture) {
  dlg->m_sldSlider.SetRange(1, 30, TRUE);
  dlg->m_sldSlider.SetPos(10);
  driver->DragSlider(IDC_SLIDER, 20);
  EXPECT_EQ(driver->SliderPos(IDC_SLIDER), 20);
  driver->ClickSliderChannel(IDC_SLIDER, true);
  const int afterPage = driver->SliderPos(IDC_SLIDER);
  EXPECT_GT(afterPage, 20);
  driver->ClickSliderChannel(IDC_SLIDER, false);
  EXPECT_LT(driver->SliderPos(IDC_SLIDER), afterPage);
  EXPECT_EQ(Handled(),
            (std::vector<std::string>{"released 1050 pos=20", "released 1050 pos=" + std::to_string(afterPage),
                                      "released 1050 pos=" + std::to_string(driver->SliderPos(IDC_SLIDER))}));
}

TEST_F(UserInputTest, KeyboardAndWheelMovesEndWithEndTrackAndTheTrackbarsHandle) {
  dlg->m_sldSlider.SetRange(1, 30, TRUE);
  dlg->m_sldSlider.SetPos(10);
  driver->PressKey(IDC_SLIDER, VK_RIGHT);
  EXPECT_EQ(driver->SliderPos(IDC_SLIDER), 11);
  driver->WheelSlider(IDC_SLIDER, 1);
  EXPECT_GT(driver->SliderPos(IDC_SLIDER), 11);
  // TB_ENDTRACK is 8; its position word is 0; the handle is the trackbar's.
  EXPECT_EQ(Handled(), (std::vector<std::string>{"hscroll 8 pos=0 from=1050", "hscroll 8 pos=0 from=1050"}));
}

// The trackbar answers the left button only: Qt's slider would jump to a middle-click, and a right-click
// belongs to the dialog.
TEST_F(UserInputTest, TrackbarIgnoresTheMiddleAndRightButtons) {
  dlg->m_sldSlider.SetRange(1, 30, TRUE);
  dlg->m_sldSlider.SetPos(3);
  driver->ClickSliderAt(IDC_SLIDER, 28, DialogDriver::Button::kMiddle);
  driver->ClickSliderAt(IDC_SLIDER, 28, DialogDriver::Button::kRight);
  EXPECT_EQ(driver->SliderPos(IDC_SLIDER), 3);
  EXPECT_EQ(Handled(), std::vector<std::string>{});
  driver->ClickSliderAt(IDC_SLIDER, 28, DialogDriver::Button::kLeft);
  EXPECT_GT(driver->SliderPos(IDC_SLIDER), 3);
  EXPECT_EQ(Handled().size(), 1u);
}

// Left, Up and Page Up move toward the minimum; the page is a fifth of the range unless the program sets one.
TEST_F(UserInputTest, TrackbarKeysMoveAsATrackbarsDo) {
  struct Case {
    const char* name;
    int key;
    int expected;
  };
  const Case cases[] = {
      {"Left", VK_LEFT, 14},     {"Up", VK_UP, 14},          {"Right", VK_RIGHT, 16}, {"Down", VK_DOWN, 16},
      {"Page Up", VK_PRIOR, 10}, {"Page Down", VK_NEXT, 20}, {"Home", VK_HOME, 1},    {"End", VK_END, 26},
  };
  dlg->m_sldSlider.SetRange(1, 26, TRUE);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dlg->m_sldSlider.SetPos(15);
    dlg->log.clear();
    driver->PressKey(IDC_SLIDER, c.key);
    EXPECT_EQ(driver->SliderPos(IDC_SLIDER), c.expected);
    EXPECT_EQ(Handled(), std::vector<std::string>{"hscroll 8 pos=0 from=1050"});
  }
}

TEST_F(UserInputTest, TrackbarPageFollowsTheRangeUntilTheProgramSetsOne) {
  CWnd* slider = dlg->GetDlgItem(IDC_SLIDER);
  dlg->m_sldSlider.SetRange(0, 100, TRUE);
  EXPECT_EQ(slider->SendMessage(TBM_GETPAGESIZE), 20);
  dlg->m_sldSlider.SetRange(1, 30, TRUE);
  EXPECT_EQ(slider->SendMessage(TBM_GETPAGESIZE), 5);
  EXPECT_EQ(slider->SendMessage(TBM_SETPAGESIZE, 0, 3), 5);
  dlg->m_sldSlider.SetRange(1, 25, TRUE);
  EXPECT_EQ(slider->SendMessage(TBM_GETPAGESIZE), 3);
  dlg->m_sldSlider.SetPos(10);
  driver->PressKey(IDC_SLIDER, VK_NEXT);
  EXPECT_EQ(driver->SliderPos(IDC_SLIDER), 13);
}

// A press whose release goes elsewhere (here to a modal dialog that opens while the button is held) still
// ends with NM_RELEASEDCAPTURE, and the trackbar stops paging.
TEST_F(UserInputTest, TrackbarHeldWhileAModalDialogOpensIsReleased) {
  dlg->m_sldSlider.SetRange(1, 30, TRUE);
  dlg->m_sldSlider.SetPos(1);
  dlg->onApply = [](CLayerTestDlg& d) {
    CLayerTestDlg small(IDD_SMALL, &d);
    small.DoModal();
  };
  std::vector<std::string> seenInModal;
  int posInModal = 0;
  OnNextModal([&](DialogDriver& small) {
    seenInModal = Handled();
    posInModal = driver->SliderPos(IDC_SLIDER);
    small.Click(IDOK);
  });

  driver->PressSliderChannel(IDC_SLIDER, true);
  const int pressedAt = driver->SliderPos(IDC_SLIDER);
  EXPECT_GT(pressedAt, 1);
  EXPECT_TRUE(driver->SliderHeld(IDC_SLIDER));
  driver->PressKey(IDC_APPLY, VK_SPACE);
  ASSERT_FALSE(seenInModal.empty());
  EXPECT_EQ(seenInModal.back(), "released 1050 pos=" + std::to_string(posInModal));

  // The release that finally comes moves nothing and sends nothing more, and nothing is left paging on.
  driver->ReleaseMouse(IDC_SLIDER);
  ProcessEvents();
  EXPECT_FALSE(driver->SliderHeld(IDC_SLIDER));
  EXPECT_EQ(driver->SliderPos(IDC_SLIDER), posInModal);
  EXPECT_EQ(Handled(), (std::vector<std::string>{"clicked " + std::to_string(IDC_APPLY),
                                                 "released 1050 pos=" + std::to_string(posInModal)}));
}

// A choice in a combo's list reaches the dialog once the list has closed, so its handler may run a modal
// dialog or destroy the dialog without pulling the list out from under its own code.
TEST(ComboPickHandlers, MayRunAModalDialogOrDestroyTheDialog) {
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroy" : "modal");
    CLayerTestDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
    DialogDriver driver(dlg);
    for (const char* text : {"one", "two", "three"}) dlg.m_cboList.AddString(text);
    bool modalShown = false;
    dlg.onListChange = [&](CLayerTestDlg& d) {
      EXPECT_FALSE(IsListOpen());
      if (destroy) {
        d.DestroyWindow();
        return;
      }
      OnNextModal([&](DialogDriver& small) {
        modalShown = true;
        small.Click(IDOK);
      });
      CLayerTestDlg small(IDD_SMALL, &d);
      small.DoModal();
    };
    EXPECT_TRUE(driver.SelectItem(IDC_LIST, 2));
    ProcessEvents();
    if (destroy) {
      EXPECT_FALSE(IsWindow(dlg.GetSafeHwnd()));
    } else {
      EXPECT_TRUE(modalShown);
      EXPECT_EQ(driver.CurSel(IDC_LIST), 2);
    }
  }
}

// The dialog is told of a pick in a combo's dropped list, made with the mouse or with the keys, only once the list
// has finished handling the event that made it, never from inside the popup's own code (where a modal loop or the
// dialog's end would pull the list out from under it).
TEST(ComboPickHandlers, AreToldOnceTheListHasFinishedWithTheEvent) {
  struct Case {
    const char* name;
    std::function<bool(DialogDriver&)> pick;  // picks the third entry of IDC_LIST
  };
  const Case cases[] = {
      {"a click on the entry", [](DialogDriver& driver) { return driver.SelectItem(IDC_LIST, 2); }},
      {"Alt+Down, Down, Down and Enter",
       [](DialogDriver& driver) {
         driver.PressKey(IDC_LIST, VK_DOWN, DialogDriver::kAlt);
         if (!IsListOpen()) return false;
         driver.PressKey(0, VK_DOWN);
         driver.PressKey(0, VK_DOWN);
         driver.PressKey(0, VK_RETURN);
         return !IsListOpen();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLayerTestDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
    DialogDriver driver(dlg);
    for (const char* text : {"one", "two", "three"}) dlg.m_cboList.AddString(text);
    dlg.m_cboList.SetCurSel(0);
    std::vector<bool> popupBusyWhenTold;
    dlg.onListChange = [&](CLayerTestDlg&) { popupBusyWhenTold.push_back(PopupHandlingEvent()); };

    const PopupEventWatch watch;
    ASSERT_TRUE(c.pick(driver));
    ProcessEvents();
    // The list did handle events of its own, and the seam saw it doing so.
    EXPECT_TRUE(watch.SawPopupHandlingEvent());
    EXPECT_EQ(popupBusyWhenTold, std::vector<bool>{false});
    EXPECT_EQ(driver.CurSel(IDC_LIST), 2);
  }
}

}  // namespace
