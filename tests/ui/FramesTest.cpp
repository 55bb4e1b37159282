// The frame-rate controls: slider releases, keyboard and wheel moves, and the Enter key.
#include <string>

#include "MainDialogFixture.h"

namespace {
constexpr int k704x480 = 2;
}  // namespace

class FrameRateTest : public MainDialogTest {
 protected:
  // Every row at 704x480: each group of four weighs 16 and is granted 7 under NTSC.
  void ShareOfSeven() { Driver().SelectItem(IDC_ALL_RESOLUTION, k704x480); }

  void ExpectRow(int row, int rate) {
    SCOPED_TRACE("row " + std::to_string(row));
    EXPECT_EQ(Driver().SliderPos(Row(IDC_FRAME_SLIDER_1, row)), rate);
    EXPECT_EQ(Driver().Text(IDC_FRAME_EDIT_1 + row - 1), std::to_string(rate));
    EXPECT_EQ(Table().GetFrameRate(row - 1), rate);
  }
};

TEST_F(FrameRateTest, ReleasingARowSliderClampsItToTheRowsShare) {
  ShareOfSeven();
  struct Case {
    int dragTo;
    int expected;
  };
  for (const Case c : {Case{25, 7}, Case{5, 5}, Case{7, 7}, Case{1, 1}}) {
    Driver().DragSlider(IDC_FRAME_SLIDER_3, c.dragTo);
    ExpectRow(3, c.expected);
  }
  ExpectRow(4, 1);  // no budget pass: the other rows stay
}

TEST_F(FrameRateTest, ClickOnTheChannelCountsAsARelease) {
  ShareOfSeven();
  Driver().ClickSliderChannel(IDC_FRAME_SLIDER_2, true);
  const int pos = Driver().SliderPos(IDC_FRAME_SLIDER_2);
  EXPECT_GT(pos, 1);
  EXPECT_LE(pos, 7);
  ExpectRow(2, pos);
}

TEST_F(FrameRateTest, AllSliderReleaseSetsEveryRowInUseToItsShare) {
  for (int n = 1; n <= 4; ++n) Driver().SelectItem(Row(IDC_RESOLUTION_1, n), k704x480);
  Driver().Click(IDC_USE_9);

  Driver().DragSlider(IDC_ALL_FRAME_SLIDER, 30);

  // Rows 1-4 form a group of weight 16 (share 7); every other group of four gets 30.
  for (int n = 1; n <= 4; ++n) ExpectRow(n, 7);
  for (int n = 5; n <= 16; ++n) {
    if (n != 9) ExpectRow(n, 30);
  }
  EXPECT_EQ(Driver().SliderPos(IDC_FRAME_SLIDER_9), 1);  // not in use: untouched
  EXPECT_EQ(Driver().SliderPos(IDC_ALL_FRAME_SLIDER), 30);
  EXPECT_EQ(Driver().Text(IDC_ALL_FRAME_EDIT), "30");
}

TEST_F(FrameRateTest, EnterInTheAllEditAppliesItsTextToEveryRowInUse) {
  struct Case {
    const char* typed;
    int rows;
    int allSlider;
    const char* allEdit;  // the refresh pulls a too-large text down, but keeps a 0
  };
  const Case cases[] = {
      {"45", 30, 30, "30"},
      {"12", 12, 12, "12"},
      {"0", 1, 1, "0"},
      {"99999999999", 30, 30, "30"},  // too long for an int: the largest int, then clamped
  };
  Driver().DragSlider(IDC_FRAME_SLIDER_6, 4);
  Driver().Click(IDC_USE_6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Driver().TypeText(IDC_ALL_FRAME_EDIT, c.typed);
    Driver().PressKey(IDC_ALL_FRAME_EDIT, VK_RETURN);
    for (int n = 1; n <= 16; ++n) {
      if (n != 6) ExpectRow(n, c.rows);
    }
    EXPECT_EQ(Driver().SliderPos(IDC_FRAME_SLIDER_6), 4);
    EXPECT_EQ(Driver().SliderPos(IDC_ALL_FRAME_SLIDER), c.allSlider);
    EXPECT_EQ(Driver().Text(IDC_ALL_FRAME_EDIT), c.allEdit);
  }
}

