// Dialogs coming and going: DoModal, EndDialog from handlers, the close routes, the system menu, the main window.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "LayerTestDialog.h"
#include "platform/testing/DialogDriver.h"
#include "platform/testing/MessageBoxRecorder.h"

namespace {

// Runs dialogs both ways and compares return codes, window state and the log their handlers write.
// A modal dialog blocks in DoModal, so its script is set up beforehand, as an onInit hook or a
// callback given to OnNextModal. A modeless one is made with Create and then driven from outside
// by a DialogDriver. This helper drops the "paint" entries before a log is compared, because
// repaints depend on when the window is drawn and not on the behaviour under test.
std::vector<std::string> WithoutPaints(const std::vector<std::string>& log) {
  std::vector<std::string> entries;
  for (const std::string& entry : log) {
    if (entry != "paint") entries.push_back(entry);
  }
  return entries;
}

TEST(DialogLifecycleTest, DoModalOfAMissingTemplateAnswersMinusOne) {
  CLayerTestDlg dlg(4711);
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
  EXPECT_FALSE(dlg.Create(4711));
}

TEST(DialogLifecycleTest, DoModalEndsWhenAPostedCommandsHandlerCallsEndDialog) {
  CLayerTestDlg dlg;
  dlg.onInit = [](CLayerTestDlg& d) {
    // Posted and not sent, so the command waits in the queue until the modal loop runs. With
    // SendMessage the handler would run right here and log its entries before "init done".
    d.PostMessage(WM_COMMAND, MAKEWPARAM(IDC_APPLY, BN_CLICKED), 0);
    d.log.push_back("init done");
  };
  dlg.onApply = [](CLayerTestDlg& d) {
    d.EndDialog(42);
    // The loop ends only once the handler has returned.
    d.log.push_back("handler goes on");
  };
  EXPECT_EQ(dlg.DoModal(), 42);
  // The window is gone with the dialog's end; the object stays.
  EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
  // DDX_Control had bound this member to the check box; the child window must go along with the
  // dialog's.
  EXPECT_FALSE(IsWindow(dlg.m_chkCheck.GetSafeHwnd()));
  EXPECT_EQ(WithoutPaints(dlg.log),
            (std::vector<std::string>{"init done", "OnCommand 1060 0", "clicked 1060", "handler goes on"}));
}

TEST(DialogLifecycleTest, DoModalEndedInOnInitDialogNeverRunsItsLoop) {
  CLayerTestDlg dlg;
  // The end code is set before the loop starts, so DoModal must still return 7, and the empty log
  // shows that no command was dispatched.
  dlg.onInit = [](CLayerTestDlg& d) { d.EndDialog(7); };
  EXPECT_EQ(dlg.DoModal(), 7);
  EXPECT_EQ(WithoutPaints(dlg.log), std::vector<std::string>{});
}

TEST(DialogLifecycleTest, ModalDialogIsDrivenThroughRealEventsAndReturnsItsEndCode) {
  CLayerTestDlg dlg(IDD_SMALL);
  std::string caption;
  // Has to be registered before DoModal, which does not return until the dialog has ended. The
  // captured locals outlive the callback for the same reason.
  OnNextModal([&](DialogDriver& small) {
    caption = small.Text(0);
    EXPECT_EQ(small.StaticTexts(), std::vector<std::string>{"A small dialog"});
    // The first tab stop took the focus when the dialog came up.
    EXPECT_EQ(small.FocusId(), IDOK);
    small.Click(IDCANCEL);
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(caption, "Small");
}

TEST(DialogLifecycleTest, ModalDialogOpenedByAHandlerBlocksItsOwnerUntilItEnds) {
  CLayerTestDlg main;
  ASSERT_TRUE(main.Create(IDD_CONTROLS));
  DialogDriver driver(main);
  INT_PTR inner = 0;
  main.onApply = [&](CLayerTestDlg& owner) {
    CLayerTestDlg small(IDD_SMALL, &owner);
    inner = small.DoModal();
  };
  // Starts as true so that the test fails if the callback never runs.
  bool ownerEnabledMeanwhile = true;
  OnNextModal([&](DialogDriver& small) {
    // Must be sampled while the inner dialog is up: by the time DoModal returns, the owner is
    // enabled again.
    ownerEnabledMeanwhile = main.IsWindowEnabled() != FALSE;
    small.PressKey(0, VK_RETURN);
  });
  // The click runs the handler and with it the whole inner loop, so inner is set once Click
  // returns.
  driver.Click(IDC_APPLY);
  EXPECT_EQ(inner, IDOK);
  EXPECT_FALSE(ownerEnabledMeanwhile);
  EXPECT_TRUE(main.IsWindowEnabled());
  EXPECT_FALSE(driver.Ended());
}

TEST(DialogLifecycleTest, CloseBoxIsTheCloseSystemCommandWhichEndsWithCancel) {
  CLayerTestDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
  DialogDriver driver(dlg);
  dlg.log.clear();
  driver.ClickCloseBox();
  // 61536 is 0xF060, SC_CLOSE, and 2 is IDCANCEL: the default handling of the system command sends
  // the Cancel command, which ends the dialog.
  EXPECT_EQ(WithoutPaints(dlg.log), (std::vector<std::string>{"syscommand 61536", "OnCommand 2 0"}));
  EXPECT_TRUE(driver.Ended());
  EXPECT_EQ(driver.EndCode(), IDCANCEL);
}

TEST(DialogLifecycleTest, SystemMenuHasCloseAndWhatTheProgramAppends) {
  CLayerTestDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
  DialogDriver driver(dlg);
  // With FALSE the call gives a menu the program may change; with TRUE it resets the menu and
  // answers null, as checked at the end.
  CMenu* menu = dlg.GetSystemMenu(FALSE);
  ASSERT_NE(menu, nullptr);
  CString about;
  ASSERT_TRUE(about.LoadString(IDS_LAYER_ABOUT));
  menu->AppendMenu(MF_SEPARATOR);
  menu->AppendMenu(MF_STRING, CLayerTestDlg::kCustomSysCommand, about);
  // A fixed dialog without minimise or maximise box: Move and Close come first.
  EXPECT_EQ(menu->GetMenuItemCount(), 4);
  EXPECT_EQ(menu->GetMenuItemID(0), SC_MOVE);
  EXPECT_EQ(menu->GetMenuItemID(1), SC_CLOSE);
  // Index 2 is the separator, so the appended item comes fourth: two default entries, the
  // separator, then this one.
  EXPECT_EQ(menu->GetMenuItemID(3), CLayerTestDlg::kCustomSysCommand);
  EXPECT_EQ(driver.SystemMenuTexts(),
            (std::vector<std::string>{"&Move", "&Close\tAlt+F4", "", "&About the layer test..."}));

  // Reverting gives the default menu back.
  EXPECT_EQ(dlg.GetSystemMenu(TRUE), nullptr);
  EXPECT_EQ(dlg.GetSystemMenu(FALSE)->GetMenuItemCount(), 2);
}

// A handler of a menu's command may run a modal loop, in which the menu is deleted: the command comes only
// once the menu has closed and is gone, never from inside the menu's own handling of the click.
TEST(DialogLifecycleTest, SystemMenuCommandArrivesOnceTheMenuHasClosedAndGone) {
  CLayerTestDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
  DialogDriver driver(dlg);
  dlg.GetSystemMenu(FALSE)->AppendMenu(MF_STRING, CLayerTestDlg::kCustomSysCommand, "&Next");
  std::vector<bool> menuStillThere;
  // The menu's existence is sampled inside the handler, the only moment that tells whether the
  // command came too early. Two entries at the end also show that each choice sent exactly one
  // command.
  dlg.onSysCommand = [&](CLayerTestDlg&, UINT) { menuStillThere.push_back(SystemMenuExists()); };

  ASSERT_TRUE(driver.ChooseSystemMenuItem("&Next"));
  // The second route goes by keyboard: this key opens the menu and the next one picks the item.
  driver.PressKey(IDC_CHECK, VK_APPS);
  driver.PressKey(0, 'N');  // the item's mnemonic

  EXPECT_EQ(menuStillThere, (std::vector<bool>{false, false}));
}

TEST(DialogLifecycleTest, SystemMenuFromTheKeyboardHighlightsItsFirstItemForEnter) {
  struct Case {
    const char* name;
    int key;
    unsigned modifiers;
  };
  const Case cases[] = {{"Menu key", VK_APPS, DialogDriver::kNoModifier},
                        {"Shift+F10", VK_F10, DialogDriver::kShift},
                        {"Alt+Space", VK_SPACE, DialogDriver::kAlt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new dialog for each key, so neither an open menu nor log entries carry over from the case
    // before.
    CLayerTestDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
    DialogDriver driver(dlg);
    dlg.log.clear();
    driver.PressKey(IDC_CHECK, c.key, c.modifiers);
    ASSERT_TRUE(IsSystemMenuOpen());
    EXPECT_EQ(HighlightedSystemMenuItem(), "&Move");
    // Enter takes the highlighted entry, so the SC_MOVE in the log confirms that the highlight is
    // the real selection and not just drawn.
    driver.PressKey(0, VK_RETURN);
    EXPECT_FALSE(IsSystemMenuOpen());
    EXPECT_EQ(WithoutPaints(dlg.log), std::vector<std::string>{"syscommand " + std::to_string(SC_MOVE)});
  }
}

// A right-click opens the menu where the pointer is, with nothing highlighted.
TEST(DialogLifecycleTest, SystemMenuFromTheMouseHighlightsNothing) {
  CLayerTestDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
  DialogDriver driver(dlg);
  driver.RightClick(0);
  ASSERT_TRUE(IsSystemMenuOpen());
  EXPECT_EQ(HighlightedSystemMenuItem(), "");
  // Closed by hand, since no item was chosen that would have closed it.
  CloseSystemMenu();
}

TEST(DialogLifecycleTest, ChoosingASystemMenuItemSendsItsCommand) {
  CLayerTestDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
  DialogDriver driver(dlg);
  dlg.GetSystemMenu(FALSE)->AppendMenu(MF_STRING, CLayerTestDlg::kCustomSysCommand, "&Custom");
  dlg.log.clear();
  ASSERT_TRUE(driver.ChooseSystemMenuItem("&Custom"));
  // The custom command stays with the dialog's own handler and is not passed to CDialog, so the
  // dialog stays open.
  EXPECT_FALSE(driver.Ended());
  ASSERT_TRUE(driver.ChooseSystemMenuItem(SC_CLOSE));
  // An unknown text is refused and must add nothing to the log compared next.
  EXPECT_FALSE(driver.ChooseSystemMenuItem("No such item"));
  EXPECT_EQ(WithoutPaints(dlg.log), (std::vector<std::string>{"syscommand 16", "syscommand 61536", "OnCommand 2 0"}));
  EXPECT_EQ(driver.EndCode(), IDCANCEL);
}

TEST(DialogLifecycleTest, RightClickOpensTheSystemMenuOnlyOnTheBackground) {
  CLayerTestDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
  DialogDriver driver(dlg);
  // The control comes first, because the click on the background leaves a menu open.
  driver.RightClick(IDC_APPLY);
  EXPECT_FALSE(IsSystemMenuOpen());
  driver.RightClick(0);
  EXPECT_TRUE(IsSystemMenuOpen());
  CloseSystemMenu();
}

TEST(DialogLifecycleTest, MinimisedStateIsReported) {
  CLayerTestDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
  DialogDriver driver(dlg);
  EXPECT_FALSE(dlg.IsIconic());
  driver.Minimize();
  EXPECT_TRUE(dlg.IsIconic());
  driver.Restore();
  EXPECT_FALSE(dlg.IsIconic());
}

TEST(DialogLifecycleTest, MainWindowIsClearedWhenItsWindowOrItsObjectGoes) {
  CWinApp* app = AfxGetApp();
  ASSERT_NE(app, nullptr);
  {
    CLayerTestDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
    app->m_pMainWnd = &dlg;
    EXPECT_EQ(AfxGetMainWnd(), &dlg);
    // The object still lives here, so it is the end of the window that has to clear the pointer.
    dlg.DestroyWindow();
    EXPECT_EQ(app->m_pMainWnd, nullptr);
  }
  {
    // Never created: the object going is enough.
    CLayerTestDlg dlg(4711);
    app->m_pMainWnd = &dlg;
    // No window ever exists, which leaves the clearing to the destructor at the end of this scope.
    // Otherwise m_pMainWnd would dangle into later tests.
    EXPECT_EQ(dlg.DoModal(), -1);
  }
  EXPECT_EQ(app->m_pMainWnd, nullptr);
}

TEST(DialogLifecycleTest, ModalDialogLeftOpenByTheTestIsEndedAndReported) {
  CLayerTestDlg dlg(IDD_SMALL);
  // The callback returns without ending the dialog, which would leave DoModal waiting for good if
  // the driver did not step in.
  OnNextModal([](DialogDriver&) {});
  ::testing::TestPartResultArray failures;
  INT_PTR result = 0;
  {
    // Catches the failure the driver reports, so that it does not fail this test. The scope covers
    // DoModal alone; the checks after it must report as usual.
    const ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    result = dlg.DoModal();
  }
  EXPECT_EQ(result, IDCANCEL);
  // Asserted, because the next check reads entry 0.
  ASSERT_EQ(failures.size(), 1);
  EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("the modal dialog was left open"),
            std::string::npos);
}

}  // namespace
