// Use boxes, the All-row choices and the per-row choices: what reaches the table, and the budget.
#include <string>

#include "MainDialogFixture.h"

namespace {
// Position in the quality list. The table holds quality as position + 1, so this choice is
// expected back as 4.0.
constexpr int kLow = 3;
// Position in the resolution list under NTSC. Unlike quality and hours, the table stores a
// resolution as the bare position, so the same number serves for both the combo and the table.
constexpr int k704x480 = 2;
}  // namespace

TEST_F(MainDialogTest, ClearingAUseBoxDisablesItsRowAndKeepsItsValues) {
  // The row's five setting controls, by the number of their Camera 1 control.
  const int families[] = {IDC_FRAME_SLIDER_1, IDC_FRAME_EDIT_1, IDC_QUALITY_1, IDC_RESOLUTION_1, IDC_RECTIME_1};
  // The first row, the last row and one between them, so an off-by-one in the mapping from control
  // number to row shows at either end.
  for (const int row : {1, 5, 16}) {
    SCOPED_TRACE("row " + std::to_string(row));
    // Row 16 has no row after it, so the one before it stands in. The neighbour proves that only
    // the clicked row was switched off.
    const int neighbour = row == 16 ? 15 : row + 1;
    // Neither value is the initial one (position 0 and rate 1), so a row that was reset instead of
    // kept would fail below. Rate 9 is also under the share of 30 that a group of four at the
    // smallest picture gets, so the budget does not trim it.
    Driver().SelectItem(Row(IDC_QUALITY_1, row), 2);
    Driver().DragSlider(Row(IDC_FRAME_SLIDER_1, row), 9);

    Driver().Click(Row(IDC_USE_1, row));

    for (const int family : families) {
      EXPECT_FALSE(Driver().IsEnabled(Row(family, row))) << Row(family, row);
      EXPECT_TRUE(Driver().IsEnabled(Row(family, neighbour))) << Row(family, neighbour);
    }
    // The box itself has to stay enabled, or the row could not be brought back into use.
    EXPECT_TRUE(Driver().IsEnabled(Row(IDC_USE_1, row)));
    EXPECT_EQ(Table().IsUsed(row - 1), 0);
    EXPECT_EQ(Table().IsUsed(neighbour - 1), 1);
    EXPECT_EQ(Driver().SliderPos(Row(IDC_FRAME_SLIDER_1, row)), 9);
    EXPECT_EQ(Driver().CurSel(Row(IDC_QUALITY_1, row)), 2);

    // Besides testing the way back, this leaves all sixteen rows in use for the next pass of the
    // loop, whose neighbour check relies on it.
    Driver().Click(Row(IDC_USE_1, row));

    for (const int family : families) EXPECT_TRUE(Driver().IsEnabled(Row(family, row))) << Row(family, row);
    EXPECT_EQ(Table().IsUsed(row - 1), 1);
    EXPECT_EQ(Driver().SliderPos(Row(IDC_FRAME_SLIDER_1, row)), 9);
    EXPECT_EQ(Table().GetFrameRate(row - 1), 9);
    EXPECT_EQ(Table().GetQuality(row - 1), 3.0);  // the read-back of the budget pass took the row's quality
  }
}

