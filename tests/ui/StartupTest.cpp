// The dialog as it comes up, and the NTSC/PAL switch as a reset of every row.
#include <string>
#include <vector>

#include "MainDialogFixture.h"

namespace {

// Checks the dialog right after start-up and after a click on NTSC or PAL, which puts the rows and
// the All row back to their first settings. Most expectations come in pairs: what the control
// shows, and what the settings table behind it holds. Controls are numbered from 1 and table
// entries from 0, so row n is compared with index n - 1. The lists below are the expected combo
// texts in display order, and a format switch swaps one resolution list for the other.
const std::vector<std::string> kNtscResolutions = {"352x240", "704x240", "704x480"};
const std::vector<std::string> kPalResolutions = {"352x288", "704x288", "704x576"};
// The order matters: position 0, Highest, is the start setting and is held in the table as the
// factor 1.0, not as a position.
const std::vector<std::string> kQualities = {"Highest", "High", "Normal", "Low", "Lowest"};

}  // namespace

TEST_F(MainDialogTest, StartsWithEveryRowInUseAtTheFirstSettings) {
  EXPECT_TRUE(Driver().IsChecked(IDC_NTSC));
  EXPECT_FALSE(Driver().IsChecked(IDC_PAL));
  // Neither calculation mode is chosen at the start, which is why all three input edits are
  // expected to be enabled further down.
  EXPECT_FALSE(Driver().IsChecked(IDC_MODE_RECTIME));
  EXPECT_FALSE(Driver().IsChecked(IDC_MODE_HDDSIZE));

  EXPECT_EQ(Driver().SliderMin(IDC_ALL_FRAME_SLIDER), 1);
  EXPECT_EQ(Driver().SliderMax(IDC_ALL_FRAME_SLIDER), 30);
  EXPECT_EQ(Driver().SliderPos(IDC_ALL_FRAME_SLIDER), 1);
  EXPECT_EQ(Driver().Text(IDC_ALL_FRAME_EDIT), "1");
  // -1 is the combo's answer for no selection: the All row starts with nothing chosen, while each
  // camera row starts at position 0.
  EXPECT_EQ(Driver().CurSel(IDC_ALL_QUALITY), -1);
  EXPECT_EQ(Driver().CurSel(IDC_ALL_RESOLUTION), -1);
  EXPECT_EQ(Driver().CurSel(IDC_ALL_RECTIME), -1);
  EXPECT_EQ(Driver().Items(IDC_ALL_RESOLUTION), kNtscResolutions);

  for (int n = 1; n <= 16; ++n) {
    SCOPED_TRACE("row " + std::to_string(n));
    EXPECT_TRUE(Driver().IsChecked(Row(IDC_USE_1, n)));
    EXPECT_TRUE(Driver().IsEnabled(Row(IDC_FRAME_SLIDER_1, n)));
    EXPECT_TRUE(Driver().IsEnabled(Row(IDC_RECTIME_1, n)));
    EXPECT_EQ(Driver().SliderMax(Row(IDC_FRAME_SLIDER_1, n)), 30);
    EXPECT_EQ(Driver().SliderPos(Row(IDC_FRAME_SLIDER_1, n)), 1);
    EXPECT_EQ(Driver().Text(IDC_FRAME_EDIT_1 + n - 1), "1");
    EXPECT_EQ(Driver().CurSel(Row(IDC_QUALITY_1, n)), 0);
    EXPECT_EQ(Driver().Items(Row(IDC_QUALITY_1, n)), kQualities);
    EXPECT_EQ(Driver().CurSel(Row(IDC_RESOLUTION_1, n)), 0);
    EXPECT_EQ(Driver().Items(Row(IDC_RESOLUTION_1, n)), kNtscResolutions);
    EXPECT_EQ(Driver().CurSel(Row(IDC_RECTIME_1, n)), 0);

    // The table counts channels from 0, so row 1 is entry 0 and row 16 is entry 15.
    const int i = n - 1;
    EXPECT_EQ(Table().IsUsed(i), 1);
    EXPECT_EQ(Table().GetFrameRate(i), 1);
    EXPECT_EQ(Table().GetQuality(i), 1.0);
    EXPECT_EQ(Table().GetResolution(i), 0);
    // The combo stands at position 0, yet the table holds 1 hour, because the hours come from the
    // item data and not from the position.
    EXPECT_EQ(Table().GetRecHours(i), 1);
    EXPECT_EQ(Table().GetMaxFrameRate(i), 30);
  }

  for (const int id : {IDC_HDD_SIZE, IDC_MONTHS, IDC_DAYS}) {
    EXPECT_EQ(Driver().Text(id), "");
    EXPECT_TRUE(Driver().IsEnabled(id));
  }
  for (const int id : {IDC_RESULT_PER_DAY, IDC_RESULT_RECTIME, IDC_RESULT_HDDSIZE}) EXPECT_EQ(Driver().Text(id), "");
}

