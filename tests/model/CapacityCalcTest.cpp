// Tests of the daily size, the recording-time split and the required disk size, to the last bit.
#include <gtest/gtest.h>

#include <initializer_list>

#include "model/CameraTable.h"
#include "model/CapacityCalc.h"

namespace {

// One used channel's settings; quality is the level 0..4 as the dialog passes it.
struct Channel {
  // Index as SetResolution takes it: 0 is 352 wide, 1 is 704 wide at half height, 2 is 704 wide at
  // full height.
  int resolution;
  int quality;
  int fps;
  int hours;
};

// A table whose first channels are used with the given settings and whose other channels are off.
CCameraTable MakeTable(int format, std::initializer_list<Channel> channels) {
  CCameraTable table;
  table.SetVideoFormat(format);
  // All 16 channels are switched off first, so the total depends on the listed channels alone,
  // whatever use flags a new table starts with.
  for (int ch = 0; ch < 16; ++ch) table.SetUse(ch, 0);
  int ch = 0;
  for (const Channel& c : channels) {
    table.SetUse(ch, 1);
    table.SetResolution(ch, c.resolution);
    table.SetQuality(ch, c.quality);
    table.SetFrameRate(ch, c.fps);
    table.SetRecHours(ch, c.hours);
    ++ch;
  }
  return table;
}

// Gets the daily size through the public calculation. The period of 0 months and 0 days makes the
// required size 0, but the daily size is still worked out and stored.
double DailySize(CCameraTable& table) {
  CCapacityCalc calc;
  calc.CalcRequiredSize(&table, 0, 0);
  return calc.GetDailySize();
}

// Tables with exactly known megabytes per day (NTSC).
CCameraTable TableOf10281Mb() { return MakeTable(0, {{0, 2, 30, 24}}); }

CCameraTable TableOf1000Mb() {
  return MakeTable(0, {{0, 1, 25, 2}});  // 5567 * 25 / 1000 = 139 KB/s; 2 * 139 * 3600 / 1000 = 1000
}

// Each channel's share is cut to whole megabytes before adding: 1000.8 twice gives 1000 + 1000 =
// 2000, where adding first would give 2001.
CCameraTable TableOf2000Mb() { return MakeTable(0, {{0, 1, 25, 2}, {0, 1, 25, 2}}); }

// The shares follow the same two truncating steps. Third channel: 5567 * 6 / 1000 = 33 KB/s, then
// 11 * 33 * 3600 / 1000 = 1306. Fourth: 24041 * 29 / 1000 = 697 KB/s, then 19 * 697 * 3600 / 1000
// = 47674.
CCameraTable TableOf49000Mb() {
  // 10 + 10 + 1306 + 47674 megabytes.
  return MakeTable(0, {{0, 2, 1, 1}, {0, 2, 1, 1}, {0, 1, 6, 11}, {1, 0, 29, 19}});
}

struct DailyCase {
  const char* name;
  int format;
  Channel channel;
  double gigabytes;
};

// Both divisions by 1000 truncate. First row: 3979 * 30 / 1000 = 119 KB/s, then 24 * 119 * 3600 /
// 1000 = 10281 megabytes, shown as 10.281 gigabytes. Exact comparison pins the final conversion as
// well.
TEST(DailySize, WorkedExamplesOfOneChannel) {
  const DailyCase cases[] = {
      {"352x240 Normal 30 fps 24 h", 0, {0, 2, 30, 24}, 10.281},
      {"352x240 Highest 1 fps 1 h", 0, {0, 0, 1, 1}, 0.039},
      {"352x288 Highest 25 fps 12 h", 1, {0, 0, 25, 12}, 13.521},
      {"704x576 Highest 25 fps 24 h, frame above 32767 bytes", 1, {2, 0, 25, 24}, 139.968},
      {"352x288 Lowest 1 fps 1 h", 1, {0, 4, 1, 1}, 0.007},
      // 2 * 11 * 3600 / 1000 = 79; multiplying by 3600 before the hours would give 2 * 39 = 78.
      {"hours multiply before 3600", 0, {0, 0, 1, 2}, 0.079},
      {"frame rate 0 adds nothing", 0, {2, 0, 0, 24}, 0.0},
  };
  for (const DailyCase& c : cases) {
    CCameraTable table = MakeTable(c.format, {c.channel});
    EXPECT_EQ(DailySize(table), c.gigabytes) << c.name;
  }
}

// One such channel is the 139968 megabytes of the worked example above; 16 times that is 2239488.
TEST(DailySize, SixteenLargestChannelsAddUp) {
  CCameraTable table = MakeTable(1, {});
  for (int ch = 0; ch < 16; ++ch) {
    table.SetUse(ch, 1);
    table.SetResolution(ch, 2);
    table.SetQuality(ch, 0);
    table.SetFrameRate(ch, 25);
    table.SetRecHours(ch, 24);
  }
  EXPECT_EQ(DailySize(table), 2239.488);
}

TEST(DailySize, MultipliesByThousandthInsteadOfDividing) {
  // 3 * 10 + 975 = 1005 megabytes; 1005 / 1000.0 would be 1.005 and display as 1.00.
  CCameraTable table = MakeTable(0, {{0, 2, 1, 1}, {0, 2, 1, 1}, {0, 2, 1, 1}, {2, 1, 13, 1}});
  const double daily = DailySize(table);
  EXPECT_EQ(daily, 1.0050000000000001);
  // Proves that the two literals are different doubles, so the check above really tells
  // multiplying by 0.001 from dividing by 1000.
  EXPECT_NE(daily, 1.005);
}

TEST(DailySize, SkipsUnusedChannelsAndRefreshesOnlyUsedPictureSizes) {
  CCameraTable table = TableOf10281Mb();
  table.m_Camera[1] = table.m_Camera[0];
  // Must follow the copy, which brings channel 0's use flag along with its settings.
  table.SetUse(1, 0);
  // The -7 values are markers: no derivation yields them, so finding them afterwards shows that
  // the unused channel was left alone.
  table.m_Camera[1].m_nWidth = -7;
  table.m_Camera[1].m_nHeight = -7;
  table.SetVideoFormat(1);

  // Channel 0 alone under PAL: 4076 * 30 / 1000 = 122 KB/s, 24 * 122 * 3600 / 1000 = 10540 MB.
  EXPECT_EQ(DailySize(table), 10.540000000000001);
  EXPECT_EQ(table.m_Camera[0].m_nWidth, 352);
  EXPECT_EQ(table.m_Camera[0].m_nHeight, 288);
  EXPECT_EQ(table.m_Camera[1].m_nWidth, -7);
  EXPECT_EQ(table.m_Camera[1].m_nHeight, -7);
}

// CalcDailySize takes no table: it reads the one handed to the last calculation, where it sees the
// changed hours. The table must therefore outlive such calls. The result is only returned, so
// GetDailySize keeps the earlier 1.0.
TEST(DailySize, ReadsTheLastTableAfreshAndStoresNothing) {
  CCameraTable table = TableOf1000Mb();
  CCapacityCalc calc;
  calc.CalcRecordingTime(&table, 10.0);
  table.SetRecHours(0, 4);
  // 4 * 139 * 3600 / 1000 = 2001 megabytes.
  EXPECT_EQ(calc.CalcDailySize(), 2.001);
  EXPECT_EQ(calc.GetDailySize(), 1.0);
}

TEST(DailySize, NoUsedChannelGivesZero) {
  CCameraTable table = MakeTable(0, {});
  EXPECT_EQ(DailySize(table), 0.0);
}

// The negative share is cut toward zero: -2 * 139 * 3600 / 1000 is -1000.8 and counts as -1000.
// Rounding down would give -1001 and a total of 9.280.
TEST(DailySize, NegativeShareLowersTheTotal) {
  // 10281 - 1000 megabytes: a negative share is subtracted, not dropped.
  CCameraTable table = MakeTable(0, {{0, 2, 30, 24}, {0, 1, 25, -2}});
  EXPECT_EQ(DailySize(table), 9.281);
}

TEST(DailySize, NegativeTotalGivesZero) {
  CCameraTable table = MakeTable(0, {{0, 2, 30, -24}});
  EXPECT_EQ(DailySize(table), 0.0);
}

struct SplitCase {
  double disk;
  double months;
  double days;
  double hours;       // as far as the figure is quoted, truncated
  double hoursDigit;  // one unit of the last quoted digit
};

TEST(RecordingTime, WorkedExamplesAtTenPointTwoEightOneGigabytesADay) {
  // Under one month the days are the real quotient.
  const SplitCase cases[] = {
      {0.0, 0.0, 0.0, 0.0, 1e-12},
      {5.0, 0.0, 0.0, 11.672, 1e-3},
      {11.0, 0.0, 11.0 / 10.281, 1.678, 1e-3},
      {250.0, 0.0, 250.0 / 10.281, 7.6008, 1e-4},
      {500.0, 1.0, 18.0, 15.2016, 1e-4},
      {1000.0, 3.0, 7.0, 6.4032, 1e-4},
  };
  CCameraTable table = TableOf10281Mb();
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.disk);
    CCapacityCalc calc;
    calc.CalcRecordingTime(&table, c.disk);
    EXPECT_EQ(calc.GetDailySize(), 10.281);
    EXPECT_EQ(calc.GetMonths(), c.months);
    // The expected quotient may differ in its last bits from the calculator's order of operations,
    // so a few units in the last place are tolerated here; the exact bits are pinned in
    // BoundariesAreExact.
    EXPECT_DOUBLE_EQ(calc.GetDays(), c.days);
    // The quoted hours are truncated, so the true value lies from the figure up to one unit of its
    // last digit: 5 GB at 10.281 GB a day must fall in 11.672 to 11.673.
    EXPECT_GE(calc.GetHours(), c.hours);
    EXPECT_LT(calc.GetHours(), c.hours + c.hoursDigit);
  }
}

