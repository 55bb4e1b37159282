// Capacity arithmetic; the integer steps and their order reproduce the recorder's own figures.
#include "model/CapacityCalc.h"

#include <cstdint>

#include "model/CameraTable.h"
#include "model/VelmoraTypes.h"

CCapacityCalc::CCapacityCalc()
    : m_dMonths(0.0), m_dDays(0.0), m_dHours(0.0), m_dDailySize(0.0), m_dRequiredSize(0.0), m_pTable(nullptr) {}

void CCapacityCalc::CalcRecordingTime(CCameraTable* table, double diskGb) {
  m_pTable = table;
  m_dDailySize = CalcDailySize();
  SplitRecordingTime(diskGb);
}

void CCapacityCalc::CalcRequiredSize(CCameraTable* table, int months, int days) {
  m_pTable = table;
  m_dDailySize = CalcDailySize();
  const int period = months * 30 + days;
  m_dRequiredSize = m_dDailySize * static_cast<double>(period);
}

void CCapacityCalc::SplitRecordingTime(double diskGb) {
  m_dMonths = 0.0;
  m_dDays = 0.0;
  m_dHours = 0.0;

  const double daily = m_dDailySize;
  // Nothing recorded a day: no finite recording time to split.
  if (daily <= 0.0) return;

  if (daily > diskGb) {
    m_dHours = diskGb / daily * 24.0;
    return;
  }

  // Multiplying by the reciprocal, not dividing, is what makes 49 GB at 49 GB a day come out just under one day.
  const double reciprocal = 1.0 / daily;
  const double wholeAndPart = diskGb * reciprocal;
  const int wholeDays = static_cast<int>(wholeAndPart);
  m_dHours = (diskGb - wholeDays * daily) * reciprocal * 24.0;

  if (wholeAndPart > 30.0) {
    const int months = wholeDays / 30;
    m_dMonths = months;
    m_dDays = wholeDays - 30 * months;
  } else {
    // Under a month the days keep their fraction; the display truncates it.
    m_dDays = wholeAndPart;
  }
}

double CCapacityCalc::CalcDailySize() {
  if (m_pTable == nullptr) return 0.0;

  int64_t totalMb = 0;
  for (int ch = 0; ch < CHANNEL_COUNT; ++ch) {
    if (m_pTable->IsUsed(ch) == 0) continue;
    const int width = m_pTable->CalcWidth(ch);
    const int height = m_pTable->CalcHeight(ch);
    const int quality = static_cast<int>(m_pTable->GetQuality(ch));
    // Frames above 32767 bytes exist, so the 16-bit size is widened without sign.
    const int32_t frameBytes = CCameraTable::GetFrameSize(width, height, quality);
    const int32_t rate = m_pTable->GetFrameRate(ch);
    const int32_t hours = m_pTable->GetRecHours(ch);

    // Signed 32-bit, truncating, hours before 3600: each channel drops its fractional KB/s and MB/day.
    const int32_t kbPerSecond = frameBytes * rate / 1000;
    const int32_t mbPerDay = hours * kbPerSecond * 3600 / 1000;
    totalMb += mbPerDay;
  }

  // Only negative recording hours can drive the total below zero; such a day records nothing.
  if (totalMb < 0) return 0.0;
  // Multiplied by 0.001, not divided by 1000: the last bit differs for some totals and shows when rounded.
  return static_cast<double>(static_cast<uint64_t>(totalMb)) * 0.001;
}

double CCapacityCalc::GetDailySize() const { return m_dDailySize; }

double CCapacityCalc::GetMonths() const { return m_dMonths; }

double CCapacityCalc::GetDays() const { return m_dDays; }

double CCapacityCalc::GetHours() const { return m_dHours; }

double CCapacityCalc::GetRequiredSize() const { return m_dRequiredSize; }
