// main() of the GUI test binaries: the application created once, the way the program's entry point does.
#include <gtest/gtest.h>

#include "platform/internal/Application.h"
#include "platform/testing/DialogDriver.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no display and no application object.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  const auto application = platform::CreateApplication(argc, argv);
  platform::testing::InstallTestFallbacks();
  const int result = RUN_ALL_TESTS();
  platform::ShutDownApplication();
  return result;
}
