// The main dialog moved between two screens of one desktop, a large one and a small one beside it, by the window
// manager: on the small one it fits it again, back on the large one it takes its natural size again.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QScreen>
#include <QTest>
#include <string>

#include "MainDialogFixture.h"
#include "ScreenChecks.h"
#include "TextFitChecks.h"
#include "WindowManagerMoves.h"
#include "platform/rc/EmbeddedResources.h"
#include "platform/testing/DriverSupport.h"

namespace {

// The monitors of this binary's ctest entry: the large one first, the small one to its right.
const QString kLarge = QStringLiteral("monitor-0");
const QString kSmall = QStringLiteral("monitor-1");

class ScreenMoveTest : public MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the desktop has two screens";
    ASSERT_TRUE(WaitUntilFramedWithinTheWorkArea(Driver()));
    ASSERT_EQ(ScreenName(), kLarge) << "the dialog opens on the primary screen";
    m_natural = Driver().ClientRect();
  }

  QWidget& Window() { return *platform::testing::detail::WidgetOf(m_dlg); }
  QString ScreenName() { return Window().screen() != nullptr ? Window().screen()->name() : QString(); }
  static QRect Geometry(const QString& name) {
    for (const QScreen* screen : QGuiApplication::screens()) {
      if (screen->name() == name) return screen->geometry();
    }
    return {};
  }

  // Moves the frame's top left there through the window manager and waits until the dialog is on that screen,
  // its whole frame in the screen's work area, and `settled` holds.
  template <class Settled>
  bool MoveAndWait(QPoint frameTopLeft, const QString& screen, Settled settled) {
    AskWindowManagerToMove(Window(), frameTopLeft);
    return QTest::qWaitFor(
        [&] { return ScreenName() == screen && Contains(Driver().WorkArea(), Driver().FrameOnScreen()) && settled(); },
        kFramedWithin);
  }

  bool AtNaturalSize() {
    const RECT client = Driver().ClientRect();
    return Driver().FontPoints() == TemplatePoints() && client.right == m_natural.right &&
           client.bottom == m_natural.bottom;
  }

  bool FitsWithin(const QRect& screen) {
    const RECT frame = Driver().FrameOnScreen();
    return frame.right - frame.left <= screen.width() && frame.bottom - frame.top <= screen.height();
  }

  std::string Where() {
    return "on " + ScreenName().toStdString() + ", frame " + Describe(Driver().FrameOnScreen()) + ", work area " +
           Describe(Driver().WorkArea()) + ", font " + std::to_string(Driver().FontPoints());
  }

  static double TemplatePoints() { return platform::Resources().dialogs.at(IDD_MAIN_DIALOG).fontPointSize; }

  RECT m_natural{};
};

TEST_F(ScreenMoveTest, OpensAtItsNaturalSizeOnTheLargeScreen) {
  CRect whole(0, 0, 525, 383);
  m_dlg.MapDialogRect(whole);
  EXPECT_EQ(Driver().FontPoints(), TemplatePoints());
  EXPECT_EQ(m_natural.right, whole.right);
  EXPECT_EQ(m_natural.bottom, whole.bottom);
  EXPECT_TRUE(Contains(Driver().VisibleRect(), Driver().ClientRect())) << "nothing scrolls";
}

// Moved onto the small screen it is laid out smaller (down to the floor, then scrolled) until its whole frame
// lies on that screen; moved back it grows to its natural size again.
TEST_F(ScreenMoveTest, FitsTheSmallScreenWhenMovedThereAndGrowsBackOnTheLargeOne) {
  const QRect small = Geometry(kSmall);
  ASSERT_FALSE(FitsWithin(small)) << "the natural size must not fit the small screen: " << Where();

  // The focus on OK, at the far corner from where the content starts when it scrolls.
  for (int i = 0; i < 200 && Driver().FocusId() != IDOK; ++i) Driver().PressKey(0, VK_TAB);
  ASSERT_EQ(Driver().FocusId(), IDOK);

  ASSERT_TRUE(MoveAndWait(small.topLeft() + QPoint(20, 20), kSmall, [&] { return FitsWithin(small); })) << Where();
  EXPECT_LT(Driver().FontPoints(), TemplatePoints()) << Where();
  ExpectTextsFitAndKeepClear(Driver());
  EXPECT_TRUE(Contains(Driver().VisibleRect(), Driver().ControlRect(IDOK)))
      << "the focus is kept in view: OK at " << Describe(Driver().ControlRect(IDOK)) << ", shown "
      << Describe(Driver().VisibleRect());

  ASSERT_TRUE(MoveAndWait(QPoint(40, 40), kLarge, [&] { return AtNaturalSize(); })) << Where();
  EXPECT_TRUE(Contains(Driver().VisibleRect(), Driver().ClientRect())) << "nothing scrolls: " << Where();
  ExpectTextsFitAndKeepClear(Driver());
}

// Dragged by its title bar over the edge of the small screen, the dialog keeps its natural size while its centre
// is on the large one (Qt's X11 platform counts a window on the screen that holds its centre), and also while the
// smaller size would take its centre back there, the window manager keeping its top left under the pointer:
// it never flips between the two sizes. Dragged further, it fits the small screen, and stays so once let go.
TEST_F(ScreenMoveTest, DraggedOntoTheSmallScreenItFitsItWithoutFlippingBetweenSizes) {
  const QRect small = Geometry(kSmall);
  const int naturalWidth = Window().frameGeometry().width();
  TitleBarDrag drag(Window());
  // The window manager keeps the window's top left where it was against the pointer; now and then it stops
  // following the pointer short of where it went until the pointer moves again, so the pointer is nudged each
  // second until the window has caught up, within one deadline however slowly the window manager follows.
  int centre = Window().geometry().center().x();
  const auto centreTo = [&](int x) {
    drag.MoveBy(QPoint(x - centre, 0));
    centre = x;
    const QDeadlineTimer deadline(kFramedWithin);
    while (!QTest::qWaitFor([&] { return Window().geometry().center().x() == x; }, 1000)) {
      if (deadline.hasExpired()) return false;
      drag.Nudge();
    }
    return true;
  };
  ASSERT_TRUE(centreTo(small.left() - 30)) << "the frame reaches onto the small screen: " << Where();
  platform::testing::detail::LetTheLoopTurn();
  EXPECT_EQ(ScreenName(), kLarge) << Where();
  EXPECT_TRUE(AtNaturalSize()) << Where();

  // Just past the edge: the small screen's size, its top left where it is, would put its centre back.
  ASSERT_TRUE(centreTo(small.left() + 30)) << Where();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ScreenName() == kSmall; }, kFramedWithin)) << Where();
  int sizeChanges = 0;
  int width = Window().width();
  // Half a second for any flipping to show.
  static_cast<void>(QTest::qWaitFor(
      [&] {
        if (Window().width() != width) ++sizeChanges;
        width = Window().width();
        return false;
      },
      500));
  EXPECT_EQ(sizeChanges, 0) << Where();
  EXPECT_TRUE(AtNaturalSize()) << Where();

  drag.MoveBy(QPoint(naturalWidth / 2, 0));
  EXPECT_TRUE(QTest::qWaitFor([&] { return ScreenName() == kSmall && FitsWithin(small); }, kFramedWithin)) << Where();
  drag.Release();
  platform::testing::detail::LetTheLoopTurn();
  EXPECT_EQ(ScreenName(), kSmall) << Where();
  EXPECT_TRUE(FitsWithin(small)) << Where();
  ExpectTextsFitAndKeepClear(Driver());
}

}  // namespace