struct ExactSplitCase {
  const char* name;
  // A function rather than a table, so each row builds its own and nothing derived in one row
  // reaches the next.
  CCameraTable (*table)();
  double disk;
  double months;
  double days;
  double hours;
};

// Months are split off only above 30 days: 30 stays 30 days, while 60 becomes 2 months and 0 days.
// With 2 GB a day, 61 GB last 30.5 days, which is 1 month, 0 days and 12 hours.
TEST(RecordingTime, BoundariesAreExact) {
  const ExactSplitCase cases[] = {
      {"disk of exactly one day", TableOf1000Mb, 1.0, 0.0, 1.0, 0.0},
      {"reciprocal puts 49 GB at 49 GB a day just under one day", TableOf49000Mb, 49.0, 0.0, 0.9999999999999999,
       23.999999999999996},
      {"exactly 30 days is not a month", TableOf1000Mb, 30.0, 0.0, 30.0, 0.0},
      {"30.5 days is one month and 12 hours", TableOf2000Mb, 61.0, 1.0, 0.0, 12.0},
      {"31 days", TableOf1000Mb, 31.0, 1.0, 1.0, 0.0},
      {"59 days", TableOf1000Mb, 59.0, 1.0, 29.0, 0.0},
      {"60 days", TableOf1000Mb, 60.0, 2.0, 0.0, 0.0},
      // The last bits below follow from the operation order: (H / D) * 24 under one day,
      // (H - n * D) * (1 / D) * 24 past it; other orders round differently.
      {"under one day divides, then scales to hours", TableOf49000Mb, 2.25, 0.0, 0.0, 1.1020408163265307},
      {"remainder times reciprocal, then times 24", TableOf10281Mb, 20.0, 0.0, 1.9453360568038127, 22.688065363291507},
  };
  for (const ExactSplitCase& c : cases) {
    SCOPED_TRACE(c.name);
    CCameraTable table = c.table();
    CCapacityCalc calc;
    calc.CalcRecordingTime(&table, c.disk);
    EXPECT_EQ(calc.GetMonths(), c.months);
    EXPECT_EQ(calc.GetDays(), c.days);
    EXPECT_EQ(calc.GetHours(), c.hours);
  }
}

