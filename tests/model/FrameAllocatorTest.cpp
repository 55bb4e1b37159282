// Tests of the frame-rate budget: group dealing, shares per group weight and the table round trip.
#include <gtest/gtest.h>

#include <initializer_list>
#include <type_traits>
#include <vector>

#include "model/CameraTable.h"
#include "model/FrameAllocator.h"

namespace {

// Copying an allocator must not compile; callers pass it by reference, as RunFrameBudget does
// here.
static_assert(!std::is_copy_constructible_v<CFrameAllocator>);
static_assert(!std::is_copy_assignable_v<CFrameAllocator>);

struct UsedChannel {
  int channel;
  int resolution;
};

// A table and an allocator set to one video format, with only the listed channels used.
class BudgetPass : public ::testing::Test {
 protected:
  // Table and allocator each hold a format of their own, so both are set. Granted maximum rates
  // are deliberately not reset here: tests that call this between two passes check what becomes of
  // older grants.
  void Use(int format, std::initializer_list<UsedChannel> used) {
    table.SetVideoFormat(format);
    allocator.SetVideoFormat(format);
    for (int ch = 0; ch < 16; ++ch) {
      table.SetUse(ch, 0);
      table.SetResolution(ch, 0);
      table.SetFrameRate(ch, 1);
    }
    for (const UsedChannel& u : used) {
      table.SetUse(u.channel, 1);
      table.SetResolution(u.channel, u.resolution);
    }
  }

  void UseAll(int format, int resolution) {
    Use(format, {});
    for (int ch = 0; ch < 16; ++ch) {
      table.SetUse(ch, 1);
      table.SetResolution(ch, resolution);
    }
  }

  // Channels per group as the last dealing left them, in group order.
  std::vector<int> Counts() const {
    std::vector<int> counts;
    for (int group = 0; group < 4; ++group) counts.push_back(allocator.m_pGroups[group].m_nCount);
    return counts;
  }

