// Channel settings table: plain storage plus the width and height derived from the resolution.
#include "model/CameraTable.h"

// Only the format is set here; the channels start from the zeros in CameraEntry, so a quality
// factor reads 0.0 until SetQuality accepts a level.
CCameraTable::CCameraTable() : m_nVideoFormat(VIDEO_NTSC) {}

void CCameraTable::SetVideoFormat(int format) { m_nVideoFormat = format; }

void CCameraTable::SetUse(int ch, int used) { m_Camera[ch].m_nUse = used; }

int CCameraTable::IsUsed(int ch) const { return m_Camera[ch].m_nUse; }

void CCameraTable::SetFrameRate(int ch, int fps) { m_Camera[ch].m_nFrameRate = fps; }

int CCameraTable::GetFrameRate(int ch) const { return m_Camera[ch].m_nFrameRate; }

// Stores the factor, not the index: index 0 becomes 1.0 and index 4 becomes 5.0. GetQuality
// returns that factor.
void CCameraTable::SetQuality(int ch, int level) {
  // Any other index, negative ones too, keeps the earlier factor.
  if (level >= QUALITY_HIGHEST && level <= QUALITY_LOWEST) m_Camera[ch].m_dQuality = static_cast<double>(level + 1);
}

double CCameraTable::GetQuality(int ch) const { return m_Camera[ch].m_dQuality; }

void CCameraTable::SetResolution(int ch, int idx) { m_Camera[ch].m_nResolution = idx; }

int CCameraTable::GetResolution(int ch) const { return m_Camera[ch].m_nResolution; }

// Not const, because the result is also stored in the channel's record. The video format plays no
// part in the width.
int CCameraTable::CalcWidth(int ch) {
  CameraEntry& cam = m_Camera[ch];
  cam.m_nWidth = cam.m_nResolution == RESOLUTION_CIF ? 352 : 704;
  return cam.m_nWidth;
}

// Depends on the format as well as the resolution, so call it again after either changes. Index 1
// gives 240 under NTSC and 288 otherwise; index 2 gives 480 or 576.
int CCameraTable::CalcHeight(int ch) {
  CameraEntry& cam = m_Camera[ch];
  // Indices beyond 0 and 1 all mean the full-height picture.
  const bool fullHeight = cam.m_nResolution != RESOLUTION_CIF && cam.m_nResolution != RESOLUTION_2CIF;
  if (m_nVideoFormat == VIDEO_NTSC)
    cam.m_nHeight = fullHeight ? 480 : 240;
  else
    cam.m_nHeight = fullHeight ? 576 : 288;
  return cam.m_nHeight;
}

void CCameraTable::SetRecHours(int ch, int hours) { m_Camera[ch].m_nRecHours = hours; }

int CCameraTable::GetRecHours(int ch) const { return m_Camera[ch].m_nRecHours; }

// Kept apart from the frame rate: setting one leaves the other as it was.
void CCameraTable::SetMaxFrameRate(int ch, int fps) { m_Camera[ch].m_nMaxFrameRate = fps; }

int CCameraTable::GetMaxFrameRate(int ch) const { return m_Camera[ch].m_nMaxFrameRate; }
