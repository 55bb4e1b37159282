// Tests that the resources compiled at build time are what the reader makes of the script the binary embeds: the
// same source built once per script (VELMORA_SCRIPT_SUITE names the script), with that script linked in.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/rc/EmbeddedResources.h"
#include "platform/rc/EmbeddedScriptReader.h"

namespace platform {

// How gtest shows the parts of a set that differ.
void PrintTo(const ControlTemplate& c, std::ostream* out) {
  *out << c.keyword << " class=" << c.windowClass << " text=\"" << c.text << "\" icon=" << c.iconId << " id=" << c.id
       << " at " << c.x << "," << c.y << " " << c.cx << "x" << c.cy << " style=" << std::hex << c.style
       << " exStyle=" << c.exStyle << std::dec << " line " << c.line;
}

void PrintTo(const DialogTemplate& d, std::ostream* out) {
  *out << "dialog " << d.id << " at " << d.x << "," << d.y << " " << d.cx << "x" << d.cy << " style=" << std::hex
       << d.style << " exStyle=" << d.exStyle << std::dec << " caption=\"" << d.caption << "\" font=" << d.fontName
       << " " << d.fontPointSize << "pt weight " << d.fontWeight << (d.fontItalic ? " italic" : "") << " language "
       << d.language << "/" << d.subLanguage << ", " << d.controls.size() << " controls";
}

void PrintTo(const VersionRecord& v, std::ostream* out) {
  *out << "version " << v.fileVersion[0] << "." << v.fileVersion[1] << "." << v.fileVersion[2] << "."
       << v.fileVersion[3] << " product " << v.productVersion[0] << "." << v.productVersion[1] << "."
       << v.productVersion[2] << "." << v.productVersion[3] << " flags " << std::hex << v.fileFlagsMask << "/"
       << v.fileFlags << " os " << v.fileOS << " type " << v.fileType << "/" << v.fileSubtype << std::dec << ", "
       << v.strings.size() << " strings, " << v.translations.size() << " translations";
}

}  // namespace platform

namespace {

// Dialog by dialog and control by control, so that a difference names the control and its line.
void ExpectSameDialogs(const platform::ResourceSet& compiled, const platform::ResourceSet& parsed) {
  std::vector<int> compiledIds;
  std::vector<int> parsedIds;
  for (const auto& [id, dialog] : compiled.dialogs) compiledIds.push_back(id);
  for (const auto& [id, dialog] : parsed.dialogs) parsedIds.push_back(id);
  ASSERT_EQ(compiledIds, parsedIds);
  for (const auto& [id, parsedDialog] : parsed.dialogs) {
    SCOPED_TRACE("dialog " + std::to_string(id));
    const platform::DialogTemplate& compiledDialog = compiled.dialogs.at(id);
    EXPECT_EQ(compiledDialog, parsedDialog);
    const std::size_t count = std::min(compiledDialog.controls.size(), parsedDialog.controls.size());
    for (std::size_t i = 0; i < count; ++i) {
      EXPECT_EQ(compiledDialog.controls[i], parsedDialog.controls[i]) << "control " << i;
    }
  }
}

TEST(VELMORA_SCRIPT_SUITE, IsCompiledIntoTheBinaryAsTheReaderReadsTheScript) {
  const platform::ResourceSet* compiled = platform::CompiledResources();
  ASSERT_NE(compiled, nullptr) << "the script was registered without its compiled form";
  const platform::ResourceSet parsed = platform::ParseEmbeddedScript();
  // Two empty sets would agree whatever the build wrote: every script here has dialogs.
  ASSERT_FALSE(parsed.dialogs.empty());

  ExpectSameDialogs(*compiled, parsed);
  EXPECT_EQ(compiled->strings, parsed.strings);
  EXPECT_EQ(compiled->iconFiles, parsed.iconFiles);
  EXPECT_EQ(compiled->symbols, parsed.symbols);
  EXPECT_EQ(compiled->userFiles, parsed.userFiles);
  EXPECT_EQ(compiled->version, parsed.version);
  // Whatever a new member of the set may be, it is compared too.
  EXPECT_TRUE(*compiled == parsed);
}

TEST(VELMORA_SCRIPT_SUITE, IsWhatTheProgramGetsWithoutReadingTheScript) {
  const platform::ResourceSet* compiled = platform::CompiledResources();
  ASSERT_NE(compiled, nullptr);
  EXPECT_EQ(&platform::Resources(), compiled);
}

}  // namespace
