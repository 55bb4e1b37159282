// Use boxes, the All-row choices and the per-row choices: what reaches the table, and the budget.
#include <string>

#include "MainDialogFixture.h"

namespace {
constexpr int kLow = 3;
constexpr int k704x480 = 2;
}  // namespace

TEST_F(MainDialogTest, ClearingAUseBoxDisablesItsRowAndKeepsItsValues) {
  Driver().SelectItem(IDC_QUALITY_5, 2);
  Driver().DragSlider(IDC_FRAME_SLIDER_5, 9);

  Driver().Click(IDC_USE_5);

  for (const int id : {IDC_FRAME_SLIDER_5, IDC_FRAME_EDIT_5, IDC_QUALITY_5, IDC_RESOLUTION_5, IDC_RECTIME_5}) {
    EXPECT_FALSE(Driver().IsEnabled(id)) << id;
  }
  EXPECT_TRUE(Driver().IsEnabled(IDC_USE_5));
  EXPECT_TRUE(Driver().IsEnabled(IDC_FRAME_SLIDER_6));
  EXPECT_EQ(Table().IsUsed(4), 0);
  EXPECT_EQ(Driver().SliderPos(IDC_FRAME_SLIDER_5), 9);
  EXPECT_EQ(Driver().CurSel(IDC_QUALITY_5), 2);

  Driver().Click(IDC_USE_5);

  for (const int id : {IDC_FRAME_SLIDER_5, IDC_FRAME_EDIT_5, IDC_QUALITY_5, IDC_RESOLUTION_5, IDC_RECTIME_5}) {
    EXPECT_TRUE(Driver().IsEnabled(id)) << id;
  }
  EXPECT_EQ(Table().IsUsed(4), 1);
  EXPECT_EQ(Driver().SliderPos(IDC_FRAME_SLIDER_5), 9);
  EXPECT_EQ(Table().GetFrameRate(4), 9);
  EXPECT_EQ(Table().GetQuality(4), 3.0);  // the read-back of the budget pass took the row's quality
}

TEST_F(MainDialogTest, AllQualityReachesOnlyTheRowsInUse) {
  Driver().Click(IDC_USE_2);
  Driver().Click(IDC_USE_7);

  Driver().SelectItem(IDC_ALL_QUALITY, kLow);

  EXPECT_EQ(Driver().CurSel(IDC_ALL_QUALITY), kLow);
  for (int n = 1; n <= 16; ++n) {
    SCOPED_TRACE("row " + std::to_string(n));
    const bool unused = n == 2 || n == 7;
    EXPECT_EQ(Driver().CurSel(Row(IDC_QUALITY_1, n)), unused ? 0 : kLow);
    EXPECT_EQ(Table().GetQuality(n - 1), unused ? 1.0 : 4.0);
  }
}

TEST_F(MainDialogTest, AllRecTimeStoresTheHoursOfEveryRowInUse) {
  struct Case {
    int pos;
    int hours;
  };
  for (const Case c : {Case{23, 24}, Case{0, 1}, Case{11, 12}}) {
    Driver().SelectItem(IDC_ALL_RECTIME, c.pos);
    for (int i = 0; i < 16; ++i) {
      EXPECT_EQ(Driver().CurSel(IDC_RECTIME_1 + i), c.pos);
      EXPECT_EQ(Table().GetRecHours(i), c.hours);
    }
  }
}

TEST_F(MainDialogTest, AllCombosWithNoRowInUseChangeOnlyThemselves) {
  for (int n = 1; n <= 16; ++n) Driver().Click(Row(IDC_USE_1, n));

  Driver().SelectItem(IDC_ALL_QUALITY, 4);
  Driver().SelectItem(IDC_ALL_RESOLUTION, 1);
  Driver().SelectItem(IDC_ALL_RECTIME, 5);

  EXPECT_EQ(Driver().CurSel(IDC_ALL_RESOLUTION), 1);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(Driver().CurSel(IDC_QUALITY_1 + i), 0);
    EXPECT_EQ(Driver().CurSel(IDC_RESOLUTION_1 + i), 0);
    EXPECT_EQ(Driver().CurSel(IDC_RECTIME_1 + i), 0);
    EXPECT_EQ(Table().GetQuality(i), 1.0);
    EXPECT_EQ(Table().GetResolution(i), 0);
    EXPECT_EQ(Table().GetRecHours(i), 1);
  }
}

TEST_F(MainDialogTest, AllResolutionRunsTheBudgetForEveryRowInUse) {
  Driver().DragSlider(IDC_ALL_FRAME_SLIDER, 30);
  ASSERT_EQ(Driver().SliderPos(IDC_FRAME_SLIDER_16), 30);

  Driver().SelectItem(IDC_ALL_RESOLUTION, k704x480);

  // Sixteen channels at weight 4: every group of four weighs 16 and is granted 7.
  for (int n = 1; n <= 16; ++n) {
    SCOPED_TRACE("row " + std::to_string(n));
    EXPECT_EQ(Driver().CurSel(Row(IDC_RESOLUTION_1, n)), k704x480);
    EXPECT_EQ(Table().GetResolution(n - 1), k704x480);
    EXPECT_EQ(Table().GetMaxFrameRate(n - 1), 7);
    EXPECT_EQ(Driver().SliderPos(Row(IDC_FRAME_SLIDER_1, n)), 7);
    EXPECT_EQ(Driver().Text(IDC_FRAME_EDIT_1 + n - 1), "7");
    EXPECT_EQ(Table().GetFrameRate(n - 1), 7);
  }
}

