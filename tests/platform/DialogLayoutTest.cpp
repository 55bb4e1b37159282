// What a dialog built from its template looks like: geometry from dialog units, caption, icons and painting.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "LayerTestFixture.h"
#include "platform/testing/AccessibilityProbe.h"
#include "platform/testing/DialogDriver.h"
#include "platform/testing/WindowIcon.h"

namespace {

constexpr unsigned kIconRed = 0xC81E1E;    // the inner square of the tests' icon at 32 x 32
constexpr unsigned kIconGreen = 0x1EC81E;  // the image the build adds to the icon at 64 x 64 (its 32 x 32 one is blue)
constexpr unsigned kWhite = 0xFFFFFF;      // the icon's border

// Dialog units to pixels the way the expected values are worked out here: a * b / c rounded half up.
LONG Scale(LONG units, LONG base, LONG divisor) {
  return static_cast<LONG>((static_cast<std::int64_t>(units) * base * 2 + divisor) / (2 * divisor));
}

struct Base {
  LONG x;
  LONG y;
};

Base BaseUnits(const CDialog& dlg) {
  CRect rect(0, 0, 4, 8);
  dlg.MapDialogRect(rect);
  return Base{rect.right, rect.bottom};
}

RECT Expected(int x, int y, int cx, int cy, Base base) {
  const LONG left = Scale(x, base.x, 4);
  const LONG top = Scale(y, base.y, 8);
  return RECT{left, top, left + Scale(cx, base.x, 4), top + Scale(cy, base.y, 8)};
}

void ExpectRect(const RECT& actual, const RECT& expected, const char* what) {
  EXPECT_EQ(actual.left, expected.left) << what;
  EXPECT_EQ(actual.top, expected.top) << what;
  EXPECT_EQ(actual.right, expected.right) << what;
  EXPECT_EQ(actual.bottom, expected.bottom) << what;
}

class DialogLayoutTest : public LayerTest {
 protected:
  void SetUp() override { Open(); }
};

TEST_F(DialogLayoutTest, GeometryComesFromDialogUnitsAndTheFontsBaseUnits) {
  const Base base = BaseUnits(*dlg);
  // A 9-point sans-serif font at 96 dots per inch: letters about 6 pixels wide and 14 to 18 high.
  EXPECT_GE(base.x, 5);
  EXPECT_LE(base.x, 9);
  EXPECT_GE(base.y, 12);
  EXPECT_LE(base.y, 20);
  ExpectRect(driver->ClientRect(), Expected(0, 0, 240, 160, base), "client area");
  CRect client;
  dlg->GetClientRect(client);
  ExpectRect(client, Expected(0, 0, 240, 160, base), "GetClientRect");
  ExpectRect(driver->ControlRect(IDC_APPLY), Expected(6, 138, 50, 14, base), "Apply");
  ExpectRect(driver->ControlRect(IDC_TEXT), Expected(176, 36, 56, 12, base), "text edit");
  ExpectRect(driver->ControlRect(IDC_SLIDER), Expected(96, 72, 100, 14, base), "trackbar");
}

TEST_F(DialogLayoutTest, LargerFontMakesLargerUnits) {
  CLayerTestDlg large(IDD_NO_DEFAULT);
  ASSERT_TRUE(large.Create(IDD_NO_DEFAULT));
  const Base nine = BaseUnits(*dlg);
  const Base twelve = BaseUnits(large);
  EXPECT_GT(twelve.x, nine.x);
  EXPECT_GT(twelve.y, nine.y);
}

TEST_F(DialogLayoutTest, CaptionAndFixedFrameComeFromTheTemplate) {
  EXPECT_EQ(driver->Text(0), "Layer test");
  EXPECT_FALSE(driver->IsResizable());
}

const DialogDriver::TextPlace* PlaceOf(const std::vector<DialogDriver::TextPlace>& places, int id) {
  for (const auto& place : places) {
    if (place.id == id) return &place;
  }
  return nullptr;
}

// A text set later that is too long for its one-line place stays in the place, cut at its edge; the whole
// text is in the tooltip and is what the program reads back.
TEST_F(DialogLayoutTest, OneLineTextTooLongForItsPlaceIsCutAtItsEdgeWithTheWholeTextInItsTooltip) {
  const Base base = BaseUnits(*dlg);
  const RECT place = Expected(96, 92, 100, 8, base);
  const std::string longText = "A text far longer than the hundred dialog units this static has";
  dlg->GetDlgItem(IDC_STATE)->SetWindowText(longText.c_str());

  const std::vector<DialogDriver::TextPlace> longPlaces = driver->TextPlaces();
  const DialogDriver::TextPlace* cut = PlaceOf(longPlaces, IDC_STATE);
  ASSERT_NE(cut, nullptr);
  ExpectRect(cut->place, place, "long text");
  EXPECT_TRUE(cut->cut);
  EXPECT_LE(cut->ink.right, place.right);
  EXPECT_EQ(cut->toolTip, longText);
  EXPECT_EQ(cut->shown.substr(0, 6), "A text");
  EXPECT_EQ(driver->Text(IDC_STATE), longText);
  EXPECT_EQ(platform::testing::DescribeAccessible(*dlg->GetDlgItem(IDC_STATE)).text, longText);

  dlg->GetDlgItem(IDC_STATE)->SetWindowText("Short");
  const std::vector<DialogDriver::TextPlace> shortPlaces = driver->TextPlaces();
  const DialogDriver::TextPlace* whole = PlaceOf(shortPlaces, IDC_STATE);
  ASSERT_NE(whole, nullptr);
  EXPECT_FALSE(whole->cut);
  EXPECT_EQ(whole->shown, "Short");
  EXPECT_EQ(whole->toolTip, "");
  EXPECT_EQ(platform::testing::DescribeAccessible(*dlg->GetDlgItem(IDC_STATE)).text, "Short");
}

// The template was laid out for a font whose captions fit their places: in a wider font the dialog unit
// widens until they do, so that no caption is cut or runs into its neighbour.
TEST(DialogUnitsTest, WidenUntilEveryCaptionOfTheTemplateFits) {
  CLayerTestDlg small(IDD_SMALL);
  ASSERT_TRUE(small.Create(IDD_SMALL));
  CLayerTestDlg narrow(IDD_NARROW);
  ASSERT_TRUE(narrow.Create(IDD_NARROW));
  DialogDriver driver(narrow);

  EXPECT_GT(BaseUnits(narrow).x, BaseUnits(small).x);  // the same font, 9 points
  EXPECT_EQ(BaseUnits(narrow).y, BaseUnits(small).y);
  const std::vector<DialogDriver::TextPlace> places = driver.TextPlaces();
  for (const int id : {IDC_NARROW_TEXT, IDC_NARROW_CHECK}) {
    SCOPED_TRACE(id);
    const DialogDriver::TextPlace* place = PlaceOf(places, id);
    ASSERT_NE(place, nullptr);
    EXPECT_FALSE(place->cut);
    EXPECT_LE(place->ink.right, place->place.right);
  }
  EXPECT_EQ(driver.ControlRect(IDC_NARROW_TEXT).right, Expected(6, 6, 40, 8, BaseUnits(narrow)).right);
}

TEST_F(DialogLayoutTest, ComboFieldIsLowerThanTheTemplateAndItsListOpensBelowIt) {
  for (const char* text : {"one", "two"}) dlg->m_cboList.AddString(text);
  const Base base = BaseUnits(*dlg);
  const RECT field = driver->ControlRect(IDC_LIST);
  EXPECT_LT(field.bottom, Expected(96, 54, 60, 60, base).bottom);
  const DialogDriver::DroppedList list = driver->DropList(IDC_LIST);
  EXPECT_EQ(list.rect.top, field.bottom);
  EXPECT_EQ(list.wholeEntries, 2);
}

// As the visual-styles combo box does: a list shows every entry up to 30 before it scrolls, however low the
// template's dropped height, but never more than the screen has room for.
TEST_F(DialogLayoutTest, ComboListShowsEveryEntryUpToThirtyWithinTheScreen) {
  const Base base = BaseUnits(*dlg);
  const RECT dropped = Expected(96, 54, 60, 60, base);
  for (int i = 0; i < 8; ++i) dlg->m_cboList.AddString(("entry " + std::to_string(i)).c_str());
  const DialogDriver::DroppedList eight = driver->DropList(IDC_LIST);
  EXPECT_EQ(eight.wholeEntries, 8);
  EXPECT_GT(eight.rect.bottom, dropped.bottom);
  EXPECT_TRUE(eight.onScreen);

  for (int i = 8; i < 40; ++i) dlg->m_cboList.AddString(("entry " + std::to_string(i)).c_str());
  const DialogDriver::DroppedList forty = driver->DropList(IDC_LIST);
  EXPECT_TRUE(forty.onScreen);
  EXPECT_GE(forty.wholeEntries, 8);
  EXPECT_LE(forty.wholeEntries, 30);
}

TEST_F(DialogLayoutTest, IconStaticShowsTheIconResourceAtItsStandardSize) {
  const RECT icon = driver->ControlRect(IDC_ICON);
  EXPECT_EQ(icon.right - icon.left, GetSystemMetrics(SM_CXICON));
  EXPECT_EQ(icon.bottom - icon.top, GetSystemMetrics(SM_CYICON));
  EXPECT_EQ(driver->PixelColor(icon.left + 16, icon.top + 16), kIconRed);
  EXPECT_EQ(driver->PixelColor(icon.left + 2, icon.top + 2), kWhite);
}

TEST_F(DialogLayoutTest, PaintMessageLetsTheDialogDrawWithAPaintDc) {
  // A free spot of the background, below the texts and above the buttons.
  CRect spot(120, 110, 0, 0);
  dlg->MapDialogRect(spot);
  const unsigned background = driver->PixelColor(spot.left + 1, spot.top + 1);
  dlg->iconX = spot.left;
  dlg->iconY = spot.top;
  dlg->log.clear();
  // Drawing happens inside the dialog's paint event; the erase message fills the background first.
  EXPECT_EQ(driver->PixelColor(spot.left + 16, spot.top + 16), kIconRed);
  EXPECT_EQ(driver->PixelColor(spot.left + 1, spot.top + 1), kWhite);
  EXPECT_NE(background, kWhite);
  EXPECT_FALSE(dlg->log.empty());
  EXPECT_EQ(dlg->log.front(), "paint");
}

TEST_F(DialogLayoutTest, PaintDcOutsideAPaintHasNoDevice) {
  CPaintDC dc(dlg.get());
  EXPECT_EQ(dc.DrawIcon(0, 0, AfxGetApp()->LoadIcon(IDI_LAYER_TEST)), FALSE);
}

TEST_F(DialogLayoutTest, IconsAreLoadedOnceAndSetInBothSizes) {
  HICON icon = AfxGetApp()->LoadIcon(IDI_LAYER_TEST);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(AfxGetApp()->LoadIcon(IDI_LAYER_TEST), icon);
  EXPECT_EQ(AfxGetApp()->LoadIcon(4711), nullptr);
  EXPECT_FALSE(driver->HasWindowIcon());
  EXPECT_EQ(dlg->SetIcon(icon, TRUE), nullptr);
  EXPECT_EQ(dlg->SetIcon(icon, FALSE), nullptr);
  EXPECT_EQ(dlg->SetIcon(icon, TRUE), icon);
  EXPECT_EQ(dlg->GetIcon(FALSE), icon);
  EXPECT_TRUE(driver->HasWindowIcon());
  EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), 16);
}

