// main() of the GUI test binaries: the application created once, the way the program's entry point does.
#include <gtest/gtest.h>

#include "platform/testing/ApplicationScope.h"
#include "platform/testing/DialogDriver.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no display and no application object.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  const platform::testing::ApplicationScope application(argc, argv);
  platform::testing::InstallTestFallbacks();
  return RUN_ALL_TESTS();
}
