// Bytes per recorded frame by picture size and quality factor: the recorder's fixed figures.
#include <array>

#include "model/CameraTable.h"

namespace {

struct FrameSizeRow {
  int width;
  int height;
  std::array<uint16_t, 5> bytes;  // quality factor 1 (best) to 5
};

// Two entries exceed 32767, which is why the type is unsigned 16-bit and must be widened without sign.
constexpr std::array<FrameSizeRow, 6> kFrameSizes{{
    {352, 240, {11537, 5567, 3979, 3029, 2610}},
    {704, 240, {24041, 10776, 7429, 5545, 4750}},
    {704, 480, {50323, 20869, 14160, 10522, 9050}},
    {352, 288, {12554, 5918, 4076, 3002, 2531}},
    {704, 288, {28094, 12889, 8518, 6035, 4969}},
    {704, 576, {64817, 27978, 17892, 12376, 10057}},
}};

}  // namespace

uint16_t CCameraTable::GetFrameSize(int width, int height, int quality) {
  if (quality < 1 || quality > 5) return 0;
  for (const FrameSizeRow& row : kFrameSizes) {
    if (row.width == width && row.height == height) return row.bytes[static_cast<std::size_t>(quality - 1)];
  }
  return 0;
}