TEST_F(MainDialogTest, ChoiceListsCarryTheirValuesAsItemData) {
  for (int pos = 0; pos < 24; ++pos) {
    // Recording hours run one ahead of the position: position 0 carries 1 and reads "1H", position
    // 23 carries 24 and reads "24H".
    EXPECT_EQ(Driver().ItemData(IDC_RECTIME_16, pos), pos + 1);
    EXPECT_EQ(Driver().Items(IDC_ALL_RECTIME)[static_cast<size_t>(pos)], std::to_string(pos + 1) + "H");
  }
  // Quality and resolution items carry their own position, with no offset.
  for (int pos = 0; pos < 5; ++pos) EXPECT_EQ(Driver().ItemData(IDC_QUALITY_3, pos), pos);
  for (int pos = 0; pos < 3; ++pos) EXPECT_EQ(Driver().ItemData(IDC_ALL_RESOLUTION, pos), pos);
}

// The first three cases type more digits than the edit takes, so nine digits typed for the disk
// size leave the first seven. The frame edit case is about filtering: the letter is dropped and
// the digit after it is still accepted.
TEST_F(MainDialogTest, EditsRefuseMoreDigitsThanTheirLimit) {
  struct Case {
    int id;
    const char* typed;
    const char* kept;
  };
  const Case cases[] = {
      {IDC_HDD_SIZE, "123456789", "1234567"},
      {IDC_MONTHS, "12345", "123"},
      {IDC_DAYS, "9999", "999"},
      {IDC_FRAME_EDIT_2, "12a3", "123"},  // digits only
  };
  for (const Case& c : cases) {
    Driver().TypeText(c.id, c.typed);
    EXPECT_EQ(Driver().Text(c.id), c.kept) << c.typed;
  }
}