  CCameraTable table;
  CFrameAllocator allocator;
};

// Four channels of the smallest picture weigh 4 units together, which is still light enough for
// the full 30 or 25 frames.
TEST_F(BudgetPass, StartUpStateGrantsTheCapInFourGroupsOfFour) {
  for (int format : {0, 1}) {
    UseAll(format, 0);
    RunFrameBudget(table, allocator);
    EXPECT_EQ(Counts(), (std::vector<int>{4, 4, 4, 4}));
    for (int ch = 0; ch < 16; ++ch) {
      EXPECT_EQ(allocator.m_pSlots[ch].m_nGroup, ch / 4) << "channel " << ch;
      EXPECT_EQ(table.GetMaxFrameRate(ch), format == 0 ? 30 : 25) << "channel " << ch;
    }
  }
}

// Each large picture weighs 4 units, so a group of four weighs 16. The grants fit 120 / 16 = 7 for
// NTSC and 100 / 16 = 6 for PAL, rounded down.
TEST_F(BudgetPass, SixteenLargestPicturesShareSixteenUnitsPerGroup) {
  for (int format : {0, 1}) {
    UseAll(format, 2);
    RunFrameBudget(table, allocator);
    for (int ch = 0; ch < 16; ++ch) EXPECT_EQ(table.GetMaxFrameRate(ch), format == 0 ? 7 : 6) << "channel " << ch;
  }
}

// A lone channel weighs at most 4 units, even with the unknown index 5, and so reaches the cap. It
// goes to group 0 whatever its channel number.
TEST_F(BudgetPass, OneChannelAloneGetsTheCapAtAnyResolution) {
  for (int format : {0, 1}) {
    for (int resolution : {0, 1, 2, 5}) {
      Use(format, {{9, resolution}});
      RunFrameBudget(table, allocator);
      EXPECT_EQ(Counts(), (std::vector<int>{1, 0, 0, 0}));
      EXPECT_EQ(allocator.m_pSlots[9].m_nGroup, 0);
      EXPECT_EQ(table.GetMaxFrameRate(9), format == 0 ? 30 : 25) << "resolution " << resolution;
    }
  }
}

// Used channels are sorted by picture size and cut into consecutive blocks, not dealt round robin.
// Both large pictures therefore land in group 0 with 8 units and get 15 or 12, while the small
// ones keep the cap.
TEST_F(BudgetPass, LargePicturesFirstThenContiguousBlocks) {
  const int grant[2][2] = {{15, 30}, {12, 25}};  // [format][group 0 or the others]
  for (int format : {0, 1}) {
    Use(format, {{0, 2}, {1, 2}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    RunFrameBudget(table, allocator);
    EXPECT_EQ(Counts(), (std::vector<int>{2, 2, 1, 1}));
    EXPECT_EQ(allocator.CollectGroup(0), (std::vector<int>{0, 1}));
    EXPECT_EQ(allocator.CollectGroup(1), (std::vector<int>{2, 3}));
    EXPECT_EQ(allocator.CollectGroup(2), (std::vector<int>{4}));
    EXPECT_EQ(allocator.CollectGroup(3), (std::vector<int>{5}));
    EXPECT_EQ(table.GetMaxFrameRate(0), grant[format][0]);
    EXPECT_EQ(table.GetMaxFrameRate(1), grant[format][0]);
    for (int ch = 2; ch <= 5; ++ch) EXPECT_EQ(table.GetMaxFrameRate(ch), grant[format][1]) << "channel " << ch;
  }
}

// Channel 15 is dealt first because of its size, yet CollectGroup lists members by channel number,
// hence {0, 15}. Six units give 20 for NTSC and 16 for PAL.
TEST_F(BudgetPass, ResolutionOrderBeatsChannelOrderAndOddWeightRoundsUp) {
  const int grant[2][2] = {{20, 30}, {16, 25}};
  for (int format : {0, 1}) {
    Use(format, {{15, 2}, {0, 0}, {1, 0}, {2, 0}, {3, 0}});
    RunFrameBudget(table, allocator);
    EXPECT_EQ(Counts(), (std::vector<int>{2, 1, 1, 1}));
    // Group 0 is {15, 0}: 4 + 1 units, counted as 6.
    EXPECT_EQ(allocator.CollectGroup(0), (std::vector<int>{0, 15}));
    EXPECT_EQ(table.GetMaxFrameRate(15), grant[format][0]);
    EXPECT_EQ(table.GetMaxFrameRate(0), grant[format][0]);
    for (int ch = 1; ch <= 3; ++ch) {
      EXPECT_EQ(allocator.m_pSlots[ch].m_nGroup, ch);
      EXPECT_EQ(table.GetMaxFrameRate(ch), grant[format][1]) << "channel " << ch;
    }
  }
}

// Index 7 is unknown and ranks with the largest pictures. Within one class the channel number
// decides, so 2 comes before 3 and 1 before 4.
TEST_F(BudgetPass, ClassesOrderTwoThenOneThenZero) {
  Use(0, {{0, 0}, {1, 1}, {2, 2}, {3, 7}, {4, 1}});
  allocator.SetVideoFormat(0);
  RunFrameBudget(table, allocator);
  // Sequence 2, 3 (class 2), 1, 4 (class 1), 0 (class 0), dealt as 2, 1, 1, 1.
  EXPECT_EQ(allocator.CollectGroup(0), (std::vector<int>{2, 3}));
  EXPECT_EQ(allocator.CollectGroup(1), (std::vector<int>{1}));
  EXPECT_EQ(allocator.CollectGroup(2), (std::vector<int>{4}));
  EXPECT_EQ(allocator.CollectGroup(3), (std::vector<int>{0}));
  EXPECT_EQ(table.GetMaxFrameRate(2), 15);  // 8 units
}

// When the count does not divide by four, the first groups take one channel more: 6 used channels
// give 2, 2, 1, 1.
TEST_F(BudgetPass, GroupSizesDifferByAtMostOne) {
  struct SizeCase {
    int used;
    std::vector<int> counts;
  };
  const SizeCase cases[] = {
      {0, {0, 0, 0, 0}}, {1, {1, 0, 0, 0}}, {2, {1, 1, 0, 0}},  {3, {1, 1, 1, 0}},  {5, {2, 1, 1, 1}},
      {6, {2, 2, 1, 1}}, {7, {2, 2, 2, 1}}, {15, {4, 4, 4, 3}}, {16, {4, 4, 4, 4}},
  };
  for (const SizeCase& c : cases) {
    UseAll(0, 1);
    for (int ch = c.used; ch < 16; ++ch) table.SetUse(ch, 0);
    RunFrameBudget(table, allocator);
    EXPECT_EQ(Counts(), c.counts) << c.used << " used";
  }
}

TEST_F(BudgetPass, NoUsedChannelGrantsNothingAndKeepsOldGrants) {
  UseAll(0, 2);
  RunFrameBudget(table, allocator);
  // Switches every channel off but leaves the 7s of the first pass in both objects; the second
  // pass must not clear them.
  Use(0, {});
  RunFrameBudget(table, allocator);
  EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0}));
  for (int ch = 0; ch < 16; ++ch) {
    EXPECT_EQ(allocator.GetMaxFrameRate(ch), 7);
    EXPECT_EQ(table.GetMaxFrameRate(ch), 7);
  }
}

