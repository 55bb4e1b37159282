// Frame-rate budget: group dealing, per-group shares and the pass between table and allocator.
#include "model/FrameAllocator.h"

#include <algorithm>
#include <array>

#include "model/CameraTable.h"
#include "model/VelmoraTypes.h"

namespace {

// Channel and group numbers are small non-negative ints; the standard containers index by size_t.
std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// Resolution class 0, 1 or 2; unknown indices count as the largest picture.
int ResolutionClass(int resolution) {
  if (resolution == RESOLUTION_CIF) return 0;
  if (resolution == RESOLUTION_2CIF) return 1;
  return 2;
}

// Frame units: the picture's area in multiples of the smallest picture, 1, 2 or 4.
int Weight(int resolution) { return 1 << ResolutionClass(resolution); }

}  // namespace

CFrameAllocator::CFrameAllocator() : m_nVideoFormat(-1), m_pSlots(), m_pGroups() {}

void CFrameAllocator::SetVideoFormat(int format) { m_nVideoFormat = format; }

void CFrameAllocator::SetFrameRate(int ch, int rate) { m_pSlots[ch].m_nFrameRate = rate; }

void CFrameAllocator::SetResolution(int ch, int res) { m_pSlots[ch].m_nResolution = res; }

void CFrameAllocator::SetUse(int ch, int use) { m_pSlots[ch].m_nUse = use; }

int CFrameAllocator::GetFrameRate(int ch) const { return m_pSlots[ch].m_nFrameRate; }

int CFrameAllocator::GetMaxFrameRate(int ch) const { return m_pSlots[ch].m_nMaxFrameRate; }

void CFrameAllocator::AssignGroups() {
  // Highest resolution class first, each class in ascending channel order.
  int order[CHANNEL_COUNT] = {};
  int used = 0;
  for (int cls = 2; cls >= 0; --cls) {
    for (int ch = 0; ch < CHANNEL_COUNT; ++ch) {
      const FrameSlot& slot = m_pSlots[ch];
      if (slot.m_nUse != 0 && ResolutionClass(slot.m_nResolution) == cls) order[used++] = ch;
    }
  }

  // Contiguous blocks; the first used % 4 groups take one channel more.
  const int base = used / FRAME_GROUP_COUNT;
  const int extra = used % FRAME_GROUP_COUNT;
  int next = 0;
  for (int group = 0; group < FRAME_GROUP_COUNT; ++group) {
    const int count = base + (group < extra ? 1 : 0);
    for (int k = 0; k < count; ++k) m_pSlots[order[next++]].m_nGroup = group;
    m_pGroups[group].m_nCount = count;
  }
}

std::vector<int> CFrameAllocator::CollectGroup(int group) const {
  std::vector<int> channels;
  channels.reserve(4);
  for (int ch = 0; ch < CHANNEL_COUNT; ++ch) {
    const FrameSlot& slot = m_pSlots[ch];
    if (slot.m_nUse != 0 && slot.m_nGroup == group) channels.push_back(ch);
  }
  return channels;
}

void CFrameAllocator::AllocateGroup(const std::vector<int>& channels, int group) {
  int budget = 0;  // frame units per second shared by the group
  int cap = 0;     // frames per second for any one channel
  if (m_nVideoFormat == VIDEO_NTSC) {
    budget = 120;
    cap = 30;
  } else if (m_nVideoFormat == VIDEO_PAL) {
    budget = 100;
    cap = 25;
  } else {
    return;
  }

  // The group's count says how many list entries are its members; never read past the list.
  const int members = std::min(m_pGroups[group].m_nCount, static_cast<int>(channels.size()));
  int weight = 0;
  for (int k = 0; k < members; ++k) {
    const FrameSlot& slot = m_pSlots[channels[Index(k)]];
    if (slot.m_nUse != 0) weight += Weight(slot.m_nResolution);
  }
  // Odd weights round up to even: a group of 1 + 4 units is granted as if it weighed 6.
  if (weight % 2 != 0) ++weight;

  const int share = weight == 0 ? 0 : std::min(budget / weight, cap);
  for (int ch : channels) m_pSlots[ch].m_nMaxFrameRate = share;
}

void RunFrameBudget(CCameraTable& table, CFrameAllocator& allocator) {
  for (int ch = 0; ch < CHANNEL_COUNT; ++ch) {
    allocator.SetFrameRate(ch, table.GetFrameRate(ch));
    allocator.SetResolution(ch, table.GetResolution(ch));
    allocator.SetUse(ch, table.IsUsed(ch));
  }

  allocator.AssignGroups();

  std::array<std::vector<int>, FRAME_GROUP_COUNT> groups;
  for (int group = 0; group < FRAME_GROUP_COUNT; ++group) groups[Index(group)] = allocator.CollectGroup(group);
  for (int group = 0; group < FRAME_GROUP_COUNT; ++group) allocator.AllocateGroup(groups[Index(group)], group);

  // The requested rate goes back unchanged; lowering it to the grant is the dialog's step.
  for (int ch = 0; ch < CHANNEL_COUNT; ++ch) {
    table.SetFrameRate(ch, allocator.GetFrameRate(ch));
    table.SetMaxFrameRate(ch, allocator.GetMaxFrameRate(ch));
  }
}