// Negative hours bring the daily size to 0. Both disks matter: without a guard, 0 / 0 would give
// NaN and 500 / 0 infinity.
TEST(RecordingTime, ZeroDailySizeGivesNoTimeInsteadOfDividingByZero) {
  for (double disk : {0.0, 500.0}) {
    CCameraTable table = MakeTable(0, {{0, 2, 30, -24}});
    CCapacityCalc calc;
    calc.CalcRecordingTime(&table, disk);
    EXPECT_EQ(calc.GetDailySize(), 0.0);
    EXPECT_EQ(calc.GetMonths(), 0.0);
    EXPECT_EQ(calc.GetDays(), 0.0);
    EXPECT_EQ(calc.GetHours(), 0.0);
  }
}

// A month counts as 30 days, so 1 month and 15 days are 45 days, and 999 of each are 999 * 30 +
// 999 = 30969.
TEST(RequiredSize, MultipliesDailySizeByThePeriod) {
  CCameraTable table = TableOf10281Mb();
  CCapacityCalc calc;

  calc.CalcRequiredSize(&table, 1, 15);
  EXPECT_EQ(calc.GetRequiredSize(), 462.64500000000004);

  calc.CalcRequiredSize(&table, 1, 0);
  EXPECT_EQ(calc.GetRequiredSize(), 10.281 * 30.0);

  calc.CalcRequiredSize(&table, 0, 0);
  EXPECT_EQ(calc.GetRequiredSize(), 0.0);

  calc.CalcRequiredSize(&table, 999, 999);
  EXPECT_EQ(calc.GetRequiredSize(), 10.281 * 30969.0);
}

