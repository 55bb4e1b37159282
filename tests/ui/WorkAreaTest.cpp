// The main dialog when a panel appears along the bottom of its screen and goes again: the window manager
// changes the work area, and the dialog fits the smaller one and grows back to its natural size after.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>
#include <memory>
#include <string>

#include "MainDialogFixture.h"
#include "ScreenChecks.h"
#include "TextFitChecks.h"
#include "WindowManagerMoves.h"
#include "platform/rc/EmbeddedResources.h"
#include "platform/testing/DriverSupport.h"

namespace {

constexpr int kPanelHeight = 240;  // px: takes the screen's height below the dialog's natural size

TEST(WorkArea, FitsTheWorkAreaLeftByAPanelAndGrowsBackWhenItGoes) {
  StandaloneMainDialog main;
  ASSERT_TRUE(main.created);
  DialogDriver& driver = *main.driver;
  ASSERT_TRUE(WaitUntilFramedWithinTheWorkArea(driver));
  const QScreen* screen = platform::testing::detail::WidgetOf(main.dlg)->screen();
  ASSERT_NE(screen, nullptr);
  const double natural = platform::Resources().dialogs.at(IDD_MAIN_DIALOG).fontPointSize;
  ASSERT_EQ(driver.FontPoints(), natural) << "the natural size fits the whole screen";
  const RECT naturalClient = driver.ClientRect();
  const auto where = [&driver] {
    return "frame " + Describe(driver.FrameOnScreen()) + ", work area " + Describe(driver.WorkArea()) + ", font " +
           std::to_string(driver.FontPoints());
  };

  auto panel = std::make_unique<BottomPanel>(screen->geometry(), kPanelHeight);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return screen->availableGeometry().height() == screen->geometry().height() - kPanelHeight; },
      kFramedWithin))
      << "the window manager took the panel out of the work area";
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return driver.FontPoints() < natural && Contains(driver.WorkArea(), driver.FrameOnScreen()); },
      kFramedWithin))
      << where();
  ExpectTextsFitAndKeepClear(driver);

  panel.reset();
  ASSERT_TRUE(QTest::qWaitFor([&] { return screen->availableGeometry() == screen->geometry(); }, kFramedWithin))
      << "the window manager gave the panel's room back";
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        const RECT client = driver.ClientRect();
        return driver.FontPoints() == natural && client.right == naturalClient.right &&
               client.bottom == naturalClient.bottom;
      },
      kFramedWithin))
      << where();
  EXPECT_TRUE(Contains(driver.WorkArea(), driver.FrameOnScreen())) << where();
}

}  // namespace
