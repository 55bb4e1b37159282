// What a screen reader learns about a dialog's controls: names derived from the template, roles, labels, copying.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "LayerTestFixture.h"
#include "platform/testing/AccessibilityProbe.h"
#include "platform/testing/DialogDriver.h"
#include "platform/testing/TestSeams.h"

namespace {

using platform::testing::DescribeAccessible;
using platform::testing::SelectAndCopy;

class AccessibilityTest : public LayerTest {
 protected:
  void SetUp() override { Open(IDD_NAMES); }

  platform::testing::AccessibleFacts Facts(int id) const { return DescribeAccessible(*dlg->GetDlgItem(id)); }
};

struct NamedControl {
  int id;
  const char* name;
  const char* role;
};

// No screen reader listens to these tests: the dialog works nothing out for one until one asks, and then all of
// it, as the other tests here show.
TEST_F(AccessibilityTest, NothingIsWorkedOutForAScreenReaderUntilOneAsks) {
  EXPECT_FALSE(platform::testing::PreparedForScreenReaders(*dlg));
  EXPECT_EQ(Facts(IDC_NAMES_SLIDER_1).name, "Row 1 level");
  EXPECT_TRUE(platform::testing::PreparedForScreenReaders(*dlg));
}

TEST_F(AccessibilityTest, AScreenReaderThatStartsLaterFindsEveryOpenDialogWorkedOut) {
  CLayerTestDlg other(IDD_CONTROLS);
  ASSERT_TRUE(other.Create(IDD_CONTROLS));
  platform::testing::ScreenReaderStartsListening();
  EXPECT_TRUE(platform::testing::PreparedForScreenReaders(*dlg));
  EXPECT_TRUE(platform::testing::PreparedForScreenReaders(other));
  other.DestroyWindow();
}

TEST_F(AccessibilityTest, GridControlsAreNamedByTheirRowLabelAndColumnHeader) {
  // "Use" reads as the dialog asks ("in use") after a row's name; "Level" and "Mode" as written, in lower case.
  // The edit column has no header over it and takes the nearest one beside, over the sliders; the first row has
  // no check box.
  const NamedControl cases[] = {
      {IDC_NAMES_TOTAL_SLIDER, "Total level", "slider"}, {IDC_NAMES_TOTAL_EDIT, "Total level", "text"},
      {IDC_NAMES_TOTAL_MODE, "Total mode", "combo box"}, {IDC_NAMES_USE_1, "Row 1 in use", "check box"},
      {IDC_NAMES_SLIDER_1, "Row 1 level", "slider"},     {IDC_NAMES_EDIT_1, "Row 1 level", "text"},
      {IDC_NAMES_MODE_1, "Row 1 mode", "combo box"},     {IDC_NAMES_USE_2, "Row 2 in use", "check box"},
      {IDC_NAMES_SLIDER_2, "Row 2 level", "slider"},     {IDC_NAMES_EDIT_2, "Row 2 level", "text"},
      {IDC_NAMES_MODE_2, "Row 2 mode", "combo box"},
  };
  for (const NamedControl& c : cases) {
    const auto facts = Facts(c.id);
    EXPECT_EQ(facts.name, c.name) << c.id;
    EXPECT_EQ(facts.role, c.role) << c.id;
  }
}

TEST_F(AccessibilityTest, FieldsAreNamedAndLabelledByTheStaticBesideThemAndDescribedByTheOneAfter) {
  const struct {
    int id;
    const char* name;
    const char* description;
  } cases[] = {
      {IDC_NAMES_WIDTH, "Width:", "cm"},              // label on the left, unit on the right
      {IDC_NAMES_DEPTH, "Depth (cm)", "Depth (cm)"},  // label on the right, which is its unit too
  };
  for (const auto& c : cases) {
    const auto facts = Facts(c.id);
    EXPECT_EQ(facts.name, c.name) << c.id;
    EXPECT_EQ(facts.role, "text") << c.id;
    EXPECT_EQ(facts.labelledBy, std::vector<std::string>{c.name}) << c.id;
    EXPECT_EQ(facts.description, c.description) << c.id;
  }
}

TEST_F(AccessibilityTest, ComboBoxKeepsItsNameAndGivesItsEntryAsValueAndText) {
  auto* mode = static_cast<CComboBox*>(dlg->GetDlgItem(IDC_NAMES_MODE_1));
  for (const char* text : {"Fast", "Slow"}) mode->AddString(text);
  ASSERT_TRUE(driver->SelectItem(IDC_NAMES_MODE_1, 1));
  const auto facts = Facts(IDC_NAMES_MODE_1);
  EXPECT_EQ(facts.name, "Row 1 mode");
  EXPECT_EQ(facts.value, "Slow");
  EXPECT_EQ(facts.text, "Slow");
  EXPECT_EQ(facts.description, "");
}

TEST_F(AccessibilityTest, AClosedListHasNoEntryClaimingTheFocus) {
  auto* mode = static_cast<CComboBox*>(dlg->GetDlgItem(IDC_NAMES_MODE_1));
  for (const char* text : {"Fast", "Slow"}) mode->AddString(text);
  ASSERT_TRUE(driver->SelectItem(IDC_NAMES_MODE_1, 1));
  EXPECT_EQ(mode->GetCurSel(), 1);
  EXPECT_EQ(platform::testing::FocusedListEntries(*mode), std::vector<std::string>{});
}

// A screen reader reads an output by its caption and its text; a name of its own would read one of them twice.
TEST_F(AccessibilityTest, OutputsAreReadOnlyTextsLabelledByTheirCaptions) {
  dlg->GetDlgItem(IDC_NAMES_AREA)->SetWindowText("12.50 m2");
  const struct {
    int id;
    const char* text;
    const char* caption;
  } cases[] = {{IDC_NAMES_AREA, "12.50 m2", "Area:"}, {IDC_NAMES_VOLUME, "", "Volume:"}};
  for (const auto& c : cases) {
    const auto facts = Facts(c.id);
    EXPECT_EQ(facts.name, "") << c.id;
    EXPECT_EQ(facts.text, c.text) << c.id;
    EXPECT_EQ(facts.role, "text") << c.id;
    EXPECT_TRUE(facts.readOnly) << c.id;
    EXPECT_EQ(facts.labelledBy, std::vector<std::string>{c.caption}) << c.id;
  }
}

// A screen reader's review of the window (Orca's flat review) places each text by its characters' places and reads
// a text whose characters lie nowhere by its role alone: each lies within its control, one after another on one
// line, and is found again at its place.
TEST_F(AccessibilityTest, ReadOnlyTextsPlaceEachCharacterWhereTheControlDrawsIt) {
  dlg->GetDlgItem(IDC_NAMES_AREA)->SetWindowText("12.50 m2");
  auto* mode = static_cast<CComboBox*>(dlg->GetDlgItem(IDC_NAMES_MODE_1));
  for (const char* text : {"Fast", "Slow"}) mode->AddString(text);
  ASSERT_TRUE(driver->SelectItem(IDC_NAMES_MODE_1, 1));
  const struct {
    int id;
    std::size_t length;
  } cases[] = {{IDC_NAMES_AREA, 8}, {IDC_NAMES_MODE_1, 4}};
  for (const auto& c : cases) {
    const platform::testing::TextPlaces places = platform::testing::DescribeTextPlaces(*dlg->GetDlgItem(c.id));
    ASSERT_EQ(places.characters.size(), c.length) << c.id;
    const platform::testing::ScreenBox& control = places.control;
    int right = control.x;
    for (std::size_t i = 0; i < places.characters.size(); ++i) {
      const platform::testing::ScreenBox& box = places.characters[i];
      EXPECT_GT(box.width, 0) << c.id << " " << i;
      EXPECT_GT(box.height, 0) << c.id << " " << i;
      EXPECT_GE(box.x, right) << c.id << " " << i;
      EXPECT_LE(box.x + box.width, control.x + control.width) << c.id << " " << i;
      EXPECT_GE(box.y, control.y) << c.id << " " << i;
      EXPECT_LE(box.y + box.height, control.y + control.height) << c.id << " " << i;
      EXPECT_EQ(box.y, places.characters[0].y) << c.id << " " << i;
      EXPECT_EQ(places.offsetsAtCentres[i], static_cast<int>(i)) << c.id;
      right = box.x + box.width;
    }
    EXPECT_EQ(places.offsetLeftOfControl, -1) << c.id;
  }
}

TEST_F(AccessibilityTest, GroupBoxesHoldTheControlsInTheirFramesAndTheDialogTheRest) {
  const struct {
    int id;
    const char* role;
    const char* name;
  } cases[] = {
      {IDC_NAMES_METRIC, "panel", "Units"},    {IDC_NAMES_IMPERIAL, "panel", "Units"},
      {IDC_NAMES_AREA, "panel", "Results"},    {IDC_NAMES_VOLUME, "panel", "Results"},
      {IDC_NAMES_SLIDER_1, "dialog", "Names"}, {IDOK, "dialog", "Names"},
  };
  for (const auto& c : cases) {
    const auto facts = Facts(c.id);
    EXPECT_EQ(facts.parentRole, c.role) << c.id;
    EXPECT_EQ(facts.parentName, c.name) << c.id;
  }
  // The windows stay the dialog's: only the accessibility tree changes.
  EXPECT_EQ(dlg->GetDlgItem(IDC_NAMES_METRIC)->GetParent(), dlg.get());
  const std::vector<std::string> top = platform::testing::AccessibleChildNames(*dlg);
  EXPECT_NE(std::find(top.begin(), top.end(), "Units"), top.end());
  EXPECT_NE(std::find(top.begin(), top.end(), "Results"), top.end());
  EXPECT_EQ(std::find(top.begin(), top.end(), "Metric"), top.end());
  EXPECT_EQ(std::count(top.begin(), top.end(), "Row 1 level"), 2);  // the slider and the edit
}

TEST_F(AccessibilityTest, OutputTextCanBeSelectedWithTheMouseAndCopied) {
  dlg->GetDlgItem(IDC_NAMES_AREA)->SetWindowText("12.50 m2");
  EXPECT_EQ(SelectAndCopy(*dlg->GetDlgItem(IDC_NAMES_AREA)), "12.50 m2");
}

TEST_F(AccessibilityTest, RadioButtonsReportTheirRoleAndTheProgramStillRulesTheirChecks) {
  for (const NamedControl& c : {NamedControl{IDC_NAMES_METRIC, "Metric", "radio button"},
                                NamedControl{IDC_NAMES_IMPERIAL, "Imperial", "radio button"}}) {
    const auto facts = Facts(c.id);
    EXPECT_EQ(facts.name, c.name);
    EXPECT_EQ(facts.role, c.role);
  }
  // A click checks within the group; the program may leave the group with no button checked.
  driver->Click(IDC_NAMES_METRIC);
  driver->Click(IDC_NAMES_IMPERIAL);
  EXPECT_FALSE(driver->IsChecked(IDC_NAMES_METRIC));
  EXPECT_TRUE(driver->IsChecked(IDC_NAMES_IMPERIAL));
  dlg->GetDlgItem(IDC_NAMES_IMPERIAL)->SendMessage(BM_SETCHECK, BST_UNCHECKED);
  EXPECT_FALSE(driver->IsChecked(IDC_NAMES_METRIC));
  EXPECT_FALSE(driver->IsChecked(IDC_NAMES_IMPERIAL));
}

// Assistive technology reads a radio button's check and may toggle it, as Qt offers for a radio button of its own.
TEST_F(AccessibilityTest, RadioButtonsAreCheckableAndToggleAsQtsOwnDo) {
  const auto unchecked = Facts(IDC_NAMES_METRIC);
  EXPECT_TRUE(unchecked.checkable);
  EXPECT_FALSE(unchecked.checked);
  ASSERT_FALSE(unchecked.actions.empty());
  EXPECT_EQ(unchecked.actions.front(), "Toggle");
  driver->Click(IDC_NAMES_METRIC);
  EXPECT_TRUE(Facts(IDC_NAMES_METRIC).checked);
  platform::testing::DoAccessibleAction(*dlg->GetDlgItem(IDC_NAMES_IMPERIAL), "Toggle");
  EXPECT_TRUE(driver->IsChecked(IDC_NAMES_IMPERIAL));
  EXPECT_TRUE(Facts(IDC_NAMES_IMPERIAL).checked);
}

// A screen reader's bridge asks for the interface of every event's object, also while the dialog is being built,
// before its groups are worked out: each window still gets one interface, the one it keeps, never a second.
TEST_F(AccessibilityTest, EachWindowGetsOneInterfaceFromTheFirstEventOn) {
  const platform::testing::InterfaceCount count;
  CLayerTestDlg other(IDD_NAMES);
  ASSERT_TRUE(other.Create(IDD_NAMES));
  EXPECT_EQ(count.Made(*other.GetDlgItem(IDC_NAMES_METRIC)), 1);  // its caption was set while it was built
  const int ids[] = {IDC_NAMES_METRIC, IDC_NAMES_TOTAL_SLIDER, IDC_NAMES_TOTAL_EDIT, IDC_NAMES_TOTAL_MODE,
                     IDC_NAMES_USE_1,  IDC_NAMES_AREA,         IDOK};
  for (const int id : ids) {
    platform::testing::DescribeAccessible(*other.GetDlgItem(id));
    EXPECT_EQ(count.Made(*other.GetDlgItem(id)), 1) << id;
  }
  EXPECT_EQ(platform::testing::DescribeAccessible(*other.GetDlgItem(IDC_NAMES_METRIC)).parentName, "Units");
  // The whole tree walked, the group boxes and statics too: still one each.
  const std::vector<int> made = count.MadeForEveryWindow(other);
  EXPECT_EQ(made, std::vector<int>(made.size(), 1));
  EXPECT_GT(made.size(), std::size(ids));
  other.DestroyWindow();
}

// A dialog with an owner (the About box over the main window) is given it while Qt constructs the widget, which
// Qt tells a listening bridge (Qt 6.11's asks that event's interface): the dialog still gets the layer's interface,
// as a dialog, once. Qt keeps an interface made then for a class without a meta-object of its own.
TEST_F(AccessibilityTest, ADialogOverItsOwnerIsToldAsADialogFromTheFirstEventOn) {
  const platform::testing::InterfaceCount count;
  CLayerTestDlg owned(IDD_CONTROLS);
  ASSERT_TRUE(owned.Create(IDD_CONTROLS, dlg.get()));
  EXPECT_EQ(platform::testing::DescribeAccessible(owned).role, "dialog");
  EXPECT_EQ(count.Made(owned), 1);
  owned.DestroyWindow();
}

// A message box's text is read with the box once by every Orca: Orca 51 reads a label that cannot take the focus
// (Qt's text label takes a click's), and Orca 43 would read a description besides the label. It relies on Qt's box
// showing its text in a label of its own, which the test finds through the box's interface.
TEST_F(AccessibilityTest, AMessageBoxsTextIsALabelTakingNoFocusAndNoDescription) {
  const MessageBoxSeen seen = WatchRealMessageBox([] { return AfxMessageBox("Please, insert Hdd Size.", MB_OK); });
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.labelsTakingNoFocus, std::vector<std::string>{"Please, insert Hdd Size."});
  EXPECT_EQ(seen.description, "");
}

// A screen reader's review finds each character of an edit where it shows, also once a long text has scrolled.
TEST_F(AccessibilityTest, AnEditsCharactersArePlacedWhereTheyShow) {
  const struct {
    const char* name;
    int id;
    const char* text;
  } cases[] = {
      {"a short text", IDC_NAMES_WIDTH, "42"},
      {"a text longer than its edit, scrolled to its end", IDC_NAMES_TOTAL_EDIT, "12345678901234567890"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CWnd* edit = dlg->GetDlgItem(c.id);
    edit->SetWindowText(c.text);  // the caret goes to the end, which the edit shows once it has painted
    platform::testing::ProcessEvents();
    const auto places = platform::testing::CharacterPlaces(*edit);
    ASSERT_EQ(places.size(), std::string(c.text).size());
    for (std::size_t i = 0; i < places.size(); ++i) EXPECT_EQ(places[i].offsetAtQuarter, static_cast<int>(i)) << i;
    EXPECT_TRUE(places.back().insideEdit);  // the caret's end of the text shows
  }
}

}  // namespace
