// The main dialog on the screen this run was given (size, scale and desktop font from its ctest entry), framed
// by a real window manager: the whole frame in the work area, every text in its place, OK and every Tab stop
// reachable.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "MainDialogFixture.h"
#include "ScreenChecks.h"
#include "TextFitChecks.h"
#include "platform/rc/EmbeddedResources.h"

namespace {

// Whether this run's screen holds the dialog at its natural size, as its ctest entry says.
bool NaturalSizeFits() {
  const char* natural = std::getenv("VELMORA_EXPECT_NATURAL_SIZE");
  return natural != nullptr && std::string(natural) == "1";
}

class ScreenFitTest : public MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    EXPECT_TRUE(WaitUntilFramedWithinTheWorkArea(Driver()))
        << "frame " << Describe(Driver().FrameOnScreen()) << ", work area " << Describe(Driver().WorkArea());
  }

  // The control's place on the screen, where the user sees it: inside the shown part of the client area.
  bool Shown(int id) {
    const RECT control = Driver().ControlRect(id);
    return Contains(Driver().VisibleRect(), control);
  }
};

TEST_F(ScreenFitTest, WholeFrameLiesWithinTheWorkArea) {
  EXPECT_TRUE(Contains(Driver().WorkArea(), Driver().FrameOnScreen()))
      << "frame " << Describe(Driver().FrameOnScreen()) << ", work area " << Describe(Driver().WorkArea());
}

TEST_F(ScreenFitTest, NaturalSizeIsKeptWhereItFitsAndOnlyThere) {
  const int templatePoints = platform::Resources().dialogs.at(IDD_MAIN_DIALOG).fontPointSize;
  CRect whole(0, 0, 525, 383);
  m_dlg.MapDialogRect(whole);
  const RECT client = Driver().ClientRect();
  if (NaturalSizeFits()) {
    EXPECT_EQ(Driver().FontPoints(), templatePoints);
    EXPECT_EQ(client.right, whole.right);
    EXPECT_EQ(client.bottom, whole.bottom);
    EXPECT_TRUE(Contains(Driver().VisibleRect(), client)) << "nothing scrolls";
  } else {
    EXPECT_LT(Driver().FontPoints(), templatePoints);
  }
}

TEST_F(ScreenFitTest, EveryTextFitsItsPlace) { ExpectTextsFitAndKeepClear(Driver()); }

// OK is reached with Tab, as every control is, and then it ends the dialog with a click.
TEST_F(ScreenFitTest, OkIsShownAndEndsTheDialogWithAClick) {
  for (int i = 0; i < 200 && Driver().FocusId() != IDOK; ++i) Driver().PressKey(0, VK_TAB);
  ASSERT_EQ(Driver().FocusId(), IDOK);
  EXPECT_TRUE(Shown(IDOK)) << "OK at " << Describe(Driver().ControlRect(IDOK)) << ", shown "
                           << Describe(Driver().VisibleRect());
  Driver().Click(IDOK);
  EXPECT_TRUE(Driver().Ended());
  EXPECT_EQ(Driver().EndCode(), IDOK);
}

// Tab round the whole dialog: whichever control takes the focus is scrolled into view.
TEST_F(ScreenFitTest, EveryTabStopIsInViewWhenItHasTheFocus) {
  std::set<int> visited;
  const int first = Driver().FocusId();
  for (int i = 0; i < 200; ++i) {
    Driver().PressKey(0, VK_TAB);
    const int focus = Driver().FocusId();
    if (focus == first) break;
    visited.insert(focus);
    EXPECT_TRUE(Shown(focus)) << "control " << focus << " at " << Describe(Driver().ControlRect(focus)) << ", shown "
                              << Describe(Driver().VisibleRect());
  }
  EXPECT_EQ(Driver().FocusId(), first) << "Tab went round the dialog";
  EXPECT_TRUE(visited.count(IDC_CALCULATE) == 1 && visited.count(IDC_USE_16) == 1 &&
              visited.count(IDC_FRAME_SLIDER_16) == 1);
}

}  // namespace
