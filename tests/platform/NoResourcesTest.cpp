// A program without resources: missing templates, icons and help; the application object, message boxes, locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Framework.h"
#include "platform/testing/DialogDriver.h"
#include "platform/testing/MessageBoxRecorder.h"

namespace {

// Exercises the framework in a program that has no resources linked in, where dialogs, icons and
// help have nothing to load. Message boxes are either taken by a MessageBoxRecorder, which answers
// for the user, or really shown and observed by WatchRealMessageBox. The constant is the name the
// application falls back on, so it must match the name of the test binary.
constexpr const char* kExecutable = "velmora_platform_bare_test";

TEST(NoResourcesTest, DialogsWithoutTemplateAreNeverCreated) {
  CDialog dlg(100);
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_FALSE(dlg.Create(100));
  EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
}

TEST(NoResourcesTest, ApplicationIsNamedAfterTheExecutableUnlessGivenAName) {
  {
    // The inner block ends the life of this application object, which lets the check after it see
    // AfxGetApp go back to null.
    CWinApp app;
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_STREQ(app.m_pszAppName, kExecutable);
    EXPECT_EQ(app.LoadIcon(128), nullptr);
    app.SetRegistryKey("로컬 응용 프로그램");
    EXPECT_STREQ(app.m_pszRegistryKey, "로컬 응용 프로그램");
  }
  EXPECT_EQ(AfxGetApp(), nullptr);
  CWinApp named("Given");
  EXPECT_STREQ(named.m_pszAppName, "Given");
}

TEST(NoResourcesTest, HelpWithoutAHelpResourceSaysSo) {
  CWinApp app;
  // The recorder has to exist before OnHelp runs, so that the message box ends up in its entries.
  MessageBoxRecorder boxes;
  app.OnHelp();
  ASSERT_EQ(boxes.entries.size(), 1u);
  EXPECT_EQ(boxes.entries[0].text, "No help is available.");
  EXPECT_EQ(boxes.entries[0].caption, kExecutable);
  EXPECT_EQ(boxes.entries[0].type, MB_OK);
  EXPECT_EQ(HelpWindowText(), "");
}

TEST(NoResourcesTest, RecorderTakesTheMessageBoxesAndAnswersForThem) {
  CWinApp app("Recorded");
  MessageBoxRecorder boxes;
  boxes.answer = IDNO;
  EXPECT_EQ(AfxMessageBox("Please, select calculation mode."), IDNO);
  EXPECT_EQ(AfxMessageBox("Sure?", MB_YESNO | MB_ICONQUESTION), IDNO);
  ASSERT_EQ(boxes.entries.size(), 2u);
  EXPECT_EQ(boxes.entries[0].text, "Please, select calculation mode.");
  EXPECT_EQ(boxes.entries[0].caption, "Recorded");
  EXPECT_EQ(boxes.entries[1].type, MB_YESNO | MB_ICONQUESTION);
}

TEST(NoResourcesTest, MessageBoxIsModalWithAWarningIconAnOkButtonAndTheApplicationName) {
  CWinApp app;
  const MessageBoxSeen seen = WatchRealMessageBox([] { return AfxMessageBox("Please, insert Hdd Size.", MB_OK); });
  ASSERT_TRUE(seen.shown);
  EXPECT_TRUE(seen.modal);
  EXPECT_EQ(seen.text, "Please, insert Hdd Size.");
  EXPECT_EQ(seen.caption, kExecutable);
  EXPECT_EQ(seen.icon, "warning");
  EXPECT_EQ(seen.buttons.size(), 1u);
  EXPECT_EQ(seen.result, IDOK);
}

TEST(NoResourcesTest, NumbersAreWrittenAndReadTheCWayWhateverTheUsersLocale) {
  // The registration runs this binary under a German locale built into the build folder.
  const char* wanted = std::getenv("LC_ALL");
  // The checks below mean something only under a locale with a decimal comma, so other runs are
  // skipped rather than passed.
  if (wanted == nullptr || std::string(wanted).rfind("de_DE", 0) != 0) GTEST_SKIP() << "not run under de_DE";
  ASSERT_EQ(std::string(std::setlocale(LC_CTYPE, nullptr)).rfind("de_DE", 0), 0u)
      << "the application did not take the user's locale";
  // With the German numeric rules in force, 1.5 would print as "1,50" and atof would stop at the
  // point in "2.25".
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", 1.5);
  EXPECT_STREQ(text, "1.50");
  EXPECT_EQ(std::atof("2.25"), 2.25);
  CString formatted;
  formatted.Format("%.1f", 2.25);
  // 2.25 is exact in binary, so this is a true tie: Format is expected to round it away from zero
  // to 2.3, where rounding to even would give 2.2.
  EXPECT_STREQ(formatted, "2.3");
}

}  // namespace
