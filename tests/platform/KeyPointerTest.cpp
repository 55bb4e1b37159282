// Tests that a key's message asks the X server nothing: the place it carries is where the pointer was last seen.
// Runs on an X server of its own (XvfbTestMain.cpp), where the X library's pointer query is counted.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QCursor>
#include <QGuiApplication>
#include <vector>

#include "LayerTestDialog.h"
#include "platform/testing/DialogDriver.h"

namespace {

int g_pointerQueries = 0;

template <class Query>
Query Next(const char* name) {
  return reinterpret_cast<Query>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// Stand in for libxcb's pointer query, which Qt's X11 platform sends for QCursor::pos() and waits on: each
// is counted, then sent on. The executable exports them, so the platform plugin's calls come here.
extern "C" xcb_query_pointer_cookie_t xcb_query_pointer(xcb_connection_t* connection, xcb_window_t window) {
  static const auto next = Next<decltype(&xcb_query_pointer)>("xcb_query_pointer");
  ++g_pointerQueries;
  return next(connection, window);
}

extern "C" xcb_query_pointer_cookie_t xcb_query_pointer_unchecked(xcb_connection_t* connection, xcb_window_t window) {
  static const auto next = Next<decltype(&xcb_query_pointer_unchecked)>("xcb_query_pointer_unchecked");
  ++g_pointerQueries;
  return next(connection, window);
}

namespace {

// Keeps the place of every key message that reaches PreTranslateMessage.
class PointDialog : public CLayerTestDlg {
 public:
  std::vector<POINT> keyPoints;

 protected:
  BOOL PreTranslateMessage(MSG* pMsg) override {
    if (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) keyPoints.push_back(pMsg->pt);
    return CLayerTestDlg::PreTranslateMessage(pMsg);
  }
};

// Where DialogDriver::Click presses: the control's centre, on the screen.
POINT CentreOnScreen(const CWnd& control) {
  RECT rect{};
  control.GetWindowRect(&rect);
  return POINT{(rect.left + rect.right - 1) / 2, (rect.top + rect.bottom - 1) / 2};
}

TEST(KeyPointer, TheCountedQueryIsTheOneThePointersPlaceTakes) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");
  const int before = g_pointerQueries;
  (void)QCursor::pos();
  EXPECT_GT(g_pointerQueries, before) << "the X server's pointer query is not being counted";
}

TEST(KeyPointer, KeysTakeThePlaceOfTheLastPointerEventWithoutAskingTheServer) {
  PointDialog dlg;
  ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
  DialogDriver driver(dlg);
  // The X server's pointer stays where it is: the driver's clicks are events given to the program.
  driver.Click(IDC_CHECK);
  const POINT clicked = CentreOnScreen(*dlg.GetDlgItem(IDC_CHECK));

  const int before = g_pointerQueries;
  driver.PressKey(IDC_TEXT, 'A');
  driver.PressKey(IDC_NUMBER, '5');
  driver.PressKey(IDC_SLIDER, VK_RIGHT);
  driver.PressKey(IDC_LIST, VK_DOWN);
  driver.PressKey(0, VK_TAB);
  EXPECT_EQ(g_pointerQueries, before);

  ASSERT_EQ(dlg.keyPoints.size(), 5u);
  for (const POINT& point : dlg.keyPoints) {
    EXPECT_EQ(point.x, clicked.x);
    EXPECT_EQ(point.y, clicked.y);
  }
  EXPECT_EQ(driver.Text(IDC_TEXT), "a");
  dlg.DestroyWindow();
}

}  // namespace
