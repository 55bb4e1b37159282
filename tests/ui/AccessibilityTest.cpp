// The main dialog as a screen reader meets it: every control named for its row and column, roles, result captions.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "MainDialogFixture.h"
#include "platform/testing/AccessibilityProbe.h"

namespace {

using platform::testing::DescribeAccessible;

// Reads the main dialog's controls through their accessible descriptions and compares them with
// the wording a screen reader should get. Facts takes a new description on each call, so a test
// sees the dialog as its earlier steps left it. ExpectNamed builds on it for the tests of names
// and roles, while the others look at parents, labels, descriptions and text directly. Only the
// results test changes the dialog first, by running a calculation.
class MainDialogAccessibilityTest : public MainDialogTest {
 protected:
  // The id must belong to a control of the dialog, since the pointer is dereferenced without a
  // check.
  platform::testing::AccessibleFacts Facts(int id) { return DescribeAccessible(*m_dlg.GetDlgItem(id)); }

  // Both checks are EXPECTs, so a wrong name doesn't hide a wrong role. The id is printed because
  // callers loop over many controls from one line.
  void ExpectNamed(int id, const std::string& name, const std::string& role) {
    const auto facts = Facts(id);
    EXPECT_EQ(facts.name, name) << id;
    EXPECT_EQ(facts.role, role) << id;
  }
};

TEST_F(MainDialogAccessibilityTest, EveryRowControlSaysItsRowAndColumn) {
  // The edge rows, a middle one and the first two-digit one, whose label sits further left.
  for (const int row : {1, 3, 10, 16}) {
    const std::string camera = "Camera " + std::to_string(row);
    ExpectNamed(Row(IDC_USE_1, row), camera + " in use", "check box");
    // The slider and the edit beside it share one name, for example "Camera 3 frame rate"; only
    // the role tells them apart.
    ExpectNamed(Row(IDC_FRAME_SLIDER_1, row), camera + " frame rate", "slider");
    ExpectNamed(Row(IDC_FRAME_EDIT_1, row), camera + " frame rate", "text");
    ExpectNamed(Row(IDC_QUALITY_1, row), camera + " quality", "combo box");
    ExpectNamed(Row(IDC_RESOLUTION_1, row), camera + " resolution", "combo box");
    ExpectNamed(Row(IDC_RECTIME_1, row), camera + " recording hours", "combo box");
  }
  // The row that sets all cameras follows the same pattern, with "All" in place of "Camera" and a
  // number.
  ExpectNamed(IDC_ALL_FRAME_SLIDER, "All frame rate", "slider");
  ExpectNamed(IDC_ALL_FRAME_EDIT, "All frame rate", "text");
  ExpectNamed(IDC_ALL_QUALITY, "All quality", "combo box");
  ExpectNamed(IDC_ALL_RESOLUTION, "All resolution", "combo box");
  ExpectNamed(IDC_ALL_RECTIME, "All recording hours", "combo box");
}

// Names must match the visible text exactly, including the space and colon of "HDD Size :".
TEST_F(MainDialogAccessibilityTest, CalculationPanelAndButtonsAreNamedByTheirTexts) {
  const struct {
    int id;
    const char* name;
    const char* role;
  } cases[] = {
      {IDC_NTSC, "NTSC", "radio button"},
      {IDC_PAL, "PAL", "radio button"},
      {IDC_MODE_RECTIME, "Rec Time Calculate", "radio button"},
      {IDC_MODE_HDDSIZE, "Hdd Size Calculate", "radio button"},
      {IDC_HDD_SIZE, "HDD Size :", "text"},
      {IDC_MONTHS, "Month(s)", "text"},
      {IDC_DAYS, "Day(s)", "text"},
      {IDC_CALCULATE, "Calculate", "push button"},
      {IDOK, "OK", "push button"},
  };
  for (const auto& c : cases) ExpectNamed(c.id, c.name, c.role);
  for (const auto& [id, label] :
       {std::pair{IDC_HDD_SIZE, "HDD Size :"}, {IDC_MONTHS, "Month(s)"}, {IDC_DAYS, "Day(s)"}}) {
    // Comparing whole vectors requires exactly one label, so a second one picked up from a
    // neighbouring text fails as well.
    EXPECT_EQ(Facts(id).labelledBy, std::vector<std::string>{label}) << id;
  }
  // Each edit's unit follows its name.
  for (const auto& [id, unit] : {std::pair{IDC_HDD_SIZE, "GByte"}, {IDC_MONTHS, "Month(s)"}, {IDC_DAYS, "Day(s)"}}) {
    // For months and days the unit repeats the name; only the disk size has a different one,
    // "GByte".
    EXPECT_EQ(Facts(id).description, unit) << id;
  }
}

// A screen reader says which group the focus enters: each control sits in the group box that frames it.
TEST_F(MainDialogAccessibilityTest, ControlsSitInTheGroupBoxesThatFrameThem) {
  const struct {
    int id;
    const char* group;
  } cases[] = {
      {IDC_NTSC, "Video Format"},
      {IDC_PAL, "Video Format"},
      {IDC_USE_1, "Camera Setting"},
      {Row(IDC_QUALITY_1, 16), "Camera Setting"},
      {IDC_ALL_FRAME_SLIDER, "Camera Setting"},
      {IDC_MODE_RECTIME, "Option"},
      {IDC_HDD_SIZE, "Option"},
      {IDC_DAYS, "Option"},
      {IDC_CALCULATE, "Calculate"},
      {IDC_RESULT_RECTIME, "Result"},
      {IDOK, "Velmora"},
  };
  // IDOK lies in no group box, so its parent is the dialog itself, named by its caption "Velmora".
  for (const auto& c : cases) EXPECT_EQ(Facts(c.id).parentName, c.group) << c.id;
  EXPECT_EQ(Facts(IDOK).parentRole, "dialog");
  // A group box is reported with the role "panel".
  EXPECT_EQ(Facts(IDC_HDD_SIZE).parentRole, "panel");
}

// The three result fields are left out because they have no name of their own; they are checked
// through their captions in the next test.
TEST_F(MainDialogAccessibilityTest, NoTwoControlsOfOneRoleShareAName) {
  std::vector<int> ids = {IDC_NTSC,
                          IDC_PAL,
                          IDC_MODE_RECTIME,
                          IDC_MODE_HDDSIZE,
                          IDC_HDD_SIZE,
                          IDC_MONTHS,
                          IDC_DAYS,
                          IDC_CALCULATE,
                          IDOK,
                          IDC_ALL_FRAME_SLIDER,
                          IDC_ALL_FRAME_EDIT,
                          IDC_ALL_QUALITY,
                          IDC_ALL_RESOLUTION,
                          IDC_ALL_RECTIME};
  for (int row = 1; row <= 16; ++row) {
    for (const int base :
         {IDC_USE_1, IDC_FRAME_SLIDER_1, IDC_FRAME_EDIT_1, IDC_QUALITY_1, IDC_RESOLUTION_1, IDC_RECTIME_1}) {
      ids.push_back(Row(base, row));
    }
  }
  // 14 single controls plus 16 rows of 6 make 110. The count stops the test if the list is changed
  // without it, so a control can't drop out unnoticed.
  ASSERT_EQ(ids.size(), 110u);
  // Keyed by role and name together, because a frame rate slider and its edit rightly share a
  // name.
  std::set<std::pair<std::string, std::string>> seen;
  for (const int id : ids) {
    const auto facts = Facts(id);
    EXPECT_FALSE(facts.name.empty()) << id;
    // insert reports false when the pair is already there, so the failure names the second control
    // of a clash.
    EXPECT_TRUE(seen.insert({facts.role, facts.name}).second) << id << " " << facts.name;
  }
}

TEST_F(MainDialogAccessibilityTest, ResultsAreTiedToTheirCaptionsAndCanBeCopied) {
  SetUpWorkedExampleChannel();
  // At about 10.28 GBytes a day, 500 GBytes last some 48.63 days: one month of 30 days, 18 days
  // and 15.2 hours. The required size stays empty in this mode.
  CalculateRecTime("500");
  const struct {
    int id;
    const char* text;
    const char* caption;
  } cases[] = {
      {IDC_RESULT_PER_DAY, "10.28 GBytes", "Recording Size per Day :"},
      {IDC_RESULT_RECTIME, "1 month(s) 18 day(s) 15.2 hour(s)", "Available Rec. Time :"},
      {IDC_RESULT_HDDSIZE, "", "Required HDD Size:"},
  };
  for (const auto& c : cases) {
    const auto facts = Facts(c.id);
    EXPECT_EQ(facts.text, c.text) << c.id;
    // The name stays empty and the caption arrives through the label relation below.
    EXPECT_EQ(facts.name, "") << c.id;
    EXPECT_EQ(facts.role, "text") << c.id;
    EXPECT_TRUE(facts.readOnly) << c.id;
    EXPECT_EQ(facts.labelledBy, std::vector<std::string>{c.caption}) << c.id;
    EXPECT_EQ(facts.parentName, "Result") << c.id;
  }
  // The copied text must be the whole result, which shows that a read-only field still allows
  // selecting.
  EXPECT_EQ(platform::testing::SelectAndCopy(*m_dlg.GetDlgItem(IDC_RESULT_RECTIME)),
            "1 month(s) 18 day(s) 15.2 hour(s)");
}

}  // namespace