TEST_F(BudgetPass, ChannelThatStopsRecordingKeepsItsLastGrantUntilUsedAgain) {
  UseAll(0, 2);
  RunFrameBudget(table, allocator);
  table.SetUse(0, 0);
  // A marker in the table only. The pass puts 7 back over it, which shows that the allocator keeps
  // its own grant and writes it to the table for unused channels too.
  table.SetMaxFrameRate(0, 99);
  RunFrameBudget(table, allocator);
  EXPECT_EQ(table.GetMaxFrameRate(0), 7);
  EXPECT_EQ(table.GetMaxFrameRate(1), 7);  // group {1, 2, 3, 4}: 16 units

  // Only channels 0 and 1 stay used, each alone in a group with 4 units, so both rise to 30 while
  // channel 2 keeps its old 7.
  for (int ch = 2; ch < 16; ++ch) table.SetUse(ch, 0);
  table.SetUse(0, 1);
  RunFrameBudget(table, allocator);
  EXPECT_EQ(table.GetMaxFrameRate(0), 30);
  EXPECT_EQ(table.GetMaxFrameRate(1), 30);
  EXPECT_EQ(table.GetMaxFrameRate(2), 7);
}

// The requests run from 30 down to 15, all above the grant of 7. The budget reports a maximum but
// does not clamp the request; that is left to the caller.
TEST_F(BudgetPass, WritesBackTheRequestedRateUnlowered) {
  UseAll(0, 2);
  for (int ch = 0; ch < 16; ++ch) table.SetFrameRate(ch, 30 - ch);
  RunFrameBudget(table, allocator);
  for (int ch = 0; ch < 16; ++ch) {
    EXPECT_EQ(allocator.GetFrameRate(ch), 30 - ch);
    EXPECT_EQ(table.GetFrameRate(ch), 30 - ch);
    EXPECT_EQ(table.GetMaxFrameRate(ch), 7);
  }
}

TEST_F(BudgetPass, FormatOtherThanNtscOrPalAllocatesNothing) {
  UseAll(0, 0);
  RunFrameBudget(table, allocator);
  // With a valid format this heavier load would lower the grants to 7, so finding 30 afterwards
  // proves that the pass allocated nothing.
  UseAll(0, 2);
  for (int format : {2, -1}) {
    // Set on the allocator alone: the pass goes by the allocator's format and does not take over
    // the table's, which is still 0.
    allocator.SetVideoFormat(format);
    RunFrameBudget(table, allocator);
    for (int ch = 0; ch < 16; ++ch)
      EXPECT_EQ(table.GetMaxFrameRate(ch), 30) << "format " << format << " channel " << ch;
  }
}

TEST(FrameAllocator, NewAllocatorHasNoFormatAndAllocatesNothing) {
  CFrameAllocator allocator;
  EXPECT_EQ(allocator.m_nVideoFormat, -1);
  allocator.SetUse(0, 1);
  allocator.SetResolution(0, 0);
  // Grouping works without a format. Once one is set below, AllocateGroup alone yields 30, with no
  // second dealing.
  allocator.AssignGroups();
  allocator.AllocateGroup(allocator.CollectGroup(0), 0);
  EXPECT_EQ(allocator.GetMaxFrameRate(0), 0);
  allocator.SetVideoFormat(0);
  allocator.AllocateGroup(allocator.CollectGroup(0), 0);
  EXPECT_EQ(allocator.GetMaxFrameRate(0), 30);
}

struct ShareCase {
  std::vector<int> resolutions;  // of the group's channels
  int ntsc;
  int pal;
};

