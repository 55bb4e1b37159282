// The frame-rate controls: slider releases, keyboard and wheel moves, and the Enter key.
#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "MainDialogFixture.h"

namespace {
constexpr int k704x480 = 2;
}  // namespace

class FrameRateTest : public MainDialogTest {
 protected:
  // Every row at 704x480: each group of four weighs 16 and is granted 7 under NTSC.
  void ShareOfSeven() { Driver().SelectItem(IDC_ALL_RESOLUTION, k704x480); }

  // A calculation ran: Enter with no mode chosen adds this one message.
  void ExpectOneMoreModeMessage(std::size_t before) {
    ASSERT_EQ(m_boxes.entries.size(), before + 1);
    EXPECT_EQ(m_boxes.entries.back().text, "Please, select calculation mode.");
  }
};

namespace {
// The shares of SetUpEdgeRowsAtDifferentShares.
struct EdgeShares {
  const char* format;
  int radio;
  int camera1;
  int camera16;
};
constexpr EdgeShares kNtscEdges{"NTSC", IDC_NTSC, 12, 15};
constexpr EdgeShares kPalEdges{"PAL", IDC_PAL, 10, 12};
}  // namespace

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

TEST_F(FrameRateTest, ReleasingAnEdgeRowClampsItToItsOwnShare) {
  SetUpEdgeRowsAtDifferentShares();
  for (const auto& [row, share] : {std::pair{1, kNtscEdges.camera1}, std::pair{16, kNtscEdges.camera16}}) {
    Driver().DragSlider(Row(IDC_FRAME_SLIDER_1, row), 25);
    ExpectRow(row, share);
    Driver().DragSlider(Row(IDC_FRAME_SLIDER_1, row), 3);
    Driver().ClickSliderChannel(Row(IDC_FRAME_SLIDER_1, row), true);  // a page: a fifth of 1..30
    ExpectRow(row, 3 + 5);
    Driver().ClickSliderChannel(Row(IDC_FRAME_SLIDER_1, row), true);
    ExpectRow(row, std::min(3 + 2 * 5, share));
  }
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
  struct Case {
    const char* name;
    unsigned modifiers;
    int camera1;
    int camera6;
    int camera16;
  };
  const Case cases[] = {
      {"Enter", DialogDriver::kNoModifier, 12, 9, 4},
      {"keypad Enter", DialogDriver::kKeypad, 5, 11, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Driver().TypeText(IDC_FRAME_EDIT_1, std::to_string(c.camera1));
    Driver().TypeText(IDC_FRAME_EDIT_6, std::to_string(c.camera6));
    Driver().TypeText(IDC_FRAME_EDIT_16, std::to_string(c.camera16));
    Driver().TypeText(IDC_HDD_SIZE, "500");
    const std::size_t boxes = m_boxes.entries.size();

    Driver().PressKey(IDC_HDD_SIZE, VK_RETURN, c.modifiers);

    ExpectRow(1, c.camera1);
    ExpectRow(6, c.camera6);
    ExpectRow(16, c.camera16);
    ExpectOneMoreModeMessage(boxes);
  }
}

// Both Enter keys in Camera 1's or Camera 16's edit, rows at different shares: the typed rate reaches the row
// within its own share, and the Calculate command runs.
TEST_F(FrameRateTest, BothEnterKeysApplyAnEdgeRowsTypedRateWithinItsShare) {
  SetUpEdgeRowsAtDifferentShares();
  struct Case {
    const char* name;
    unsigned modifiers;
    int row;
    const char* typed;
    int expected;
  };
  const Case cases[] = {
      {"Enter, Camera 1 above its share", DialogDriver::kNoModifier, 1, "45", kNtscEdges.camera1},
      {"keypad Enter, Camera 1 above its share", DialogDriver::kKeypad, 1, "45", kNtscEdges.camera1},
      {"keypad Enter, Camera 1 within", DialogDriver::kKeypad, 1, "3", 3},
      {"Enter, Camera 16 within its share, above Camera 1's", DialogDriver::kNoModifier, 16, "14", 14},
      {"Enter, Camera 16 above its share", DialogDriver::kNoModifier, 16, "45", kNtscEdges.camera16},
      {"keypad Enter, Camera 16 within", DialogDriver::kKeypad, 16, "2", 2},
      {"keypad Enter, Camera 16 above its share", DialogDriver::kKeypad, 16, "29", kNtscEdges.camera16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int edit = Row(IDC_FRAME_EDIT_1, c.row);
    Driver().TypeText(edit, c.typed);
    const std::size_t boxes = m_boxes.entries.size();

    Driver().PressKey(edit, VK_RETURN, c.modifiers);

    ExpectRow(c.row, c.expected);
    ExpectOneMoreModeMessage(boxes);
  }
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

// Every key that moves a trackbar, on Camera 1 and Camera 16 at different shares and in both formats: the move
// ends as a release does, within the row's own share, and the edit and the table follow. Each key starts from
// the row's share; a line is 1 and a page a fifth of the range, 5 of 1..30 under NTSC and 4 of 1..25 under PAL.
TEST_F(FrameRateTest, EveryTrackbarKeyOnTheEdgeRowsEndsWithinTheRowsShare) {
  struct Case {
    const char* name;
    int key;
    int ntsc1;
    int ntsc16;
    int pal1;
    int pal16;
  };
  const Case cases[] = {
      {"Left", VK_LEFT, 11, 14, 9, 11},  {"Up", VK_UP, 11, 14, 9, 11},       {"Right", VK_RIGHT, 12, 15, 10, 12},
      {"Down", VK_DOWN, 12, 15, 10, 12}, {"Page Up", VK_PRIOR, 7, 10, 6, 8}, {"Page Down", VK_NEXT, 12, 15, 10, 12},
      {"Home", VK_HOME, 1, 1, 1, 1},     {"End", VK_END, 12, 15, 10, 12},
  };
  for (const EdgeShares& format : {kNtscEdges, kPalEdges}) {
    SCOPED_TRACE(format.format);
    Driver().Click(format.radio);
    SetUpEdgeRowsAtDifferentShares();
    ASSERT_EQ(Table().GetMaxFrameRate(0), format.camera1);
    ASSERT_EQ(Table().GetMaxFrameRate(15), format.camera16);
    const bool pal = format.radio == IDC_PAL;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      for (const int row : {1, 16}) {
        const int slider = Row(IDC_FRAME_SLIDER_1, row);
        Driver().DragSlider(slider, row == 1 ? format.camera1 : format.camera16);
        Driver().PressKey(slider, c.key);
        ExpectRow(row, row == 1 ? (pal ? c.pal1 : c.ntsc1) : (pal ? c.pal16 : c.ntsc16));
      }
    }
  }
}

// The wheel turned far either way over Camera 1 and Camera 16 at different shares: the row ends at one end of
// what it may have, 1 or its own share, and the edit and the table follow.
TEST_F(FrameRateTest, WheelOnTheEdgeRowsEndsWithinTheRowsShare) {
  SetUpEdgeRowsAtDifferentShares();
  for (const auto& [row, share] : {std::pair{1, kNtscEdges.camera1}, std::pair{16, kNtscEdges.camera16}}) {
    std::set<int> ends;
    for (const int notches : {30, -30, 30}) {
      Driver().WheelSlider(Row(IDC_FRAME_SLIDER_1, row), notches);
      const int pos = Driver().SliderPos(Row(IDC_FRAME_SLIDER_1, row));
      ExpectRow(row, pos);
      ends.insert(pos);
    }
    EXPECT_EQ(ends, (std::set<int>{1, share})) << "row " << row;
  }
}

// After a switch the budget is the new format's: all sixteen at the largest picture are granted 6 under PAL
// and, back under NTSC, 7 again, whether the All slider or the All edit sets them; and the refresh pulls a
// too-large All edit down to the new range's top.
TEST_F(FrameRateTest, TheBudgetAfterAFormatSwitchIsTheNewFormats) {
  struct Case {
    const char* name;
    int radio;
    int top;
    int share;
  };
  const Case cases[] = {{"PAL", IDC_PAL, 25, 6}, {"back to NTSC", IDC_NTSC, 30, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Driver().Click(c.radio);
    ShareOfSeven();  // 704x576 under PAL: 100 / 16 = 6

    Driver().DragSlider(IDC_ALL_FRAME_SLIDER, c.top);
    for (int n = 1; n <= 16; ++n) ExpectRow(n, c.share);

    Driver().TypeText(IDC_ALL_FRAME_EDIT, "45");
    Driver().PressKey(IDC_ALL_FRAME_EDIT, VK_RETURN);
    EXPECT_EQ(Driver().SliderPos(IDC_ALL_FRAME_SLIDER), c.top);
    EXPECT_EQ(Driver().Text(IDC_ALL_FRAME_EDIT), std::to_string(c.top));
    for (int n = 1; n <= 16; ++n) ExpectRow(n, c.share);
  }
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
  const MessageBoxSeen seen = WatchRealMessageBox([&] {
    Driver().PressKey(0, VK_RETURN);
    return 0;
  });
  EXPECT_EQ(seen.text, "Please, select calculation mode.");
  // The box had the button's release: the trackbar stops paging, which one still held would go on doing.
  EXPECT_TRUE(WaitFor([&] { return !Driver().SliderHeld(IDC_FRAME_SLIDER_16); }));

  const int pos = Driver().SliderPos(IDC_FRAME_SLIDER_16);
  EXPECT_LE(pos, 7);
  ExpectRow(16, pos);
}
