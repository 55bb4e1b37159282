// Tests of CString: text operations, printf formatting with the half-up carry, and the "C" locale under any locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <random>
#include <string>

#include "platform/CString.h"

namespace {

template <typename... Args>
std::string Formatted(const char* format, Args... args) {
  CString s;
  s.Format(format, args...);
  return std::string(s.GetString());
}

template <typename... Args>
std::string Printed(const char* format, Args... args) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

TEST(CStringText, BuildsComparesAndConcatenates) {
  CString s;
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_EQ(s.GetLength(), 0);
  s = "Velmora";
  s += ' ';
  s += CString("정보");
  s += "(&A)";
  EXPECT_EQ(s, "Velmora 정보(&A)");
  EXPECT_EQ(s.GetLength(), 18);  // bytes of UTF-8: 정보 is 6
  EXPECT_FALSE(s.IsEmpty());
  EXPECT_TRUE("Velmora 정보(&A)" == s);
  EXPECT_TRUE(s != "Velmora");
  EXPECT_TRUE(CString("a") + "b" + CString("c") + 'd' == CString("abcd"));
  EXPECT_TRUE("x" + CString("y") == "xy");
  const char* raw = s;  // passes where the dialog code wants LPCTSTR
  EXPECT_STREQ(raw, "Velmora 정보(&A)");
  s.Empty();
  EXPECT_TRUE(s.IsEmpty());
  EXPECT_TRUE(CString(nullptr).IsEmpty());
  EXPECT_EQ(std::atoi(CString("500")), 500);  // numbers are read back with the C library
}

TEST(CStringText, FormatMayUseTheStringItself) {
  CString s("abc");
  s.Format("%s-%s", s.GetString(), static_cast<const char*>(s));
  EXPECT_EQ(s, "abc-abc");
  s = s.GetString() + 4;  // assignment from its own tail
  EXPECT_EQ(s, "abc");
}

TEST(CStringFormat, FirstDroppedDigitOfFiveOrMoreCarriesUpOnTheExactValue) {
  struct Case {
    const char* format;
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {"%.2f", 0.125, "0.13"},               // an exact tie carries (printf: 0.12)
      {"%.1f", 2.25, "2.3"},                 // printf: 2.2
      {"%.2f", 1.0050000000000001, "1.01"},  // just above 1.005 in binary
      {"%.2f", 2.675, "2.67"},               // just below 2.675 in binary
      {"%.1f", 0.04, "0.0"},
      {"%.0f", 0.5, "1"},
      {"%.0f", 2.5, "3"},
      {"%.1f", 9.96, "10.0"},        // the carry adds a digit
      {"%.2f", 999.995, "1000.00"},  // 999.995 is 999.99500000000000454747... in binary
      {"%.2f", -0.125, "-0.13"},     // the magnitude carries, the sign stays
      {"%.1f", -0.04, "-0.0"},
      {"%.3f", 1.0005, "1.000"},  // 1.000499999999999989... in binary
      {"%f", 0.1, "0.100000"},
      {"%.2f GBytes", 10.275, "10.28 GBytes"},
      {"%.1f hour(s)", 15.25, "15.3 hour(s)"},
      {"%.3e", 12345.0, "1.235e+04"},  // tie in %e too (printf: 1.234e+04)
      {"%.0e", 25.0, "3e+01"},
      {"%e", 0.0, "0.000000e+00"},
      {"%.2E", 9.995e-7, "9.99E-07"},  // 9.99499999...e-07 in binary
      {"%g", 0.0001234, "0.0001234"},
      {"%g", 123456789.0, "1.23457e+08"},
      {"%g", 100000.0, "100000"},
      {"%g", 1e6, "1e+06"},
      {"%.3g", 2.5e-5, "2.5e-05"},
      {"%.2g", 0.125, "0.13"},
      {"%.1g", 0.95, "0.9"},  // 0.9499999999999999555910790149937 in binary
      {"%#.3g", 1.0, "1.00"},
      {"%G", 1e-10, "1E-10"},
      {"%.0f", 1e20, "100000000000000000000"},
      {"%.2f", 5e-324, "0.00"},  // the smallest subnormal
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " of " + Printed("%.17g", c.value));
    EXPECT_EQ(Formatted(c.format, c.value), c.expected);
  }
}