TEST_F(FrameRateTest, EnterInARowEditClampsToTheRangeAndTheShare) {
  struct Case {
    const char* typed;
    bool shareOfSeven;
    int expected;
  };
  const Case cases[] = {
      {"45", false, 30}, {"45", true, 7}, {"5", true, 5}, {"0", false, 1}, {"", false, 1}, {"99999999999", false, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Driver().Click(IDC_NTSC);
    if (c.shareOfSeven) ShareOfSeven();
    Driver().TypeText(IDC_FRAME_EDIT_3, c.typed);
    Driver().PressKey(IDC_FRAME_EDIT_3, VK_RETURN);
    ExpectRow(3, c.expected);
  }
}

TEST_F(FrameRateTest, EnterAnywhereAppliesEveryTypedRateThenCalculates) {
  Driver().TypeText(IDC_FRAME_EDIT_5, "12");
  Driver().TypeText(IDC_FRAME_EDIT_6, "9");
  Driver().TypeText(IDC_HDD_SIZE, "500");

  Driver().PressKey(IDC_HDD_SIZE, VK_RETURN);

  ExpectRow(5, 12);
  ExpectRow(6, 9);
  ASSERT_EQ(m_boxes.entries.size(), 1u);
  EXPECT_EQ(m_boxes.entries[0].text, "Please, select calculation mode.");
}

TEST_F(FrameRateTest, EnterWithNoCameraAppliesTheRatesBeforeTheMessage) {
  for (int n = 1; n <= 16; ++n) Driver().Click(Row(IDC_USE_1, n));
  Driver().TypeText(IDC_ALL_FRAME_EDIT, "45");
  Driver().PressKey(IDC_ALL_FRAME_EDIT, VK_RETURN);
  EXPECT_EQ(Driver().SliderPos(IDC_ALL_FRAME_SLIDER), 30);
  EXPECT_EQ(Driver().Text(IDC_ALL_FRAME_EDIT), "30");
  EXPECT_EQ(Driver().SliderPos(IDC_FRAME_SLIDER_2), 1);  // no row in use: none follows
  ASSERT_EQ(m_boxes.entries.size(), 1u);
  EXPECT_EQ(m_boxes.entries[0].text, "Please, Select at least one camera!!!");
}

TEST_F(FrameRateTest, ATypedRateWithoutEnterDoesNotCount) {
  Driver().TypeText(IDC_FRAME_EDIT_1, "20");
  Driver().Click(IDC_CALCULATE);
  EXPECT_EQ(Driver().SliderPos(IDC_FRAME_SLIDER_1), 1);
  EXPECT_EQ(Table().GetFrameRate(0), 1);
  EXPECT_EQ(Driver().Text(IDC_FRAME_EDIT_1), "20");
}

TEST_F(FrameRateTest, KeyboardMoveOfARowSliderIsClampedWhenItEnds) {
  ShareOfSeven();
  Driver().PressKey(IDC_FRAME_SLIDER_4, VK_END);
  ExpectRow(4, 7);
  Driver().PressKey(IDC_FRAME_SLIDER_4, VK_LEFT);
  ExpectRow(4, 6);
}

TEST_F(FrameRateTest, WheelMoveOfARowSliderIsClampedWhenItEnds) {
  ShareOfSeven();
  Driver().WheelSlider(IDC_FRAME_SLIDER_8, 10);
  const int pos = Driver().SliderPos(IDC_FRAME_SLIDER_8);
  EXPECT_GT(pos, 1);
  EXPECT_LE(pos, 7);
  ExpectRow(8, pos);
}

TEST_F(FrameRateTest, KeyboardMoveOfTheAllSliderActsLikeItsRelease) {
  Driver().PressKey(IDC_ALL_FRAME_SLIDER, VK_END);
  EXPECT_EQ(Driver().Text(IDC_ALL_FRAME_EDIT), "30");
  for (int n = 1; n <= 16; ++n) ExpectRow(n, 30);
}

// The trackbar answers the left button only, so no click leaves a row above its share with an edit that
// says otherwise; the calculation then uses the share.
TEST_F(FrameRateTest, MiddleAndRightClicksLeaveTheEdgeRowsAtTheirShare) {
  ShareOfSeven();
  Driver().DragSlider(IDC_ALL_FRAME_SLIDER, 30);
  CalculateRecTime("500");
  const std::string atShare = Driver().Text(IDC_RESULT_PER_DAY);
  for (const int row : {1, 16}) {
    for (const auto button : {DialogDriver::Button::kMiddle, DialogDriver::Button::kRight}) {
      Driver().ClickSliderAt(Row(IDC_FRAME_SLIDER_1, row), 29, button);
      ExpectRow(row, 7);
    }
  }
  Driver().Click(IDC_CALCULATE);
  EXPECT_EQ(Driver().Text(IDC_RESULT_PER_DAY), atShare);
}

// The left button held on a row's channel (it goes on paging) while Enter opens a message box: the box
// takes the pointer, and the press ends there as a release would, within the row's share.
TEST_F(FrameRateTest, APressHeldWhileAMessageBoxOpensEndsWithinTheShare) {
  ShareOfSeven();
  Driver().PressSliderChannel(IDC_FRAME_SLIDER_16, true);
  const DialogDriver::MessageBoxSeen seen = DialogDriver::WatchRealMessageBox([&] {
    Driver().PressKey(0, VK_RETURN);
    return 0;
  });
  EXPECT_EQ(seen.text, "Please, select calculation mode.");
  // The box had the button's release; a trackbar still held would page on toward the maximum.
  DialogDriver::LetTimePass(800);

  const int pos = Driver().SliderPos(IDC_FRAME_SLIDER_16);
  EXPECT_LE(pos, 7);
  ExpectRow(16, pos);
}
