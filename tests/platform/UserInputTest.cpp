// What a user's clicks, picks, drags and wheel turns send to the dialog, and what they leave in the controls.
#include <gtest/gtest.h>

#include "LayerTestDialog.h"
#include "platform/testing/DialogDriver.h"

namespace {

class UserInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
    driver = std::make_unique<DialogDriver>(dlg);
    dlg.log.clear();
  }

  // What the dialog's code saw, paints left out; without the OnCommand trace unless asked for.
  std::vector<std::string> Handled(bool withOnCommand = false) const {
    std::vector<std::string> handled;
    for (const std::string& entry : dlg.log) {
      if (entry == "paint" || (!withOnCommand && entry.rfind("OnCommand", 0) == 0)) continue;
      handled.push_back(entry);
    }
    return handled;
  }

  void FillList(int id, int count) {
    CWnd* combo = dlg.GetDlgItem(id);
    for (int i = 0; i < count; ++i) {
      const std::string text = "item " + std::to_string(i);
      combo->SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.c_str()));
      combo->SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(i), 100 + i);
    }
  }

  CLayerTestDlg dlg;
  std::unique_ptr<DialogDriver> driver;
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
  for (int id : {IDC_RADIO_A1, IDC_RADIO_A2, IDC_RADIO_A3, IDC_RADIO_B1, IDC_RADIO_B2}) EXPECT_FALSE(driver->IsChecked(id));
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
  dlg.m_cboList.SetCurSel(1);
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
  dlg.m_sldSlider.SetRange(1, 30, TRUE);
  dlg.m_sldSlider.SetPos(10);
  driver->DragSlider(IDC_SLIDER, 20);
  EXPECT_EQ(driver->SliderPos(IDC_SLIDER), 20);
  driver->ClickSliderChannel(IDC_SLIDER, true);
  const int afterPage = driver->SliderPos(IDC_SLIDER);
  EXPECT_GT(afterPage, 20);
  driver->ClickSliderChannel(IDC_SLIDER, false);
  EXPECT_LT(driver->SliderPos(IDC_SLIDER), afterPage);
  EXPECT_EQ(Handled(), (std::vector<std::string>{"released 1050 pos=20", "released 1050 pos=" + std::to_string(afterPage),
                                                 "released 1050 pos=" + std::to_string(driver->SliderPos(IDC_SLIDER))}));
}

TEST_F(UserInputTest, KeyboardAndWheelMovesEndWithEndTrackAndTheTrackbarsHandle) {
  dlg.m_sldSlider.SetRange(1, 30, TRUE);
  dlg.m_sldSlider.SetPos(10);
  driver->PressKey(IDC_SLIDER, VK_RIGHT);
  EXPECT_EQ(driver->SliderPos(IDC_SLIDER), 11);
  driver->WheelSlider(IDC_SLIDER, 1);
  EXPECT_GT(driver->SliderPos(IDC_SLIDER), 11);
  // TB_ENDTRACK is 8; its position word is 0; the handle is the trackbar's.
  EXPECT_EQ(Handled(), (std::vector<std::string>{"hscroll 8 pos=0 from=1050", "hscroll 8 pos=0 from=1050"}));
}

}  // namespace