TEST(CStringFormat, WidthFlagsAndSpecialValuesFollowPrintf) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(Formatted("%8.3f|", 3.14159), "   3.142|");
  EXPECT_EQ(Formatted("%-8.2f|", 1.5), "1.50    |");
  EXPECT_EQ(Formatted("%+.1f", 2.25), "+2.3");
  EXPECT_EQ(Formatted("% .1f", 1.25), " 1.3");
  EXPECT_EQ(Formatted("%08.2f", -1.5), "-0001.50");
  EXPECT_EQ(Formatted("%#.0f", 3.0), "3.");
  EXPECT_EQ(Formatted("%*.*f", 7, 1, 0.25), "    0.3");
  EXPECT_EQ(Formatted("%-*.1f|", -6, 0.25), "0.3   |");  // a negative * width left-justifies
  EXPECT_EQ(Formatted("%.*f", -1, 0.5), "0.500000");     // a negative * precision counts as none
  EXPECT_EQ(Formatted("%f %F", inf, -inf), "inf -INF");
  EXPECT_EQ(Formatted("%05.1f|%e", nan, nan), "  nan|nan");
  EXPECT_EQ(Formatted("%.2Lf", 0.125L), "0.13");
  EXPECT_EQ(Formatted("%.1Lf", 2.25L), "2.3");
  EXPECT_EQ(Formatted("%a", 1.0), Printed("%a", 1.0));
  EXPECT_EQ(Formatted("%A", -0.1), Printed("%A", -0.1));
}

TEST(CStringFormat, IntegersTextAndCharactersMatchPrintf) {
  const char* text = "Camera";
  EXPECT_EQ(Formatted("%d|%5d|%-5d|%05d|%+d|% d", 42, 42, 42, -42, 42, 42),
            Printed("%d|%5d|%-5d|%05d|%+d|% d", 42, 42, 42, -42, 42, 42));
  EXPECT_EQ(Formatted("%i %u %x %#X %o %#o", -7, 4000000000u, 255u, 255u, 8u, 8u),
            Printed("%i %u %x %#X %o %#o", -7, 4000000000u, 255u, 255u, 8u, 8u));
  EXPECT_EQ(Formatted("%ld %lu %lld %llu", -1L, 1UL << 40, -(1LL << 50), ~0ULL),
            Printed("%ld %lu %lld %llu", -1L, 1UL << 40, -(1LL << 50), ~0ULL));
  EXPECT_EQ(Formatted("%zu %td %jd %hd %hhu", sizeof(int), std::ptrdiff_t{-3}, std::intmax_t{-9}, short{-2}, 300),
            Printed("%zu %td %jd %hd %hhu", sizeof(int), std::ptrdiff_t{-3}, std::intmax_t{-9}, short{-2}, 300));
  EXPECT_EQ(Formatted("%.3d|%8.3d|%.0d|", 7, -7, 0), Printed("%.3d|%8.3d|%.0d|", 7, -7, 0));
  EXPECT_EQ(Formatted("[%s][%10s][%-10s][%.3s][%c][%3c]", text, text, text, text, 'x', 'y'),
            Printed("[%s][%10s][%-10s][%.3s][%c][%3c]", text, text, text, text, 'x', 'y'));
  EXPECT_EQ(Formatted("%d month(s) %d day(s) %.1f hour(s)", 1, 18, 15.2), "1 month(s) 18 day(s) 15.2 hour(s)");
  EXPECT_EQ(Formatted("100%% %s", "정보"), "100% 정보");
  EXPECT_EQ(Formatted("%p", static_cast<void*>(&text)), Printed("%p", static_cast<void*>(&text)));
  int count = 0;
  EXPECT_EQ(Formatted("abc%n%d", &count, 5), "abc5");
  EXPECT_EQ(count, 3);
}

// The exact decimal expansion of a value's magnitude: its fraction digits and its significant digits, both
// without trailing zeros.
struct ExactDecimal {
  std::string fraction;
  std::string significant;