TEST_F(MainDialogTest, RowResolutionTrimsItsGroupAndTrimmedRatesStayWhenTheShareGrows) {
  Driver().DragSlider(IDC_ALL_FRAME_SLIDER, 30);

  // Row 1 at 704x480 leads group {1, 2, 3, 4}: weight 4+1+1+1 = 7, counted as 8, share 15.
  Driver().SelectItem(IDC_RESOLUTION_1, k704x480);

  EXPECT_EQ(Table().GetResolution(0), k704x480);
  for (int n = 1; n <= 16; ++n) {
    SCOPED_TRACE("row " + std::to_string(n));
    const int expected = n <= 4 ? 15 : 30;
    EXPECT_EQ(Table().GetMaxFrameRate(n - 1), expected);
    EXPECT_EQ(Driver().SliderPos(Row(IDC_FRAME_SLIDER_1, n)), expected);
    EXPECT_EQ(Driver().Text(IDC_FRAME_EDIT_1 + n - 1), std::to_string(expected));
  }

  Driver().SelectItem(IDC_RESOLUTION_1, 0);

  EXPECT_EQ(Table().GetMaxFrameRate(0), 30);
  EXPECT_EQ(Driver().SliderPos(IDC_FRAME_SLIDER_1), 15);
  EXPECT_EQ(Table().GetFrameRate(3), 15);
}

TEST_F(MainDialogTest, ResolutionOrderBeatsChannelOrderInTheBudget) {
  for (int n = 5; n <= 15; ++n) Driver().Click(Row(IDC_USE_1, n));
  Driver().DragSlider(IDC_ALL_FRAME_SLIDER, 30);

  // Channel 16 at 704x480 comes first: group {16, 1} weighs 5, counted as 6, share 20.
  Driver().SelectItem(IDC_RESOLUTION_16, k704x480);

  EXPECT_EQ(Driver().SliderPos(IDC_FRAME_SLIDER_16), 20);
  EXPECT_EQ(Driver().SliderPos(IDC_FRAME_SLIDER_1), 20);
  EXPECT_EQ(Driver().SliderPos(IDC_FRAME_SLIDER_2), 30);
  EXPECT_EQ(Driver().SliderPos(IDC_FRAME_SLIDER_4), 30);
  EXPECT_EQ(Driver().SliderPos(IDC_FRAME_SLIDER_5), 1);  // not in use: untouched by the All slider
}

TEST_F(MainDialogTest, RowRecTimeIsStoredAtOnce) {
  Driver().SelectItem(IDC_RECTIME_3, 23);
  EXPECT_EQ(Table().GetRecHours(2), 24);
  Driver().KeySelect(IDC_RECTIME_3, VK_UP);
  EXPECT_EQ(Driver().CurSel(IDC_RECTIME_3), 22);
  EXPECT_EQ(Table().GetRecHours(2), 23);
}

TEST_F(MainDialogTest, RowQualityReachesTheTableOnlyAtTheNextReadBack) {
  Driver().SelectItem(IDC_QUALITY_4, 4);
  EXPECT_EQ(Table().GetQuality(3), 1.0);

  Driver().Click(IDC_CALCULATE);  // reads every row back before it asks for a mode

  EXPECT_EQ(Table().GetQuality(3), 5.0);
  ASSERT_EQ(m_boxes.entries.size(), 1u);
  EXPECT_EQ(m_boxes.entries[0].text, "Please, select calculation mode.");
}

TEST_F(MainDialogTest, RowChangesLeaveTheResultsAlone) {
  CalculateRecTime("500");
  const std::string perDay = Driver().Text(IDC_RESULT_PER_DAY);
  const std::string recTime = Driver().Text(IDC_RESULT_RECTIME);
  ASSERT_NE(perDay, "");

  Driver().Click(IDC_USE_3);
  Driver().SelectItem(IDC_RESOLUTION_2, 1);
  Driver().SelectItem(IDC_ALL_QUALITY, 2);
  Driver().Click(IDC_MODE_HDDSIZE);

  EXPECT_EQ(Driver().Text(IDC_RESULT_PER_DAY), perDay);
  EXPECT_EQ(Driver().Text(IDC_RESULT_RECTIME), recTime);
}

TEST_F(MainDialogTest, CombosAreListsThatTypingCannotLeaveWithoutASelection) {
  // A typed text that matched no entry would read back as hours -1 and a negative daily size.
  for (const int key : {'A', 'X', 'Z'}) {
    Driver().KeySelect(IDC_RECTIME_1, key);
    Driver().KeySelect(IDC_QUALITY_2, key);
  }

  EXPECT_EQ(Driver().CurSel(IDC_RECTIME_1), 0);
  EXPECT_EQ(Driver().CurSel(IDC_QUALITY_2), 0);
  Driver().Click(IDC_CALCULATE);
  EXPECT_EQ(Table().GetRecHours(0), 1);
  EXPECT_EQ(Table().GetQuality(1), 1.0);
}
