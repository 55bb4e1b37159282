// Texts that fit: every caption of both dialogs inside its place and clear of its neighbours, in the default
// font and at 1.5 and 2 times its size, and results too long for their place cut with the whole in the tooltip.
#include <algorithm>
#include <string>
#include <vector>

#include "MainDialogFixture.h"
#include "TextFitChecks.h"
#include "ui/AboutDlg.h"
#include "platform/rc/EmbeddedResources.h"

namespace {

// Builds the dialog from its template with the font at another size and checks its texts.
template <class Dialog>
void ExpectTextsFitAt(int templateId, int points) {
  platform::DialogTemplate scaled = platform::Resources().dialogs.at(templateId);
  scaled.fontPointSize = points;
  Dialog dlg;
  ASSERT_TRUE(dlg.CreateIndirect(scaled));
  {
    DialogDriver driver(dlg);
    ExpectTextsFitAndKeepClear(driver);
  }
  dlg.DestroyWindow();
}

}  // namespace

// 9 points as the template says; 13, 14 and 18 points stand for a desktop at 1.5 and 2 times the size.
TEST(TextFitTest, EveryCaptionOfBothDialogsFitsItsPlaceAndKeepsClearOfItsNeighbours) {
  MessageBoxRecorder boxes;
  for (const int points : {9, 13, 14, 18}) {
    SCOPED_TRACE(std::to_string(points) + " points");
    ExpectTextsFitAt<TestableVelmoraDlg>(IDD_MAIN_DIALOG, points);
    ExpectTextsFitAt<CAboutDlg>(IDD_ABOUTBOX, points);
  }
}

// The worked example fits whole; a result longer than its place (the largest disk with the smallest daily
// size gives tens of millions of months) is cut at the place's edge, the whole text in its tooltip.
TEST_F(MainDialogTest, ResultsFitOrAreCutWithTheWholeTextInTheirTooltip) {
  SetUpWorkedExampleChannel();
  CalculateRecTime("500");
  ExpectTextsFitAndKeepClear(Driver());
  EXPECT_EQ(Driver().Text(IDC_RESULT_RECTIME), "1 month(s) 18 day(s) 15.2 hour(s)");

  Driver().SelectItem(IDC_QUALITY_1, 4);
  Driver().SelectItem(IDC_RECTIME_1, 0);
  Driver().DragSlider(IDC_FRAME_SLIDER_1, 1);
  CalculateRecTime("9999999");
  ExpectTextsFitAndKeepClear(Driver(), false);
  const std::string whole = Driver().Text(IDC_RESULT_RECTIME);
  ASSERT_GT(whole.size(), std::string("1 month(s) 18 day(s) 15.2 hour(s)").size());
  bool found = false;
  for (const auto& text : Driver().TextPlaces()) {
    if (text.id != IDC_RESULT_RECTIME) continue;
    found = true;
    EXPECT_TRUE(text.cut);
    EXPECT_EQ(text.toolTip, whole);
    EXPECT_TRUE(Inside(text.ink, text.place));
  }
  EXPECT_TRUE(found);
}
