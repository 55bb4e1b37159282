// Draws README's pictures from the real dialogs (`make screenshots`); not part of the test run.
#include <cstdlib>
#include <string>

#include "MainDialogFixture.h"

// Runs only when VELMORA_SCREENSHOT_DIR names the folder to write into.
TEST_F(MainDialogTest, WritesScreenshots) {
  const char* dir = std::getenv("VELMORA_SCREENSHOT_DIR");
  if (dir == nullptr) GTEST_SKIP() << "VELMORA_SCREENSHOT_DIR is not set";
  const std::string folder = dir;

  Driver().SelectItem(IDC_ALL_QUALITY, 2);
  Driver().SelectItem(IDC_ALL_RECTIME, 23);
  for (int n = 1; n <= 4; ++n) Driver().SelectItem(Row(IDC_RESOLUTION_1, n), 2);
  Driver().DragSlider(IDC_ALL_FRAME_SLIDER, 30);
  Driver().Click(IDC_USE_16);
  CalculateRecTime("20000");  // a result with months, days and hours
  ASSERT_TRUE(m_boxes.entries.empty());
  ASSERT_TRUE(Driver().Screenshot(folder + "/main-dialog.png"));

  bool written = false;
  OnNextModal([&](DialogDriver& about) {
    written = about.Screenshot(folder + "/about-box.png");
    about.Click(IDOK);
  });
  ASSERT_TRUE(Driver().ChooseSystemMenuItem(IDM_ABOUTBOX));
  EXPECT_TRUE(written);
}
