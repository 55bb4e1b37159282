// Daily recording size, recording time of a disk and disk size of a period.
#pragma once

class CCameraTable;

// Sizes are decimal gigabytes; a month is 30 days and a day 24 hours.
class CCapacityCalc {
 public:
  CCapacityCalc();

  // Replaces months, days and hours; the required size keeps its value.
  void CalcRecordingTime(CCameraTable* table, double diskGb);
  // Replaces the required size; months, days and hours keep their values.
  void CalcRequiredSize(CCameraTable* table, int months, int days);
  void SplitRecordingTime(double diskGb);
  // Gigabytes per day over the used channels of the last table; refreshes their width and height.
  double CalcDailySize();

  double GetDailySize() const;
  double GetMonths() const;
  double GetDays() const;
  double GetHours() const;
  double GetRequiredSize() const;

 private:
  double m_dMonths;
  double m_dDays;  // whole days past the months, or the real quotient when under one month
  double m_dHours;
  double m_dDailySize;
  double m_dRequiredSize;
  CCameraTable* m_pTable;  // not owned
};