TEST(Calculator, StartsAtZero) {
  const CCapacityCalc calc;
  EXPECT_EQ(calc.GetMonths(), 0.0);
  EXPECT_EQ(calc.GetDays(), 0.0);
  EXPECT_EQ(calc.GetHours(), 0.0);
  EXPECT_EQ(calc.GetRequiredSize(), 0.0);
  EXPECT_EQ(calc.GetDailySize(), 0.0);
}

// The two modes share one stored daily size, which the latest calculation overwrites, but each
// keeps its own results. After the last call the split still belongs to the large table, while the
// daily size is that of the small one.
TEST(Calculator, EachCalculationKeepsTheOtherModesResults) {
  CCameraTable small = TableOf1000Mb();
  CCameraTable large = TableOf10281Mb();
  CCapacityCalc calc;

  calc.CalcRequiredSize(&small, 1, 15);
  calc.CalcRecordingTime(&large, 500.0);
  EXPECT_EQ(calc.GetRequiredSize(), 45.0);
  EXPECT_EQ(calc.GetDailySize(), 10.281);

  calc.CalcRequiredSize(&small, 0, 2);
  EXPECT_EQ(calc.GetMonths(), 1.0);
  EXPECT_EQ(calc.GetDays(), 18.0);
  EXPECT_NEAR(calc.GetHours(), 15.2016, 1e-4);
  EXPECT_EQ(calc.GetDailySize(), 1.0);
  EXPECT_EQ(calc.GetRequiredSize(), 2.0);
}

TEST(Calculator, SplitUsesTheLastDailySize) {
  CCameraTable table = TableOf1000Mb();
  CCapacityCalc calc;
  // Needed only to store a daily size of 1.0, since SplitRecordingTime is given no table. At that
  // rate 45.5 GB are 45.5 days: 1 month, 15 days and 12 hours.
  calc.CalcRequiredSize(&table, 0, 1);
  calc.SplitRecordingTime(45.5);
  EXPECT_EQ(calc.GetMonths(), 1.0);
  EXPECT_EQ(calc.GetDays(), 15.0);
  EXPECT_EQ(calc.GetHours(), 12.0);
}

}  // namespace
