// Tests of the resource-script reader: keyword defaults, style lists, expressions, preprocessing, texts, errors.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/WinTypes.h"
#include "platform/rc/ResourceScript.h"

namespace {

using platform::ControlTemplate;
using platform::ParseResourceScript;
using platform::ResourceScriptError;
using platform::ResourceSet;

using Files = std::map<std::string, std::string>;

// Feeds resource scripts written as strings to ParseResourceScript and compares the resulting
// ResourceSet, or the error, with what the script should mean. Includes are answered from a map of
// names to texts, so no test touches the disk; a name not in the map yields nullopt, which tells
// the reader that the file does not exist. OneControl builds on this by wrapping a single
// statement in a dialog. The script is called t.rc, the name that the expected error messages
// begin with.
ResourceSet Parse(const std::string& text, const Files& files = {}) {
  return ParseResourceScript(
      text,
      [files](const std::string& name) -> std::optional<std::string> {
        const auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return it->second;
      },
      "t.rc");
}

// The one control of a one-control dialog.
ControlTemplate OneControl(const std::string& statement, const Files& files = {}, const std::string& prelude = "") {
  const ResourceSet set = Parse(prelude + "1 DIALOGEX 0, 0, 100, 100\nBEGIN\n" + statement + "\nEND\n", files);
  const auto& controls = set.dialogs.at(1).controls;
  // Throwing ends the calling test with a failure, so no case goes on to compare a control that
  // was not the only one.
  if (controls.size() != 1) throw std::runtime_error("expected one control");
  return controls[0];
}

// The styles that every control in these tables starts from, unless the statement takes one away
// with NOT.
constexpr std::uint32_t kChild = WS_CHILD | WS_VISIBLE;

TEST(ResourceScriptControls, EachKeywordCarriesItsClassAndDefaultStyles) {
  struct Case {
    const char* statement;
    const char* windowClass;
    std::uint32_t style;
  };
  // CONTROL adds nothing of its own beyond the child and visible styles: its check box has no
  // WS_TABSTOP, while AUTOCHECKBOX does. The radio button keywords leave WS_TABSTOP out too.
  const Case cases[] = {
      {"LTEXT \"a\", 5, 1, 2, 3, 4", "Static", kChild | SS_LEFT | WS_GROUP},
      {"RTEXT \"a\", 5, 1, 2, 3, 4", "Static", kChild | SS_RIGHT | WS_GROUP},
      {"CTEXT \"a\", 5, 1, 2, 3, 4", "Static", kChild | SS_CENTER | WS_GROUP},
      {"GROUPBOX \"a\", 5, 1, 2, 3, 4", "Button", kChild | BS_GROUPBOX},
      {"PUSHBUTTON \"a\", 5, 1, 2, 3, 4", "Button", kChild | BS_PUSHBUTTON | WS_TABSTOP},
      {"DEFPUSHBUTTON \"a\", 5, 1, 2, 3, 4", "Button", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
      {"CHECKBOX \"a\", 5, 1, 2, 3, 4", "Button", kChild | BS_CHECKBOX | WS_TABSTOP},
      {"AUTOCHECKBOX \"a\", 5, 1, 2, 3, 4", "Button", kChild | BS_AUTOCHECKBOX | WS_TABSTOP},
      {"RADIOBUTTON \"a\", 5, 1, 2, 3, 4", "Button", kChild | BS_RADIOBUTTON},
      {"AUTORADIOBUTTON \"a\", 5, 1, 2, 3, 4", "Button", kChild | BS_AUTORADIOBUTTON},
      {"EDITTEXT 5, 1, 2, 3, 4", "Edit", kChild | ES_LEFT | WS_BORDER | WS_TABSTOP},
      {"COMBOBOX 5, 1, 2, 3, 4", "ComboBox", kChild | CBS_SIMPLE | WS_TABSTOP},
      {"ICON 128, 5, 1, 2, 3, 4", "Static", kChild | SS_ICON},
      {"CONTROL \"a\", 5, \"button\", BS_AUTOCHECKBOX, 1, 2, 3, 4", "Button", kChild | BS_AUTOCHECKBOX},
      {"CONTROL \"\", 5, \"MSCTLS_TRACKBAR32\", TBS_BOTH | TBS_NOTICKS | WS_TABSTOP, 1, 2, 3, 4", "msctls_trackbar32",
       kChild | TBS_BOTH | TBS_NOTICKS | WS_TABSTOP},
      {"CONTROL \"a\", 5, EDIT, ES_NUMBER, 1, 2, 3, 4", "Edit", kChild | ES_NUMBER},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.statement);
    const ControlTemplate control = OneControl(c.statement);
    // Class names are matched without regard to case and stored in one spelling, so "button", a
    // bare EDIT and "MSCTLS_TRACKBAR32" come back as Button, Edit and msctls_trackbar32.
    EXPECT_EQ(control.windowClass, c.windowClass);
    // The whole style word is compared, so an extra default bit fails the case just as a missing
    // one does.
    EXPECT_EQ(control.style, c.style);
    EXPECT_EQ(control.id, 5);
    EXPECT_EQ(control.x, 1);
    EXPECT_EQ(control.y, 2);
    EXPECT_EQ(control.cx, 3);
    EXPECT_EQ(control.cy, 4);
    EXPECT_EQ(control.line, 3);
  }
}

TEST(ResourceScriptControls, StyleListsAddToDefaultsAndNotRemoves) {
  struct Case {
    const char* name;
    const char* statement;
    std::uint32_t style;
    std::uint32_t exStyle;
  };
  // The combo kinds are values of one small field, not separate bits: CBS_SIMPLE is 1 and
  // CBS_DROPDOWN is 2, so merely adding them would give 3, which is CBS_DROPDOWNLIST. A kind that
  // is written out must therefore replace the default, while a flag such as CBS_SORT leaves it in
  // place. The numeric case ors 0x200 and 0x1000 into SS_ICON, which are SS_CENTERIMAGE and
  // SS_SUNKEN.
  const Case cases[] = {
      {"NOT removes a default", "PUSHBUTTON \"a\", 5, 1, 2, 3, 4, NOT WS_TABSTOP", kChild | BS_PUSHBUTTON, 0},
      {"NOT among flags", "LTEXT \"a\", 5, 1, 2, 3, 4, SS_NOPREFIX | NOT WS_GROUP", kChild | SS_NOPREFIX, 0},
      {"NOT WS_VISIBLE on CONTROL", "CONTROL \"a\", 5, \"Static\", SS_LEFT | NOT WS_VISIBLE, 1, 2, 3, 4", WS_CHILD, 0},
      {"flags add to defaults", "DEFPUSHBUTTON \"a\", 5, 1, 2, 3, 4, WS_GROUP | WS_DISABLED",
       kChild | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP | WS_DISABLED, 0},
      {"a combo kind replaces CBS_SIMPLE", "COMBOBOX 5, 1, 2, 3, 4, CBS_DROPDOWN | WS_VSCROLL",
       kChild | CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 0},
      {"combo flags keep CBS_SIMPLE", "COMBOBOX 5, 1, 2, 3, 4, CBS_SORT", kChild | CBS_SIMPLE | CBS_SORT | WS_TABSTOP,
       0},
      {"edit flags and NOT WS_BORDER", "EDITTEXT 5, 1, 2, 3, 4, ES_NUMBER | ES_AUTOHSCROLL | NOT WS_BORDER",
       kChild | ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP, 0},
      {"extended style after the style", "EDITTEXT 5, 1, 2, 3, 4, ES_READONLY, WS_EX_CLIENTEDGE",
       kChild | ES_READONLY | WS_BORDER | WS_TABSTOP, WS_EX_CLIENTEDGE},
      {"CONTROL extended style and help id",
       "CONTROL \"a\", 5, \"Button\", BS_PUSHBUTTON, 1, 2, 3, 4, WS_EX_STATICEDGE, 77", kChild | BS_PUSHBUTTON,
       WS_EX_STATICEDGE},
      {"parenthesised and numeric styles", "CONTROL \"a\", 5, \"Static\", (SS_ICON | 0x200) | 0x1000L, 1, 2, 3, 4",
       kChild | SS_ICON | SS_CENTERIMAGE | SS_SUNKEN, 0},
      {"ICON with size and style", "ICON \"x\", 5, 1, 2, 3, 4, SS_REALSIZEIMAGE", kChild | SS_ICON | SS_REALSIZEIMAGE,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ControlTemplate control = OneControl(c.statement);
    EXPECT_EQ(control.style, c.style);
    // The help number 77 after the extended style must be read without ending up in either style
    // word.
    EXPECT_EQ(control.exStyle, c.exStyle);
  }
}

TEST(ResourceScriptControls, NumbersAndExpressionsEvaluateInCOrder) {
  struct Case {
    const char* expression;
    int value;
  };
  // Operators of equal rank group from the left: 10 - 3 - 2 is 5, not 9, and 1000 / 3 % 7 is 333 %
  // 7, which is 4. The shift binds tighter than the bitwise or, so 1 << 4 | 1 is 17. A leading
  // zero means octal, so 017 is 15, and 0xFFFFFFFF wraps to -1 in the signed 32-bit control
  // number.
  const Case cases[] = {
      {"IDC_BASE + 2", 1002}, {"(0x10 | 0x01) + 1", 18}, {"10 - 3 - 2", 5},
      {"2 * 3 + 4", 10},      {"2 + 3 * 4", 14},         {"-1", -1},
      {"IDC_STATIC", -1},     {"0x7fffL", 32767},        {"017", 15},
      {"ID_HELP", 57670},     {"~0 & 0xFF", 255},        {"1 << 4 | 1", 17},
      {"IDOK + IDCANCEL", 3}, {"(IDC_BASE) / 3 % 7", 4}, {"0xFFFFFFFF", -1},
      {"100u", 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    // The expression stands in the place of the control number, where its value can be read back
    // directly. IDC_BASE comes from the prelude, while IDC_STATIC, ID_HELP, IDOK and IDCANCEL are
    // known to the reader without a #define.
    const ControlTemplate control =
        OneControl(std::string("LTEXT \"a\", ") + c.expression + ", 1, 2, 3, 4", {}, "#define IDC_BASE 1000\n");
    EXPECT_EQ(control.id, c.value);
  }
}

TEST(ResourceScriptControls, IconItemsKeepTheIconNameAndNumber) {
  const ControlTemplate byName =
      OneControl("ICON IDR_MAINFRAME, IDC_STATIC, 11, 17, 20, 20", {}, "#define IDR_MAINFRAME 128\n");
  // The name stays as written although the #define gives it a number; the number goes into iconId
  // beside it.
  EXPECT_EQ(byName.text, "IDR_MAINFRAME");
  EXPECT_EQ(byName.iconId, 128);
  EXPECT_EQ(byName.id, -1);
  EXPECT_EQ(byName.cx, 20);

  // ICON may stop after the position, unlike the text and button statements in the tables above,
  // which give a size.
  const ControlTemplate byNumber = OneControl("ICON 130, 7, 1, 2");
  EXPECT_EQ(byNumber.text, "130");
  EXPECT_EQ(byNumber.iconId, 130);
  EXPECT_EQ(byNumber.cx, 0);  // size left to the icon
  EXPECT_EQ(byNumber.cy, 0);

  // In a CONTROL statement with SS_ICON the first operand may be a bare number instead of a quoted
  // text, and it then names the icon.
  const ControlTemplate asControl = OneControl("CONTROL 128, -1, \"Static\", SS_ICON, 1, 2, 3, 4");
  EXPECT_EQ(asControl.iconId, 128);
  EXPECT_EQ(asControl.style, kChild | SS_ICON);
}

TEST(ResourceScriptDialogs, HeaderStatementsFillTheTemplate) {
  // Three dialogs share one script to show what belongs to a dialog and what to the file. The
  // LANGUAGE line at the top applies to 102 and 104, while the one inside the header of 103
  // changes that dialog alone.
  const ResourceSet set = Parse(
      "LANGUAGE LANG_KOREAN, SUBLANG_DEFAULT\n"
      "102 DIALOGEX 0, 0, 525, 383\n"
      "STYLE DS_SETFONT | DS_MODALFRAME | DS_FIXEDSYS | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU\n"
      "EXSTYLE WS_EX_APPWINDOW\n"
      "CAPTION \"Velmora 정보\"\n"
      "FONT 9, \"MS Shell Dlg\", 700, 1, 0x1\n"
      "BEGIN\n"
      "  PUSHBUTTON \"OK\", IDOK, 459, 360, 50, 16\n"
      "  LTEXT \"x\", -1, 1, 1, 1, 1\n"
      "END\n"
      "103 DIALOG DISCARDABLE 1, 2, 30, 40\n"
      "LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US\n"
      "FONT 8, \"Tahoma\"\n"
      "{ }\n"
      "104 DIALOGEX 0, 0, 10, 10\nBEGIN\nEND\n");
  ASSERT_EQ(set.dialogs.size(), 3u);
  const auto& main = set.dialogs.at(102);
  EXPECT_EQ(main.cx, 525);
  EXPECT_EQ(main.cy, 383);
  EXPECT_EQ(main.style, DS_SETFONT | DS_MODALFRAME | DS_FIXEDSYS | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU);
  EXPECT_EQ(main.exStyle, WS_EX_APPWINDOW);
  EXPECT_EQ(main.caption, "Velmora 정보");
  EXPECT_EQ(main.fontName, "MS Shell Dlg");
  EXPECT_EQ(main.fontPointSize, 9);
  EXPECT_EQ(main.fontWeight, 700);
  // The fourth value of FONT is the italic flag and the fifth is the character set; a dialog with
  // the short form gives just size and name.
  EXPECT_TRUE(main.fontItalic);
  EXPECT_EQ(main.language, LANG_KOREAN);
  EXPECT_EQ(main.subLanguage, SUBLANG_DEFAULT);
  // The size has to be asserted before the controls are indexed, since reading past the end of the
  // vector is undefined.
  ASSERT_EQ(main.controls.size(), 2u);
  EXPECT_EQ(main.controls[0].id, IDOK);  // creation order as written
  EXPECT_EQ(main.controls[1].text, "x");

  const auto& old = set.dialogs.at(103);  // no STYLE: a bordered pop-up with a system menu; FONT adds DS_SETFONT
  EXPECT_EQ(old.style, WS_POPUP | WS_BORDER | WS_SYSMENU | DS_SETFONT);
  EXPECT_EQ(old.x, 1);
  EXPECT_EQ(old.fontName, "Tahoma");
  EXPECT_EQ(old.language, LANG_ENGLISH);
  EXPECT_TRUE(old.controls.empty());
  EXPECT_EQ(set.dialogs.at(104).language, LANG_KOREAN);  // the file-wide LANGUAGE still holds
}

TEST(ResourceScriptTexts, StringsDecodeQuotesEscapesAndKorean) {
  // Two layers of escapes are at work: the C++ literal turns \\t into a backslash and a t, and the
  // script reader turns those into a tab. A quote can be written doubled or with a backslash. In
  // string 104, \x41 and the octal \101 are both the letter A. The comma after the number is
  // optional, and braces can stand for BEGIN and END.
  const ResourceSet set = Parse(
      "STRINGTABLE\n"
      "BEGIN\n"
      "  101 \"Velmora 정보(&A)...\"\n"
      "  102, \"say \"\"hi\"\"\"\n"
      "  103 \"tab\\there\\nnew \\\\ back \\\"q\\\"\"\n"
      "  104 L\"wide \\x41\\101\"\n"
      "  105 \"\"\n"
      "END\n"
      "STRINGTABLE LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US { 106 \"brace\" }\n");
  const std::map<int, std::string> expected = {{101, "Velmora 정보(&A)..."},
                                               {102, "say \"hi\""},
                                               {103, "tab\there\nnew \\ back \"q\""},
                                               {104, "wide AA"},
                                               {105, ""},
                                               {106, "brace"}};
  // Comparing the whole map also proves that the empty string 105 is kept as an entry and that no
  // others appear.
  EXPECT_EQ(set.strings, expected);
}

TEST(ResourceScriptPreprocessing, DefinesComeThroughIncludedHeadersAndConditionals) {
  // The keys use forward slashes: the script asks for the header with backslashes, and the reader
  // normalises the name before it calls the lookup.
  const Files files = {
      {"res/resource.h",
       "// editor header\n"
       "#define IDD_MAIN 102\n"
       "#define IDC_BASE 1000\n"
       "#define IDC_NEXT (IDC_BASE + 1)\n"
       "#define IDS_TITLE \"not a number\"\n"
       "int declarations_are_ignored(void);\n"
       "#ifdef APSTUDIO_INVOKED\n"
       "#define _APS_NEXT_RESOURCE_VALUE 129\n"
       "#endif\n"},
      {"res/more.rc2", "1 ICON \"more.ico\"\n"},
  };
  // windows.h and afxres.h are not in the map, yet the script must parse, so the reader deals with
  // these names itself. APSTUDIO_INVOKED is not defined, so the stray characters in its block must
  // be skipped without being read as tokens. In the #if 0 block the inner #if 1 must stay dead,
  // and its #endif must not close the outer block, or the #elif 1 that gives icon 3 would go
  // wrong.
  const ResourceSet set = Parse(
      "#include \"res\\\\resource.h\"\n"
      "#include <windows.h>\n"
      "#include \"afxres.h\"\n"
      "#define APSTUDIO_READONLY_SYMBOLS\n"
      "#undef APSTUDIO_READONLY_SYMBOLS\n"
      "#ifdef APSTUDIO_INVOKED\n"
      "1 TEXTINCLUDE BEGIN \"resource.h\\0\" END\n"
      "this is not script @@@\n"
      "#endif\n"
      "#if !defined(AFX_RESOURCE_DLL) || defined(AFX_TARG_KOR)\n"
      "IDD_MAIN DIALOGEX 0, 0, 10, 10 BEGIN LTEXT \"a\", IDC_NEXT, 1, 1, 1, 1 END\n"
      "#else\n"
      "IDD_MAIN DIALOGEX 0, 0, 10, 10 BEGIN END\n"
      "#endif\n"
      "#ifndef IDC_BASE\n#error IDC_BASE missing\n#elif IDC_BASE == 1000 && defined IDD_MAIN\n"
      "STRINGTABLE BEGIN 1 \"elif taken\" END\n"
      "#endif\n"
      "#if 0\n#if 1\n2 ICON \"never.ico\"\n#endif\n#elif 1\n3 ICON \"three.ico\"\n#endif\n"
      "#include \"res/more.rc2\"\n",
      files);
  ASSERT_EQ(set.dialogs.count(102), 1u);
  // One control shows that the first branch was taken; the dialog in the #else branch has none.
  ASSERT_EQ(set.dialogs.at(102).controls.size(), 1u);
  EXPECT_EQ(set.dialogs.at(102).controls[0].id, 1001);
  EXPECT_EQ(set.strings.at(1), "elif taken");
  const std::map<int, std::string> icons = {{1, "more.ico"}, {3, "three.ico"}};
  // Icon 2 would show up here if a live condition inside a skipped block were enough to bring it
  // in.
  EXPECT_EQ(set.iconFiles, icons);
  // IDS_TITLE is missing because its value is text, and _APS_NEXT_RESOURCE_VALUE because its
  // #define sits in a skipped block. IDC_NEXT is stored as its computed value, 1000 + 1.
  const std::map<std::string, long> symbols = {{"IDC_BASE", 1000}, {"IDC_NEXT", 1001}, {"IDD_MAIN", 102}};
  EXPECT_EQ(set.symbols, symbols);  // text and empty #defines are not numbers
}

TEST(ResourceScriptResources, IconsFilesVersionRecordAndSkippedBlocks) {
  // The layout block nests one BEGIN in another, so skipping it means counting levels; stopping at
  // the first END would leave a stray END in front of the version record.
  const ResourceSet set = Parse(
      "#define IDR_MAINFRAME 128\n"
      "#define IDR_HELPTEXT 129\n"
      "IDR_MAINFRAME ICON DISCARDABLE \".\\\\res\\\\Velmora.ico\"\n"
      "IDR_HELPTEXT HELP \"res/help.md\"\n"
      "5 \"DATA\" \"blob.bin\"\n"
      "102 AFX_DIALOG_LAYOUT BEGIN 0 BEGIN 1 END END\n"
      "VS_VERSION_INFO VERSIONINFO\n"
      " FILEVERSION 1,0,0,1\n"
      " PRODUCTVERSION 2,3\n"
      " FILEFLAGSMASK VS_FFI_FILEFLAGSMASK\n"
      " FILEFLAGS 0x0L\n"
      " FILEOS VOS_NT_WINDOWS32\n"
      " FILETYPE VFT_APP\n"
      " FILESUBTYPE VFT2_UNKNOWN\n"
      "BEGIN\n"
      "  BLOCK \"StringFileInfo\"\n"
      "  BEGIN\n"
      "    BLOCK \"041204b0\"\n"
      "    BEGIN\n"
      "      VALUE \"InternalName\", \"Velmora.exe\"\n"
      "      VALUE \"OriginalFilename\", \"Velmora.exe\\0\"\n"
      "      VALUE \"FileDescription\", \"Velmora 계산기\"\n"
      "    END\n"
      "  END\n"
      "  BLOCK \"VarFileInfo\"\n"
      "  BEGIN\n"
      "    VALUE \"Translation\", 0x412, 1200\n"
      "  END\n"
      "END\n");
  EXPECT_EQ(set.iconFiles.at(128), "res/Velmora.ico");
  EXPECT_EQ(set.userFiles.at("HELP").at(129), "res/help.md");
  // A resource type in quotes is stored without them, in the same way as the bare word HELP.
  EXPECT_EQ(set.userFiles.at("DATA").at(5), "blob.bin");
  EXPECT_EQ(set.userFiles.count("AFX_DIALOG_LAYOUT"), 0u);
  // The version record is optional, so its presence is asserted before it is dereferenced below.
  ASSERT_TRUE(set.version.has_value());
  const auto& v = *set.version;
  EXPECT_EQ(std::vector<int>(v.fileVersion, v.fileVersion + 4), (std::vector<int>{1, 0, 0, 1}));
  // Parts that are not written count as zero: 2,3 becomes 2, 3, 0, 0.
  EXPECT_EQ(std::vector<int>(v.productVersion, v.productVersion + 4), (std::vector<int>{2, 3, 0, 0}));
  EXPECT_EQ(v.fileFlagsMask, 0x3Fu);
  EXPECT_EQ(v.fileOS, 0x40004u);
  EXPECT_EQ(v.fileType, 1u);
  // OriginalFilename is written with a closing \0 in the script, which must not become part of the
  // text, or the two file names would differ by a byte.
  const std::map<std::string, std::string> strings = {
      {"InternalName", "Velmora.exe"}, {"OriginalFilename", "Velmora.exe"}, {"FileDescription", "Velmora 계산기"}};
  EXPECT_EQ(v.strings, strings);
  ASSERT_EQ(v.translations.size(), 1u);
  EXPECT_EQ(v.translations[0].first, 0x412);
  EXPECT_EQ(v.translations[0].second, 1200);
}

TEST(ResourceScriptErrors, BadInputNamesFileAndLine) {
  struct Case {
    const char* name;
    std::string script;
    std::string message;
  };
  const std::string dialog = "1 DIALOGEX 0, 0, 10, 10\nBEGIN\n";
  // Where the fault is something left open, the place reported matters. A missing END is reported
  // at the last line with content, 3, and not at the end of the file after it. A missing #endif
  // and an unclosed comment are reported where they were opened. A duplicate is reported at the
  // second definition, since the first one was valid when it was read.
  const Case cases[] = {
      {"missing comma", dialog + "  PUSHBUTTON \"a\", 5 1, 2, 3, 4\nEND\n",
       "t.rc:3: expected ',' after control id, found '1'"},
      {"missing END", dialog + "  LTEXT \"a\", 5, 1, 2, 3, 4\n",
       "t.rc:3: expected END to close dialog 1, found end of file"},
      {"unknown style name", dialog + "  LTEXT \"a\", 5, 1, 2, 3, 4, WS_NOSUCH\nEND\n",
       "t.rc:3: unknown name 'WS_NOSUCH'"},
      {"unknown control", dialog + "  SLIDER \"a\", 5, 1, 2, 3, 4\nEND\n",
       "t.rc:3: unknown control statement 'SLIDER'"},
      {"text where a number goes", dialog + "  EDITTEXT \"a\", 1, 2, 3, 4\nEND\n",
       "t.rc:3: expected a number as control id, found string \"a\""},
      {"unterminated string", "STRINGTABLE\nBEGIN\n 1 \"open\nEND\n", "t.rc:3: unterminated string"},
      {"unknown escape", "STRINGTABLE BEGIN\n 1 \"a\\qb\"\nEND\n", "t.rc:2: unknown escape '\\q' in string"},
      {"bad number", "12ab ICON \"x.ico\"\n", "t.rc:1: bad number '12ab'"},
      {"undefined resource id", "\n\nIDD_NONE DIALOGEX 0, 0, 1, 1 BEGIN END\n",
       "t.rc:3: unknown name 'IDD_NONE' as resource id (no #define gives it a number)"},
      {"NOT outside a style", dialog + "  LTEXT \"a\", NOT 5, 1, 2, 3, 4\nEND\n",
       "t.rc:3: NOT is allowed only in a style list"},
      {"division by zero", dialog + "  LTEXT \"a\", 5 / (2 - 2), 1, 2, 3, 4\nEND\n", "t.rc:3: division by zero"},
      {"duplicate string", "STRINGTABLE BEGIN\n 1 \"a\"\n 1 \"b\"\nEND\n", "t.rc:3: string 1 defined twice"},
      {"duplicate dialog", "1 DIALOG 0,0,1,1 {}\n1 DIALOG 0,0,1,1 {}\n", "t.rc:2: dialog 1 defined twice"},
      {"version part too big", "1 VERSIONINFO\nFILEVERSION 1, 70000\nBEGIN END\n",
       "t.rc:2: version part out of range (0 to 65535) in FILEVERSION"},
      {"unterminated comment", "\n/* open\n\n", "t.rc:2: unterminated comment"},
      {"#if without #endif", "\n#ifdef X\n1 ICON \"a\"\n", "t.rc:2: #if without #endif"},
      {"#endif without #if", "#endif\n", "t.rc:1: #endif without #if"},
      {"#else twice", "#if 1\n#else\n#else\n#endif\n", "t.rc:3: #else after #else"},
      {"unknown directive", "#frobnicate\n", "t.rc:1: unknown directive '#frobnicate'"},
      {"#error", "#if 1\n#error stop here\n#endif\n", "t.rc:2: #error stop here"},
      {"missing include", "\n#include \"gone.h\"\n", "t.rc:2: cannot open include file 'gone.h'"},
      {"error inside a header", "#include \"bad.h\"\n", "bad.h:2: #define needs a name"},
      {"function-like macro", "#define F(x) x\n1 ICON F(1)\n", "t.rc:2: function-like macro 'F' is not supported"},
      {"stray character", "1 ICON @ \"a\"\n", "t.rc:1: unexpected character '@'"},
      {"resource without a type", "1\n", "t.rc:1: expected a resource type after resource id 1, found end of file"},
  };
  // The fault is on the second line of the header, and the message must name bad.h rather than the
  // script that includes it.
  const Files files = {{"bad.h", "#define OK 1\n#define 2BAD 3\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      Parse(c.script, files);
      // This failure does not stop the loop, so a case that parses by mistake still lets the later
      // ones run.
      ADD_FAILURE() << "no error";
    } catch (const ResourceScriptError& error) {
      // The full text is compared, so a change to the wording of a message, or to the line it
      // gives, has to be made in the table too.
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

TEST(ResourceScriptErrors, ErrorCarriesFileAndLineApart) {
  try {
    Parse("\n\n\n1 DIALOGEX 0, 0 1, 1 BEGIN END\n");
    FAIL() << "no error";
  } catch (const ResourceScriptError& error) {
    // The file and the line can be read on their own, so a caller need not take them out of the
    // message text.
    EXPECT_EQ(error.file(), "t.rc");
    EXPECT_EQ(error.line(), 4);
  }
}

TEST(ResourceScriptPaths, NamesAreNormalisedToForwardSlashes) {
  // The literal holds two backslashes in a row, and a run of separators shrinks to a single slash,
  // as a//b does below.
  EXPECT_EQ(platform::NormalizeResourcePath("res\\\\Velmora.ico"), "res/Velmora.ico");
  // A leading current-directory part is removed, so both spellings of a path lead to the same
  // name.
  EXPECT_EQ(platform::NormalizeResourcePath(".\\res\\a.ico"), "res/a.ico");
  EXPECT_EQ(platform::NormalizeResourcePath("a//b"), "a/b");
}

}  // namespace