  explicit ExactDecimal(double value) {
    std::string exact(2048, '\0');
    exact.resize(static_cast<std::size_t>(std::snprintf(exact.data(), exact.size(), "%.1100f", std::fabs(value))));
    const std::size_t point = exact.find('.');
    fraction = exact.substr(point + 1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    significant = exact.substr(0, point) + fraction;
    significant.erase(0, significant.find_first_not_of('0'));
    while (!significant.empty() && significant.back() == '0') significant.pop_back();
  }

  // A tie: the dropped part is exactly one half, where printf rounds to even and Format carries up.
  bool IsTie(char kind, int precision) const {
    if (significant.empty() || significant.back() != '5') return false;
    const auto count = static_cast<int>(kind == 'f' ? fraction.size() : significant.size());
    const int kept = kind == 'f' ? precision : kind == 'e' ? precision + 1 : (precision == 0 ? 1 : precision);
    return count == kept + 1;
  }
};

// On random values of all sizes every float conversion must give printf's text digit for digit, ties apart
// (which do occur: 3563199947153.59033203125 is a double, a tie at ten decimals).
TEST(CStringFormat, AgreesWithPrintfAwayFromTies) {
  struct Form {
    const char* format;
    char kind;
    int precision;
  };
  const Form forms[] = {{"%.0f", 'f', 0}, {"%.1f", 'f', 1},   {"%.2f", 'f', 2},     {"%.3f", 'f', 3},
                        {"%f", 'f', 6},   {"%.10f", 'f', 10}, {"%12.4f", 'f', 4},   {"%e", 'e', 6},
                        {"%.2e", 'e', 2}, {"%.0e", 'e', 0},   {"%-12.2e|", 'e', 2}, {"%g", 'g', 6},
                        {"%.3g", 'g', 3}, {"%.12g", 'g', 12}, {"%#g", 'g', 6},      {"%.0g", 'g', 0}};
  std::mt19937_64 random(20260101);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponent(-12, 12);
  int compared = 0;
  int ties = 0;
  for (int i = 0; i < 4000; ++i) {
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    const ExactDecimal exact(value);
    for (const Form& form : forms) {
      if (exact.IsTie(form.kind, form.precision)) {
        ++ties;
        continue;
      }
      ++compared;
      ASSERT_EQ(Formatted(form.format, value), Printed(form.format, value))
          << form.format << " of " << Printed("%.17g", value);
    }
  }
  EXPECT_GT(compared, 60000);
  EXPECT_LT(ties, 100);  // the tie test must not excuse ordinary values
}

// Builds a German locale in a temporary folder when the system has none.
class CStringGermanLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8"}) {
      if (std::setlocale(LC_ALL, name) != nullptr) return;
    }
    if (std::system("command -v localedef >/dev/null 2>&1") != 0) GTEST_SKIP() << "localedef is not installed";
    m_dir = std::filesystem::temp_directory_path() / ("velmora-locale-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_dir);
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + (m_dir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "localedef could not build de_DE.UTF-8";
    ::setenv("LOCPATH", m_dir.c_str(), 1);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
  }
  void TearDown() override {
    std::setlocale(LC_ALL, "C");
    if (!m_dir.empty()) {
      ::unsetenv("LOCPATH");
      std::filesystem::remove_all(m_dir);
    }
  }
  std::filesystem::path m_dir;
};

TEST_F(CStringGermanLocale, FormatStillWritesADecimalPoint) {
  ASSERT_EQ(Printed("%.2f", 1.5), "1,50");  // the locale is really in force: printf itself writes a comma
  EXPECT_EQ(Formatted("%.2f", 1.5), "1.50");
  EXPECT_EQ(Formatted("%.2f GBytes", 10.275), "10.28 GBytes");
  EXPECT_EQ(Formatted("%e|%g|%8.1f", 1234.5, 0.5, -2.25), "1.234500e+03|0.5|    -2.3");
}

TEST(CStringStrings, LoadStringWithoutAStringTableLeavesTheTextAlone) {
  CString s("kept");
  EXPECT_EQ(s.LoadString(101), FALSE);
  EXPECT_EQ(s, "kept");
}

}  // namespace
