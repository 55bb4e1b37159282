// Tests of the built-in resources: the tests' own script embedded at build time, its files byte for byte, strings.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "TestResource.h"
#include "platform/CString.h"
#include "platform/rc/EmbeddedResources.h"

namespace {

// Compares the resources built into the binary with the ids in TestResource.h and with the source
// files on disk. platform::Resources() gives the parsed script, platform::EmbeddedFile the raw
// bytes behind a name, and some names are taken from the parsed set, so the two must agree. This
// helper supplies the disk side: it reads in binary mode, so line ends stay as they are, and a
// file that cannot be opened gives an empty string, which callers must rule out.
std::string DataFile(const std::string& name) {
  std::ifstream in(std::string(VELMORA_TEST_DATA) + "/" + name, std::ios::binary);
  std::ostringstream data;
  data << in.rdbuf();
  return std::move(data).str();
}

TEST(EmbeddedResources, TheRegisteredScriptIsParsedOnceFromTheBinary) {
  const platform::ResourceSet& resources = platform::Resources();
  // The same address twice means the set is kept after the first call and not parsed again.
  EXPECT_EQ(&resources, &platform::Resources());
  // Asserted first, since at() throws for an id that is not there.
  ASSERT_EQ(resources.dialogs.count(IDD_TEST), 1u);
  const platform::DialogTemplate& dialog = resources.dialogs.at(IDD_TEST);
  EXPECT_EQ(dialog.caption, "시험 대화상자");
  EXPECT_EQ(dialog.fontName, "MS Shell Dlg");
  EXPECT_EQ(dialog.fontWeight, 400);
  EXPECT_EQ(dialog.exStyle, WS_EX_APPWINDOW);
  EXPECT_EQ(dialog.language, LANG_KOREAN);

  std::vector<std::string> keywords;
  std::vector<int> ids;
  for (const auto& control : dialog.controls) {
    keywords.push_back(control.keyword);
    ids.push_back(control.id);
  }
  // Controls keep the script's order. Several share IDC_STATIC, so the checks below go by index: 0
  // is the icon, 3 the combo box, 10 the Cancel button.
  const std::vector<std::string> expectedKeywords = {"ICON",     "LTEXT",         "EDITTEXT",        "COMBOBOX",
                                                     "GROUPBOX", "CONTROL",       "AUTORADIOBUTTON", "AUTOCHECKBOX",
                                                     "CONTROL",  "DEFPUSHBUTTON", "PUSHBUTTON"};
  EXPECT_EQ(keywords, expectedKeywords);
  const std::vector<int> expectedIds = {IDC_STATIC,      IDC_STATIC,      IDC_TEST_EDIT,  IDC_TEST_COMBO,  IDC_STATIC,
                                        IDC_TEST_RADIO1, IDC_TEST_RADIO2, IDC_TEST_CHECK, IDC_TEST_SLIDER, IDOK,
                                        IDCANCEL};
  EXPECT_EQ(ids, expectedIds);
  EXPECT_EQ(dialog.controls[0].iconId, IDR_TESTICON);
  EXPECT_EQ(dialog.controls[3].style, WS_CHILD | WS_VISIBLE | CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP);
  // Styles are compared whole, so an extra bit fails as well as a missing one: this button must
  // not have WS_TABSTOP, while the combo box must.
  EXPECT_EQ(dialog.controls[10].style, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON);

  // The header came from an include folder, embedded along with the script.
  EXPECT_EQ(resources.symbols.at("IDC_TEST_COMBO"), IDC_TEST_COMBO);
  ASSERT_TRUE(resources.version.has_value());
  EXPECT_EQ(resources.version->fileVersion[2], 3);
  EXPECT_EQ(resources.version->strings.at("InternalName"), "VelmoraTest.exe");
}

TEST(EmbeddedResources, NamedAndExtraFilesAreBuiltInByteForByte) {
  const platform::ResourceSet& resources = platform::Resources();
  struct Case {
    std::string embeddedName;
    std::string diskName;
  };
  const Case cases[] = {
      {resources.iconFiles.at(IDR_TESTICON), "res/Test.ico"},
      {resources.userFiles.at("HELP").at(IDR_TESTHELP), "res/TestHelp.txt"},
      {"res\\Test.ico", "res/Test.ico"},  // looked up the way the script writes it
      {"res/Extra.txt", "res/Extra.txt"},
      {"TestResource.h", "include/TestResource.h"},
      {"TestResources.rc", "TestResources.rc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.embeddedName);
    const std::optional<std::string_view> data = platform::EmbeddedFile(c.embeddedName);
    ASSERT_TRUE(data.has_value());
    const std::string expected = DataFile(c.diskName);
    // Without this, a missing disk file would match an embedded file that is empty.
    ASSERT_FALSE(expected.empty());
    // The copy goes by the view's length, so it does not stop at a zero byte.
    EXPECT_EQ(std::string(*data), expected);
  }
  EXPECT_EQ(platform::EmbeddedFile("res/Test.ico")->size(), 894u);  // zero bytes and high bytes survive
  EXPECT_FALSE(platform::EmbeddedFile("res/Missing.ico").has_value());
}

TEST(EmbeddedResources, LoadStringReadsTheStringTable) {
  CString text("old");
  EXPECT_EQ(text.LoadString(IDS_TEST_MENU), TRUE);
  EXPECT_EQ(text, "Velmora 정보(&A)...");
  EXPECT_EQ(text.LoadString(IDS_TEST_QUOTED), TRUE);
  EXPECT_EQ(text, "say \"hi\"\tthen\\go\n");
  // A failed load answers FALSE and leaves the text of the last successful one in place.
  EXPECT_EQ(text.LoadString(9999), FALSE);
  EXPECT_EQ(text, "say \"hi\"\tthen\\go\n");
}

}  // namespace