TEST_F(DialogLayoutTest, WindowIconGetsTheLargerImagesTheBuildAddsAndKeepsTheIconFilesOwn) {
  HICON icon = AfxGetApp()->LoadIcon(IDI_LAYER_TEST);
  dlg->SetIcon(icon, TRUE);
  dlg->SetIcon(icon, FALSE);
  EXPECT_EQ(platform::testing::WindowIconSizes(*dlg), (std::vector<int>{16, 32, 64}));
  EXPECT_EQ(platform::testing::WindowIconCentre(*dlg, 64), kIconGreen);
  EXPECT_EQ(platform::testing::WindowIconCentre(*dlg, 32), kIconRed);
}

TEST_F(DialogLayoutTest, WindowIconGetsTheLargerImagesOnlyAfterItsFirstFrame) {
  CLayerTestDlg fresh(IDD_CONTROLS);
  ASSERT_TRUE(fresh.Create(IDD_CONTROLS));
  HICON icon = AfxGetApp()->LoadIcon(IDI_LAYER_TEST);
  fresh.SetIcon(icon, TRUE);
  fresh.SetIcon(icon, FALSE);
  EXPECT_EQ(platform::testing::WindowIconSizes(fresh), (std::vector<int>{16, 32})) << "before the first frame";

  const DialogDriver shown(fresh);  // shows the dialog and waits until it is drawn
  ProcessEvents();
  EXPECT_EQ(platform::testing::WindowIconSizes(fresh), (std::vector<int>{16, 32, 64})) << "after the first frame";
  EXPECT_EQ(platform::testing::WindowIconCentre(fresh, 64), kIconGreen);
  fresh.DestroyWindow();
}

}  // namespace