TEST_F(MainDialogTest, AllQualityReachesOnlyTheRowsInUse) {
  Driver().Click(IDC_USE_2);
  Driver().Click(IDC_USE_7);

  Driver().SelectItem(IDC_ALL_QUALITY, kLow);

  EXPECT_EQ(Driver().CurSel(IDC_ALL_QUALITY), kLow);
  for (int n = 1; n <= 16; ++n) {
    SCOPED_TRACE("row " + std::to_string(n));
    // Rows out of use stay at the initial position 0, which the table holds as 1.0. No calculation
    // runs before these checks: the All choice reaches the table directly, while a choice in a
    // single row's combo waits for a read-back.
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
  // Hours are position + 1. Position 0 is also the initial selection, so it comes after 23, where
  // it has to change every row to pass.
  for (const Case c : {Case{23, 24}, Case{0, 1}, Case{11, 12}}) {
    Driver().SelectItem(IDC_ALL_RECTIME, c.pos);
    for (int i = 0; i < 16; ++i) {
      EXPECT_EQ(Driver().CurSel(IDC_RECTIME_1 + i), c.pos);
      EXPECT_EQ(Table().GetRecHours(i), c.hours);
    }
  }
}

// With Camera 1 out of use, each All choice passes it by and still reaches every row after it, Camera 16
// included.
TEST_F(MainDialogTest, AllChoicesPassARowOutOfUseAndReachTheRowsAfterIt) {
  Driver().Click(IDC_USE_1);

  Driver().SelectItem(IDC_ALL_QUALITY, kLow);
  Driver().SelectItem(IDC_ALL_RECTIME, 23);
  Driver().SelectItem(IDC_ALL_RESOLUTION, k704x480);

  struct Choice {
    const char* name;
    // The Camera 1 control of the family; Row() adds n - 1 to reach row n.
    int rowCombo;
    int picked;
  };
  const Choice choices[] = {
      {"quality", IDC_QUALITY_1, kLow}, {"rec time", IDC_RECTIME_1, 23}, {"resolution", IDC_RESOLUTION_1, k704x480}};
  for (const Choice& c : choices) {
    for (int n = 1; n <= 16; ++n) {
      EXPECT_EQ(Driver().CurSel(Row(c.rowCombo, n)), n == 1 ? 0 : c.picked) << c.name << ", row " << n;
    }
  }
  for (int n = 1; n <= 16; ++n) {
    SCOPED_TRACE("row " + std::to_string(n));
    // Camera 1 keeps its initial values: quality 0 + 1 = 1.0, hours 0 + 1 = 1, resolution 0. The
    // others hold 3 + 1 = 4.0, 23 + 1 = 24 and the bare position 2.
    const bool used = n != 1;
    EXPECT_EQ(Table().GetQuality(n - 1), used ? 4.0 : 1.0);
    EXPECT_EQ(Table().GetRecHours(n - 1), used ? 24 : 1);
    EXPECT_EQ(Table().GetResolution(n - 1), used ? k704x480 : 0);
  }
  // Fifteen rows of weight 4 deal into groups of 4, 4, 4 and 3 (Cameras 14-16): 120 / 16 = 7 and
  // 120 / 12 = 10. Camera 1 keeps the 30 it was last granted.
  EXPECT_EQ(Table().GetMaxFrameRate(1), 7);
  // Table indexes are one below camera numbers. With Camera 1 out, the groups are Cameras 2-5,
  // 6-9, 10-13 and 14-16, so indexes 12 and 13 lie on the two sides of the last boundary.
  EXPECT_EQ(Table().GetMaxFrameRate(12), 7);
  EXPECT_EQ(Table().GetMaxFrameRate(13), 10);
  EXPECT_EQ(Table().GetMaxFrameRate(15), 10);
  EXPECT_EQ(Table().GetMaxFrameRate(0), 30);
}

TEST_F(MainDialogTest, AllCombosWithNoRowInUseChangeOnlyThemselves) {
  for (int n = 1; n <= 16; ++n) Driver().Click(Row(IDC_USE_1, n));

  // All three picks differ from the initial position 0, so a choice that leaked into an unused row
  // would show.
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
  // Raises every rate to the top first: four rows of weight 1 are granted 120 / 4 = 30. The later
  // drop to 7 can then come only from the resolution change.
  Driver().DragSlider(IDC_ALL_FRAME_SLIDER, 30);
  ASSERT_EQ(Driver().SliderPos(IDC_FRAME_SLIDER_16), 30);

  Driver().SelectItem(IDC_ALL_RESOLUTION, k704x480);

  // Sixteen channels at weight 4: every group of four weighs 16 and is granted 7.
  for (int n = 1; n <= 16; ++n) {
    SCOPED_TRACE("row " + std::to_string(n));
    EXPECT_EQ(Driver().CurSel(Row(IDC_RESOLUTION_1, n)), k704x480);
    EXPECT_EQ(Table().GetResolution(n - 1), k704x480);
    // The grant is 120 / 16 = 7.5, cut to 7. The slider, the edit and the stored rate must all
    // follow it down from 30.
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
    // 120 / 8 = 15 for the group that Camera 1 leads; the other groups still weigh 4 and keep 120
    // / 4 = 30.
    const int expected = n <= 4 ? 15 : 30;
    EXPECT_EQ(Table().GetMaxFrameRate(n - 1), expected);
    EXPECT_EQ(Driver().SliderPos(Row(IDC_FRAME_SLIDER_1, n)), expected);
    EXPECT_EQ(Driver().Text(IDC_FRAME_EDIT_1 + n - 1), std::to_string(expected));
  }

  Driver().SelectItem(IDC_RESOLUTION_1, 0);

  // The group weighs 4 again, so the limit returns to 30. The limit only caps a rate and does not
  // raise it, so the trimmed 15 stays, even for Camera 4 (index 3), whose own resolution was never
  // touched.
  EXPECT_EQ(Table().GetMaxFrameRate(0), 30);
  EXPECT_EQ(Driver().SliderPos(IDC_FRAME_SLIDER_1), 15);
  EXPECT_EQ(Table().GetFrameRate(3), 15);
}

TEST_F(MainDialogTest, ResolutionOrderBeatsChannelOrderInTheBudget) {
  // Leaves Cameras 1-4 and 16 in use, so the camera that will get the largest picture is last in
  // channel order.
  for (int n = 5; n <= 15; ++n) Driver().Click(Row(IDC_USE_1, n));
  Driver().DragSlider(IDC_ALL_FRAME_SLIDER, 30);

  // Channel 16 at 704x480 comes first: group {16, 1} weighs 5, counted as 6, share 20.
  Driver().SelectItem(IDC_RESOLUTION_16, k704x480);

  // 120 / 6 = 20 for both members of the group. Cameras 2 and 4 staying at 30 shows that Camera 1
  // was the one paired with Camera 16.
  EXPECT_EQ(Driver().SliderPos(IDC_FRAME_SLIDER_16), 20);
  EXPECT_EQ(Driver().SliderPos(IDC_FRAME_SLIDER_1), 20);
  EXPECT_EQ(Driver().SliderPos(IDC_FRAME_SLIDER_2), 30);
  EXPECT_EQ(Driver().SliderPos(IDC_FRAME_SLIDER_4), 30);
  EXPECT_EQ(Driver().SliderPos(IDC_FRAME_SLIDER_5), 1);  // not in use: untouched by the All slider
}

TEST_F(MainDialogTest, RowRecTimeIsStoredAtOnce) {
  Driver().SelectItem(IDC_RECTIME_3, 23);
  EXPECT_EQ(Table().GetRecHours(2), 24);
  // The arrow key moves one entry up, from position 23 to 22, and the table follows from 24 hours
  // to 23 with no calculation in between.
  Driver().KeySelect(IDC_RECTIME_3, VK_UP);
  EXPECT_EQ(Driver().CurSel(IDC_RECTIME_3), 22);
  EXPECT_EQ(Table().GetRecHours(2), 23);
}

TEST_F(MainDialogTest, RowQualityReachesTheTableOnlyAtTheNextReadBack) {
  Driver().SelectItem(IDC_QUALITY_4, 4);
  // The combo already stands at position 4, but the table still holds the initial value.
  EXPECT_EQ(Table().GetQuality(3), 1.0);

  Driver().Click(IDC_CALCULATE);  // reads every row back before it asks for a mode

  EXPECT_EQ(Table().GetQuality(3), 5.0);
  // The read-back happened although the calculation stopped at the missing mode: position 4
  // arrived as 5.0 and only this one message appeared.
  ASSERT_EQ(m_boxes.entries.size(), 1u);
  EXPECT_EQ(m_boxes.entries[0].text, "Please, select calculation mode.");
}

TEST_F(MainDialogTest, RowChangesLeaveTheResultsAlone) {
  CalculateRecTime("500");
  const std::string perDay = Driver().Text(IDC_RESULT_PER_DAY);
  const std::string recTime = Driver().Text(IDC_RESULT_RECTIME);
  // Guards the comparisons below, which would also pass if no result had ever been shown.
  ASSERT_NE(perDay, "");

  // One change of each kind: a use box, a row's resolution, an All choice and the mode. None is
  // followed by Calculate, so the texts must stay as the last calculation left them.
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
  // Forces the read-back, so the table shows what the combos really yield: position 0 gives 1 hour
  // for Camera 1 and quality 1.0 for Camera 2 (index 1).
  Driver().Click(IDC_CALCULATE);
  EXPECT_EQ(Table().GetRecHours(0), 1);
  EXPECT_EQ(Table().GetQuality(1), 1.0);
}