TEST_F(MainDialogTest, PalSwitchResetsEveryRowAndOffersPalSizes) {
  // Change things that the switch must put back.
  Driver().Click(IDC_USE_3);
  Driver().SelectItem(IDC_QUALITY_1, 3);
  Driver().SelectItem(IDC_RESOLUTION_2, 2);
  // Position 11 stands for 12 hours; after the switch the row has to be back at position 0, which
  // is 1 hour.
  Driver().SelectItem(IDC_RECTIME_4, 11);
  Driver().SelectItem(IDC_ALL_QUALITY, 1);
  Driver().DragSlider(IDC_FRAME_SLIDER_5, 20);
  Driver().Click(IDC_MODE_HDDSIZE);
  Driver().TypeText(IDC_MONTHS, "2");
  Driver().Click(IDC_CALCULATE);
  // There must be a result on display before the switch, or the check for blank results at the end
  // would prove nothing.
  ASSERT_NE(Driver().Text(IDC_RESULT_HDDSIZE), "");

  Driver().Click(IDC_PAL);

  EXPECT_TRUE(Driver().IsChecked(IDC_PAL));
  EXPECT_FALSE(Driver().IsChecked(IDC_NTSC));
  EXPECT_EQ(Table().m_nVideoFormat, VIDEO_PAL);
  EXPECT_EQ(Driver().SliderMax(IDC_ALL_FRAME_SLIDER), 25);
  EXPECT_EQ(Driver().Items(IDC_ALL_RESOLUTION), kPalResolutions);
  EXPECT_EQ(Driver().CurSel(IDC_ALL_QUALITY), -1);
  for (int n = 1; n <= 16; ++n) {
    SCOPED_TRACE("row " + std::to_string(n));
    // The slider's range follows the format for row 3 too, although that row is out of use and its
    // granted rate in the table stays at 30.
    EXPECT_EQ(Driver().SliderMax(Row(IDC_FRAME_SLIDER_1, n)), 25);
    EXPECT_EQ(Driver().SliderPos(Row(IDC_FRAME_SLIDER_1, n)), 1);
    EXPECT_EQ(Driver().Text(IDC_FRAME_EDIT_1 + n - 1), "1");
    EXPECT_EQ(Driver().CurSel(Row(IDC_QUALITY_1, n)), 0);
    EXPECT_EQ(Driver().Items(Row(IDC_RESOLUTION_1, n)), kPalResolutions);
    EXPECT_EQ(Driver().CurSel(Row(IDC_RESOLUTION_1, n)), 0);
    EXPECT_EQ(Driver().CurSel(Row(IDC_RECTIME_1, n)), 0);
    EXPECT_EQ(Table().GetRecHours(n - 1), 1);  // item data starts at 1, not 0
    // A channel out of use keeps the rate it was last granted.
    EXPECT_EQ(Table().GetMaxFrameRate(n - 1), n == 3 ? 30 : 25);
  }
  // The Use boxes, the enabled state, the mode and the edits are left alone.
  EXPECT_FALSE(Driver().IsChecked(IDC_USE_3));
  EXPECT_FALSE(Driver().IsEnabled(IDC_QUALITY_3));
  // Index 2 is row 3, the one clicked out of use at the start.
  EXPECT_EQ(Table().IsUsed(2), 0);
  EXPECT_TRUE(Driver().IsChecked(IDC_MODE_HDDSIZE));
  EXPECT_EQ(Driver().Text(IDC_MONTHS), "2");
  for (const int id : {IDC_RESULT_PER_DAY, IDC_RESULT_RECTIME, IDC_RESULT_HDDSIZE}) EXPECT_EQ(Driver().Text(id), "");

  Driver().Click(IDC_NTSC);
  // Going back to NTSC is checked on row 16 alone, the last one a loop over the rows reaches.
  EXPECT_EQ(Driver().SliderMax(IDC_FRAME_SLIDER_16), 30);
  EXPECT_EQ(Driver().Items(IDC_RESOLUTION_16), kNtscResolutions);
  EXPECT_EQ(Table().m_nVideoFormat, VIDEO_NTSC);
}

// NTSC is already checked at the start, so this click changes no button state; the reset has to
// come from the click itself, which the message map sends to OnNtsc.
TEST_F(MainDialogTest, ClickingTheCheckedFormatStillResets) {
  Driver().SelectItem(IDC_QUALITY_7, 4);
  Driver().SelectItem(IDC_ALL_RECTIME, 5);
  Driver().DragSlider(IDC_ALL_FRAME_SLIDER, 12);

  Driver().Click(IDC_NTSC);

  EXPECT_EQ(Driver().CurSel(IDC_QUALITY_7), 0);
  EXPECT_EQ(Driver().CurSel(IDC_ALL_RECTIME), -1);
  EXPECT_EQ(Driver().SliderPos(IDC_ALL_FRAME_SLIDER), 1);
  // Row 9 was not set directly, so it shows that the reset also covers rows other than the one
  // changed by hand; its table entry is index 8.
  EXPECT_EQ(Driver().SliderPos(IDC_FRAME_SLIDER_9), 1);
  EXPECT_EQ(Table().GetFrameRate(8), 1);
  EXPECT_EQ(Table().GetQuality(6), 1.0);
}

// Tab is pressed from a given control and the focus read afterwards. The expected path goes from
// the recording time button to OK and on to the All row's slider, so moving a control in the order
// or changing its tab stop can break this test.
TEST_F(MainDialogTest, TabVisitsTheTabStopsInCreationOrder) {
  Driver().PressKey(IDC_MODE_RECTIME, VK_TAB);
  EXPECT_EQ(Driver().FocusId(), IDOK);
  Driver().PressKey(IDOK, VK_TAB);
  EXPECT_EQ(Driver().FocusId(), IDC_ALL_FRAME_SLIDER);
}
