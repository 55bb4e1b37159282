// Tests of the channel settings table: derived picture sizes, quality factors and the frame-size lookup.
#include <gtest/gtest.h>

#include <cstdint>

#include "model/CameraTable.h"

namespace {

// One row feeds a format and a resolution index to the setters. The expected size must come back
// from the Calc calls and also sit in the channel's public fields.
struct PictureCase {
  const char* name;
  int format;
  int resolution;
  int width;
  int height;
};

TEST(CameraTablePicture, DerivesWidthAndHeightFromResolutionAndFormat) {
  const PictureCase cases[] = {
      {"NTSC 352x240", 0, 0, 352, 240},
      {"NTSC 704x240", 0, 1, 704, 240},
      {"NTSC 704x480", 0, 2, 704, 480},
      {"PAL 352x288", 1, 0, 352, 288},
      {"PAL 704x288", 1, 1, 704, 288},
      {"PAL 704x576", 1, 2, 704, 576},
      {"unknown index 5 is the largest, NTSC", 0, 5, 704, 480},
      {"unknown index 5 is the largest, PAL", 1, 5, 704, 576},
      {"negative index is the largest", 0, -1, 704, 480},
      {"any format but 0 is PAL", 7, 1, 704, 288},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh table per row, so a size stored by one row cannot make the next one pass.
    CCameraTable table;
    table.SetVideoFormat(c.format);
    table.SetResolution(3, c.resolution);
    EXPECT_EQ(table.CalcWidth(3), c.width);
    EXPECT_EQ(table.CalcHeight(3), c.height);
    EXPECT_EQ(table.m_Camera[3].m_nWidth, c.width);
    EXPECT_EQ(table.m_Camera[3].m_nHeight, c.height);
  }
}

TEST(CameraTablePicture, NewTableIsNtscAndFormatSwitchTakesEffectOnNextDerivation) {
  CCameraTable table;
  table.SetResolution(0, 1);
  EXPECT_EQ(table.CalcWidth(0), 704);
  EXPECT_EQ(table.CalcHeight(0), 240);

  table.SetVideoFormat(1);
  // The stored height stays stale until it is derived again.
  EXPECT_EQ(table.m_Camera[0].m_nHeight, 240);
  // CalcHeight both returns the derived height and stores it, so the field read on the next line
  // is 288 only because this call ran first.
  EXPECT_EQ(table.CalcHeight(0), 288);
  EXPECT_EQ(table.m_Camera[0].m_nHeight, 288);
}

// Levels 0 to 4 become the factors 1.0 to 5.0. A level outside that range leaves the channel's
// factor as it was.
TEST(CameraTableQuality, MapsLevelsToFactorsAndIgnoresOthers) {
  CCameraTable table;
  for (int level = 0; level <= 4; ++level) {
    table.SetQuality(2, level);
    EXPECT_EQ(table.GetQuality(2), static_cast<double>(level + 1)) << "level " << level;
  }

  // Starting from a known factor of 2.0 makes a wrongly accepted level visible: level 5, for
  // instance, would turn it into 6.0.
  table.SetQuality(2, 1);
  for (int ignored : {7, -1, 5}) {
    table.SetQuality(2, ignored);
    EXPECT_EQ(table.GetQuality(2), 2.0) << "level " << ignored;
  }
}

TEST(CameraTableSetters, StoreValuesWithoutRangeChecks) {
  CCameraTable table;
  table.SetUse(15, 1);
  table.SetFrameRate(15, 400);
  table.SetMaxFrameRate(15, -3);
  table.SetRecHours(15, -1);
  // Index 9 is kept as given. It is the derivation of width and height that treats an unknown
  // index as the largest picture, so GetResolution can return an index that has no size of its
  // own.
  table.SetResolution(15, 9);
  EXPECT_EQ(table.IsUsed(15), 1);
  EXPECT_EQ(table.GetFrameRate(15), 400);
  EXPECT_EQ(table.GetMaxFrameRate(15), -3);
  EXPECT_EQ(table.GetRecHours(15), -1);
  EXPECT_EQ(table.GetResolution(15), 9);
  // Other channels are untouched.
  EXPECT_EQ(table.IsUsed(14), 0);
}

TEST(CameraTableFrameSize, HoldsTheThirtyRecorderFigures) {
  struct Row {
    int width;
    int height;
    // The largest figure, 64817, does not fit a signed 16-bit integer.
    uint16_t bytes[5];
  };
  const Row rows[] = {
      {352, 240, {11537, 5567, 3979, 3029, 2610}},    {704, 240, {24041, 10776, 7429, 5545, 4750}},
      {704, 480, {50323, 20869, 14160, 10522, 9050}}, {352, 288, {12554, 5918, 4076, 3002, 2531}},
      {704, 288, {28094, 12889, 8518, 6035, 4969}},   {704, 576, {64817, 27978, 17892, 12376, 10057}},
  };
  for (const Row& row : rows) {
    // Quality here is the factor 1 to 5, not the setter's level 0 to 4, hence the minus one when
    // indexing the row.
    for (int quality = 1; quality <= 5; ++quality) {
      EXPECT_EQ(CCameraTable::GetFrameSize(row.width, row.height, quality), row.bytes[quality - 1])
          << row.width << "x" << row.height << " quality " << quality;
    }
  }
}

// A miss is reported as 0. Since 352 and 480 both occur in the table, the lookup has to match
// width and height as a pair.
TEST(CameraTableFrameSize, CombinationsOutsideTheTableGiveZero) {
  struct Miss {
    const char* name;
    int width;
    int height;
    int quality;
  };
  const Miss misses[] = {
      {"quality 0", 704, 576, 0},
      {"quality 6", 704, 480, 6},
      {"negative quality", 352, 240, -1},
      {"352 never pairs with 480", 352, 480, 1},
      {"352 never pairs with 576", 352, 576, 1},
      {"unknown width", 720, 480, 1},
      {"unknown height", 704, 360, 1},
  };
  for (const Miss& m : misses) EXPECT_EQ(CCameraTable::GetFrameSize(m.width, m.height, m.quality), 0) << m.name;
}

}  // namespace
