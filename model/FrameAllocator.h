// Frame-rate budget: deals the used channels into four groups and grants each group one rate.
#pragma once

#include <cstdint>
#include <vector>

#include "model/VelmoraTypes.h"

class CCameraTable;

inline constexpr int FRAME_GROUP_COUNT = 4;

// One channel's record in the budget.
struct FrameSlot {
  int32_t m_nGroup = 0;  // meaningful only while the channel is used
  int32_t m_nResolution = 0;
  int32_t m_nMaxFrameRate = 0;  // granted share; kept while the channel is unused
  int32_t m_nFrameRate = 0;     // requested rate, carried through but never read by the allocation
  int32_t m_nUse = 0;
};

struct FrameGroup {
  int32_t m_nCount = 0;
};

// Channel arguments are 0..15 and group arguments 0..3; neither is checked.
class CFrameAllocator {
 public:
  CFrameAllocator();
  CFrameAllocator(const CFrameAllocator&) = delete;
  CFrameAllocator& operator=(const CFrameAllocator&) = delete;

  void SetVideoFormat(int format);
  void SetFrameRate(int ch, int rate);
  void SetResolution(int ch, int res);
  void SetUse(int ch, int use);
  int GetFrameRate(int ch) const;
  int GetMaxFrameRate(int ch) const;

  void AssignGroups();
  // Used channels of the group in ascending order.
  std::vector<int> CollectGroup(int group) const;
  void AllocateGroup(const std::vector<int>& channels, int group);

  // Public so tests and callers can see groups and counts as the last pass left them.
  int32_t m_nVideoFormat;             // -1 until the first SetVideoFormat: no allocation
  FrameSlot m_pSlots[CHANNEL_COUNT];  // indexed by channel
  FrameGroup m_pGroups[FRAME_GROUP_COUNT];
};

// One budget pass: load the table into the allocator, allocate, write the granted rates back.
void RunFrameBudget(CCameraTable& table, CFrameAllocator& allocator);
