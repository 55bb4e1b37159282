// Tests that a resource script which cannot be used ends the program with the reason on stderr.
#include <gtest/gtest.h>

#include "platform/rc/EmbeddedResources.h"

namespace {

// Registered by hand the way the generated source does it; nothing in this binary parses it before a test does.
constexpr platform::EmbeddedFileRecord kBrokenFiles[] = {
    {"broken.rc", "1 DIALOGEX 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\" 5, 1, 2, 3, 4\nEND\n"},
};
const platform::EmbeddedScriptRegistrar kBroken("broken.rc", kBrokenFiles);

TEST(EmbeddedResourcesDeathTest, AScriptThatDoesNotParseEndsTheProgramWithFileAndLine) {
  EXPECT_EXIT(platform::Resources(), ::testing::ExitedWithCode(EXIT_FAILURE),
              "broken\\.rc:3: expected ',' after control text, found '5'");
}

TEST(EmbeddedResourcesDeathTest, TwoScriptsInOneProgramEndIt) {
  static constexpr platform::EmbeddedFileRecord kOther[] = {{"other.rc", ""}};
  EXPECT_EXIT(
      {
        const platform::EmbeddedScriptRegistrar second("other.rc", kOther);
        platform::Resources();
      },
      ::testing::ExitedWithCode(EXIT_FAILURE),
      "two resource scripts are linked into this program: broken\\.rc and other\\.rc");
}

}  // namespace