// Indexes 0, 1 and 2 weigh 1, 2 and 4 units, and an odd sum is raised to the next even one. The
// grant fits 120 / units for NTSC and 100 / units for PAL, rounded down and capped at 30 and 25.
// Example: {2, 2, 2, 0} weighs 13, counts as 14, and gets 8 or 7.
TEST(FrameAllocator, ShareByGroupWeight) {
  const ShareCase cases[] = {
      {{0}, 30, 25},          // 1 counts as 2
      {{1}, 30, 25},          // 2
      {{1, 0}, 30, 25},       // 3 counts as 4
      {{2}, 30, 25},          // 4
      {{2, 0}, 20, 16},       // 5 counts as 6
      {{2, 1}, 20, 16},       // 6
      {{2, 1, 0}, 15, 12},    // 7 counts as 8
      {{2, 2}, 15, 12},       // 8
      {{2, 2, 0}, 12, 10},    // 9 counts as 10
      {{2, 2, 1}, 12, 10},    // 10
      {{2, 2, 1, 0}, 10, 8},  // 11 counts as 12
      {{2, 2, 2}, 10, 8},     // 12
      {{2, 2, 2, 0}, 8, 7},   // 13 counts as 14
      {{2, 2, 2, 1}, 8, 7},   // 14
      {{2, 2, 2, 9}, 7, 6},   // 16; an unknown index weighs 4
  };
  for (const ShareCase& c : cases) {
    for (int format : {0, 1}) {
      CFrameAllocator allocator;
      allocator.SetVideoFormat(format);
      std::vector<int> channels;
      for (int ch = 0; ch < static_cast<int>(c.resolutions.size()); ++ch) {
        allocator.SetUse(ch, 1);
        allocator.SetResolution(ch, c.resolutions[static_cast<std::size_t>(ch)]);
        // Membership is set by hand instead of through AssignGroups, so a group can hold any mix
        // of sizes. The count below has to be set to match, because AllocateGroup weighs only as
        // many list entries as the group counts.
        allocator.m_pSlots[ch].m_nGroup = 2;
        channels.push_back(ch);
      }
      allocator.m_pGroups[2].m_nCount = static_cast<int>(channels.size());
      // Stops the test at once if the hand-made group is not listed as intended, since the grants
      // below would then mean nothing.
      ASSERT_EQ(allocator.CollectGroup(2), channels);
      allocator.AllocateGroup(channels, 2);
      for (int ch : channels) {
        EXPECT_EQ(allocator.GetMaxFrameRate(ch), format == 0 ? c.ntsc : c.pal)
            << "resolutions " << testing::PrintToString(c.resolutions) << " format " << format;
      }
    }
  }
}

// The group's count limits which list entries are weighed, and unused ones among them add nothing,
// but the grant goes to the whole list. Had channel 1 or 2 been weighed as well, 8 units would
// have given 15 instead of 30.
TEST(FrameAllocator, WeighsUsedMembersOfTheCountButGrantsEveryListedChannel) {
  CFrameAllocator allocator;
  allocator.SetVideoFormat(0);
  for (int ch = 0; ch < 4; ++ch) {
    allocator.SetUse(ch, 1);
    allocator.SetResolution(ch, 2);
  }
  allocator.SetUse(1, 0);

  // Count 2 over {0, 1, 2}: only channel 0 weighs (4 units); all three are granted 30.
  allocator.m_pGroups[0].m_nCount = 2;
  allocator.AllocateGroup({0, 1, 2}, 0);
  EXPECT_EQ(allocator.GetMaxFrameRate(0), 30);
  EXPECT_EQ(allocator.GetMaxFrameRate(1), 30);
  EXPECT_EQ(allocator.GetMaxFrameRate(2), 30);
  EXPECT_EQ(allocator.GetMaxFrameRate(3), 0);

  // A list of unused channels weighs nothing and is granted 0.
  allocator.m_pGroups[1].m_nCount = 1;
  // Here the 30 granted to channel 1 above is overwritten with 0. A list with no weight thus
  // differs from an empty group, which changes no grant.
  allocator.AllocateGroup({1}, 1);
  EXPECT_EQ(allocator.GetMaxFrameRate(1), 0);
}

// With no used channel all four groups are empty, and allocating them must neither divide by a
// zero weight nor touch a slot.
TEST(FrameAllocator, EmptyGroupGrantsNothing) {
  CFrameAllocator allocator;
  allocator.SetVideoFormat(0);
  for (int ch = 0; ch < 16; ++ch) allocator.SetUse(ch, 0);
  allocator.AssignGroups();
  for (int group = 0; group < 4; ++group) {
    const std::vector<int> channels = allocator.CollectGroup(group);
    EXPECT_TRUE(channels.empty());
    allocator.AllocateGroup(channels, group);
  }
  for (int ch = 0; ch < 16; ++ch) EXPECT_EQ(allocator.GetMaxFrameRate(ch), 0);
}

}  // namespace
