// The warning a refused character or a key or paste past the limit sounds: the X server's bell, once a refusal, on an X server of its own
// (XvfbTestMain.cpp), where the X library's bell request is counted.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QApplication>

#include "LayerTestDialog.h"
#include "platform/testing/DialogDriver.h"

namespace {

int g_bells = 0;

}  // namespace

// Stands in for libxcb's bell request, counted, then sent on. Qt's X11 platform rings the bell with it, which
// is how Qt works inside, not what it promises: the first test below fails the day that stops.
extern "C" xcb_void_cookie_t xcb_bell(xcb_connection_t* connection, int8_t percent) {
  static const auto next = reinterpret_cast<decltype(&xcb_bell)>(dlsym(RTLD_NEXT, "xcb_bell"));
  ++g_bells;
  return next(connection, percent);
}

namespace {

TEST(RefusedInputBell, TheCountedBellIsTheOneTheApplicationRings) {
  const int before = g_bells;
  QApplication::beep();
  EXPECT_EQ(g_bells, before + 1) << "the X server's bell is not being counted";
}

TEST(RefusedInputBell, EachRefusedKeyOrPasteRingsTheBellOnceAndWhatIsTakenNever) {
  struct Case {
    const char* name;
    bool paste;
    const char* input;
    int bells;
  };
  // The edit takes four characters.
  const Case cases[] = {
      {"two refused among typed digits", false, "1.2,3", 2},
      {"typed digits", false, "123", 0},
      {"a pasted decimal number", true, "3.5", 1},
      {"pasted digits", true, "35", 0},
      {"a fifth digit typed", false, "12345", 1},
      {"five digits pasted", true, "12345", 1},
      {"four digits pasted", true, "1234", 0},
  };
  CLayerTestDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
  static_cast<CEdit*>(dlg.GetDlgItem(IDC_NUMBER))->LimitText(4);
  DialogDriver driver(dlg);
  for (const Case& c : cases) {
    const int before = g_bells;
    ASSERT_TRUE(c.paste ? driver.PasteText(IDC_NUMBER, c.input) : driver.TypeText(IDC_NUMBER, c.input)) << c.name;
    EXPECT_EQ(g_bells - before, c.bells) << c.name;
  }
  dlg.DestroyWindow();
}

}  // namespace
