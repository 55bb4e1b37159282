// The dialog under a German user locale: numbers are still written and read with a decimal point.
#include <clocale>
#include <cstring>
#include <string>

#include "MainDialogFixture.h"

// Registered to run with LANG=de_DE.UTF-8 and a locale built for the test (see CMakeLists.txt).
TEST_F(MainDialogTest, UnderGermanLocaleNumbersKeepTheirDecimalPoint) {
  // The environment really is German: the time and money categories follow it.
  const char* monetary = std::setlocale(LC_MONETARY, nullptr);
  ASSERT_NE(monetary, nullptr);
  ASSERT_NE(std::strstr(monetary, "de_DE"), nullptr) << monetary;

  SetUpWorkedExampleChannel();
  CalculateRecTime("500");

  EXPECT_EQ(Driver().Text(IDC_RESULT_PER_DAY), "10.28 GBytes");
  EXPECT_EQ(Driver().Text(IDC_RESULT_RECTIME), "1 month(s) 18 day(s) 15.2 hour(s)");
}
