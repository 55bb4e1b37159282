// Keyboard reach: the Tab cycle finds every control, and the video standard is chosen with keys alone.
#include <string>
#include <vector>

#include "MainDialogFixture.h"

namespace {

// The stops in creation order, one per radio group; Shift+Tab visits them the other way round.
std::vector<int> ExpectedTabCycle() {
  std::vector<int> stops = {
      IDC_NTSC,        IDC_MODE_RECTIME,   IDOK,           IDC_ALL_FRAME_SLIDER, IDC_ALL_FRAME_EDIT,
      IDC_ALL_QUALITY, IDC_ALL_RESOLUTION, IDC_ALL_RECTIME};
  for (int i = 0; i < 16; ++i) {
    for (const int id :
         {IDC_FRAME_SLIDER_1 + i, IDC_FRAME_EDIT_1 + i, IDC_QUALITY_1 + i, IDC_RESOLUTION_1 + i, IDC_RECTIME_1 + i}) {
      stops.push_back(id);
    }
  }
  for (int i = 0; i < 16; ++i) stops.push_back(IDC_USE_1 + i);
  for (const int id : {IDC_HDD_SIZE, IDC_MONTHS, IDC_DAYS, IDC_CALCULATE}) stops.push_back(id);
  return stops;
}

}  // namespace

TEST_F(MainDialogTest, TabCycleReachesEveryControlWithOneStopPerRadioGroup) {
  const std::vector<int> expected = ExpectedTabCycle();
  Driver().PressKey(IDC_CALCULATE, VK_TAB);
  std::vector<int> forward;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    forward.push_back(Driver().FocusId());
    Driver().PressKey(0, VK_TAB);
  }
  EXPECT_EQ(forward, expected);
  EXPECT_EQ(Driver().FocusId(), IDC_NTSC);  // round again

  std::vector<int> backward;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    Driver().PressKey(0, VK_TAB, DialogDriver::kShift);
    backward.push_back(Driver().FocusId());
  }
  EXPECT_EQ(backward, std::vector<int>(expected.rbegin(), expected.rend()));
}

// Tab lands on the checked standard; an arrow key moves to the other one, checks it and switches, as a click does.
TEST_F(MainDialogTest, VideoStandardSwitchesFromTheKeyboard) {
  Driver().DragSlider(IDC_FRAME_SLIDER_16, 12);
  Driver().PressKey(IDC_CALCULATE, VK_TAB);
  ASSERT_EQ(Driver().FocusId(), IDC_NTSC);

  Driver().PressKey(0, VK_RIGHT);
  EXPECT_EQ(Driver().FocusId(), IDC_PAL);
  EXPECT_TRUE(Driver().IsChecked(IDC_PAL));
  EXPECT_FALSE(Driver().IsChecked(IDC_NTSC));
  EXPECT_EQ(Driver().SliderMax(IDC_FRAME_SLIDER_16), 25);
  EXPECT_EQ(Driver().SliderPos(IDC_FRAME_SLIDER_16), 1);
  EXPECT_EQ(Driver().Items(IDC_RESOLUTION_16), (std::vector<std::string>{"352x288", "704x288", "704x576"}));

  // Tab leaves the group and comes back to the standard now checked.
  Driver().PressKey(0, VK_TAB);
  Driver().PressKey(0, VK_TAB, DialogDriver::kShift);
  EXPECT_EQ(Driver().FocusId(), IDC_PAL);
  Driver().PressKey(0, VK_LEFT);
  EXPECT_TRUE(Driver().IsChecked(IDC_NTSC));
  EXPECT_EQ(Driver().SliderMax(IDC_FRAME_SLIDER_16), 30);
}
