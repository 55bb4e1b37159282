// Timing of the model's work per user action: a full frame-budget pass and the two calculations.
#include <benchmark/benchmark.h>

#include "model/CameraTable.h"
#include "model/CapacityCalc.h"
#include "model/FrameAllocator.h"

namespace {

// Sixteen used channels of mixed resolution and quality: every group is non-empty and weighs differently.
CCameraTable MakeBusyTable() {
  CCameraTable table;
  table.SetVideoFormat(VIDEO_NTSC);
  for (int ch = 0; ch < CHANNEL_COUNT; ++ch) {
    table.SetUse(ch, 1);
    table.SetResolution(ch, ch % 3);
    table.SetQuality(ch, ch % 5);
    table.SetFrameRate(ch, 30 - ch);
    table.SetRecHours(ch, 24 - ch);
  }
  return table;
}

void BM_FrameBudgetPass16Channels(benchmark::State& state) {
  CCameraTable table = MakeBusyTable();
  CFrameAllocator allocator;
  allocator.SetVideoFormat(VIDEO_NTSC);
  for (auto _ : state) {
    benchmark::DoNotOptimize(table);
    RunFrameBudget(table, allocator);
    benchmark::DoNotOptimize(table);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameBudgetPass16Channels);

void BM_RecordingTimeAndRequiredSize16Channels(benchmark::State& state) {
  CCameraTable table = MakeBusyTable();
  CCapacityCalc calc;
  double diskGb = 500.0;
  int months = 1;
  int days = 15;
  for (auto _ : state) {
    benchmark::DoNotOptimize(diskGb);
    benchmark::DoNotOptimize(months);
    benchmark::DoNotOptimize(days);
    calc.CalcRecordingTime(&table, diskGb);
    calc.CalcRequiredSize(&table, months, days);
    benchmark::DoNotOptimize(calc);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RecordingTimeAndRequiredSize16Channels);

}  // namespace
