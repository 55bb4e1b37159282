// Per-channel camera settings of the recorder and the video format in force.
#pragma once

#include <cstdint>

#include "model/VelmoraTypes.h"

// One channel's record; the field order is part of the model's layout.
struct CameraEntry {
  int32_t m_nUse = 0;
  int32_t m_nMaxFrameRate = 0;  // last rate granted by the frame budget
  int32_t m_nFrameRate = 0;     // rate the daily size is computed from
  double m_dQuality = 0.0;      // factor 1.0 (best) to 5.0; a larger factor is a smaller frame
  int32_t m_nResolution = 0;
  int32_t m_nWidth = 0;   // stale until CalcWidth runs again
  int32_t m_nHeight = 0;  // stale until CalcHeight runs again
  int32_t m_nRecHours = 0;
};

// Setters store what they are given: the dialog validates, the table does not.
// Channel indices are 0..15 and are not checked.
class CCameraTable {
 public:
  CCameraTable();

  void SetVideoFormat(int format);

  void SetUse(int ch, int used);
  int IsUsed(int ch) const;
  void SetFrameRate(int ch, int fps);
  int GetFrameRate(int ch) const;
  void SetQuality(int ch, int level);
  double GetQuality(int ch) const;
  void SetResolution(int ch, int idx);
  int GetResolution(int ch) const;
  int CalcWidth(int ch);
  int CalcHeight(int ch);
  void SetRecHours(int ch, int hours);
  int GetRecHours(int ch) const;
  void SetMaxFrameRate(int ch, int fps);
  int GetMaxFrameRate(int ch) const;

  // Bytes of one frame by picture size and quality factor 1..5; 0 for a pair the recorder lacks.
  static uint16_t GetFrameSize(int width, int height, int quality);

  // Public so the stored width and height can be read as last derived, stale or not.
  CameraEntry m_Camera[CHANNEL_COUNT];
  int32_t m_nVideoFormat;
};
