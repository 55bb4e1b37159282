// The shell around the main dialog: system menu and About box, help, and every way out.
#include <algorithm>
#include <string>
#include <vector>

#include "MainDialogFixture.h"

// Drives the main dialog through its shell rather than its camera settings: the system menu, the
// About box, F1 help and closing. Tests that open a modal window first hand OnNextModal a callback
// and then trigger the window; the callback has to end it so that control comes back to the test.
// The closing tests build a dialog of their own, end it, and take a null Table() as the sign that
// the settings table has been released.
TEST_F(MainDialogTest, SystemMenuEndsWithTheAboutItem) {
  const std::vector<std::string> texts = Driver().SystemMenuTexts();
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[texts.size() - 2], "");  // the separator
  EXPECT_EQ(texts.back(), "Velmora 정보(&A)...");
}

TEST_F(MainDialogTest, AboutBoxOpensFreshEachTimeAndLeavesTheDialogAlone) {
  Driver().DragSlider(IDC_FRAME_SLIDER_2, 17);
  Driver().SelectItem(IDC_QUALITY_2, 3);

  // The second round shows that the box can be opened again after it was closed; the callback is
  // handed over anew for each round.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    bool shown = false;
    OnNextModal([&](DialogDriver& about) {
      shown = true;
      EXPECT_EQ(about.Text(0), "Velmora 정보");
      const std::vector<std::string> statics = about.StaticTexts();
      EXPECT_NE(std::find(statics.begin(), statics.end(), "Velmora Version 1.0"), statics.end());
      EXPECT_EQ(about.Text(IDOK), "확인");
      EXPECT_EQ(about.FocusId(), IDOK);
      about.Click(IDOK);
      EXPECT_TRUE(about.Ended());
      EXPECT_EQ(about.EndCode(), IDOK);
    });
    ASSERT_TRUE(Driver().ChooseSystemMenuItem(IDM_ABOUTBOX));
    // Without this flag a box that never opened would skip the callback's checks and still pass.
    EXPECT_TRUE(shown);
  }

  EXPECT_TRUE(Driver().IsOpen());
  EXPECT_FALSE(Driver().Ended());
  EXPECT_EQ(Driver().SliderPos(IDC_FRAME_SLIDER_2), 17);
  EXPECT_EQ(Driver().CurSel(IDC_QUALITY_2), 3);
  // Row 2 on screen is index 1 in the table, so the slider's 17 has to be found there as well.
  EXPECT_EQ(Table().GetFrameRate(1), 17);
}

TEST_F(MainDialogTest, AboutBoxClosesWithEscape) {
  bool ended = false;
  OnNextModal([&](DialogDriver& about) {
    about.PressKey(0, VK_ESCAPE);
    // Recorded inside the callback and checked after it, so a box that never appears leaves ended
    // false and fails the test.
    ended = about.Ended() && about.EndCode() == IDCANCEL;
  });
  ASSERT_TRUE(Driver().ChooseSystemMenuItem("Velmora 정보(&A)..."));
  EXPECT_TRUE(ended);
  EXPECT_FALSE(Driver().Ended());
}

TEST_F(MainDialogTest, F1OpensTheHelpText) {
  Driver().PressKey(IDC_FRAME_EDIT_1, VK_F1);
  const std::string help = HelpWindowText();
  CloseHelpWindow();
  EXPECT_NE(help.find("frame budget"), std::string::npos) << help;
  EXPECT_FALSE(Driver().Ended());
}

// Every way out ends the dialog and releases the settings table exactly once (the sanitizers
// catch a second release); afterwards nothing reaches the table.
TEST(MainDialogClosing, EveryWayOutReleasesTheTable) {
  // close is a plain function pointer, so the lambdas in the list can't capture anything and get
  // the driver as their argument.
  struct Case {
    const char* name;
    INT_PTR code;
    void (*close)(DialogDriver&);
  };
  const Case cases[] = {
      {"OK", IDOK, [](DialogDriver& d) { d.Click(IDOK); }},
      {"Esc", IDCANCEL, [](DialogDriver& d) { d.PressKey(IDC_HDD_SIZE, VK_ESCAPE); }},
      {"close box", IDCANCEL, [](DialogDriver& d) { d.ClickCloseBox(); }},
      {"Alt+F4", IDCANCEL, [](DialogDriver& d) { d.PressKey(0, VK_F4, DialogDriver::kAlt); }},
      {"system menu Close", IDCANCEL, [](DialogDriver& d) { ASSERT_TRUE(d.ChooseSystemMenuItem(SC_CLOSE)); }},
  };
  // An ended dialog can't be closed a second way, so each case builds its own.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StandaloneMainDialog main;
    ASSERT_TRUE(main.created);

    c.close(*main.driver);

    EXPECT_TRUE(main.driver->Ended());
    EXPECT_EQ(main.driver->EndCode(), c.code);
    EXPECT_EQ(main.dlg.Table(), nullptr);
    EXPECT_TRUE(main.boxes.entries.empty());
  }
}

TEST(MainDialogClosing, NoHandlerReachesTheTableAfterOk) {
  StandaloneMainDialog main;
  ASSERT_TRUE(main.created);
  DialogDriver& driver = *main.driver;

  driver.Click(IDOK);
  ASSERT_EQ(main.dlg.Table(), nullptr);

  // The window of an ended modeless dialog is only hidden: messages can still arrive.
  main.dlg.ShowWindow(SW_SHOW);
  driver.PressKey(IDC_HDD_SIZE, VK_RETURN);
  // Button clicks stop at the null-table check in OnCommand and slider releases at the one in
  // OnNotify. Without them OnCalculate, for one, would call IsUsed through a null pointer.
  driver.Click(IDC_USE_4);
  driver.Click(IDC_CALCULATE);
  driver.DragSlider(IDC_FRAME_SLIDER_1, 9);
  EXPECT_TRUE(main.boxes.entries.empty());
  EXPECT_EQ(main.dlg.Table(), nullptr);
}

TEST(MainDialogModal, RunsModallyUntilOk) {
  TestableVelmoraDlg dlg;
  // DoModal returns only once the dialog has ended, so the click on OK has to come from a callback
  // set up beforehand.
  OnNextModal([](DialogDriver& main) {
    EXPECT_EQ(main.Text(0), "Velmora");
    main.Click(IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.Table(), nullptr);
}
