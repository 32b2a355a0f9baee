#include "game/fire/battle_markers.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/data/tables.h"
#include "platform/runtime/random.h"

namespace {

class BattleMarkers : public testing::Test {
 protected:
  void SetUp() override { ClearBattleMarkers(); }
  void TearDown() override { ClearBattleMarkers(); }
  static std::vector<int> KindsAt(int16_t x, int16_t y) {
    std::vector<int> kinds;
    ForEachBattleMarkerAt(x, y, [&](int16_t kind) { kinds.push_back(kind); });
    return kinds;
  }
  static int16_t Add(int16_t kind, int16_t x, int16_t y) {
    AddBattleMarker(kind, x, y);
    return kind;
  }
};

// One marker of a group (kind \ 10) per hex: 37 does not join 31, but another group or hex does.
TEST_F(BattleMarkers, OneMarkerOfAGroupPerHex) {
  Add(31, 2, 3);
  Add(37, 2, 3);
  Add(12, 2, 3);
  Add(37, 3, 3);
  EXPECT_EQ(map_markers(0, 0), 3);
  EXPECT_EQ(KindsAt(2, 3), (std::vector<int>{31, 12}));
  EXPECT_EQ(KindsAt(3, 3), std::vector<int>{37});
  EXPECT_TRUE(KindsAt(3, 2).empty());
}

// A request of kind 240 becomes one of the six wrecks, told to the caller; it is never matched by its
// group, so another wreck picture joins the hex, but the same picture twice is kept once.
TEST_F(BattleMarkers, RandomWrecks) {
  std::vector<int> picked;
  for (int i = 0; i < 40; ++i) {
    const int16_t kind = Add(kAnyWreckMarker, 1, 1);
    EXPECT_GE(kind, 0);
    EXPECT_LE(kind, 5);
    picked.push_back(kind);
  }
  std::vector<int> kinds = KindsAt(1, 1);
  std::sort(kinds.begin(), kinds.end());
  std::sort(picked.begin(), picked.end());
  picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
  EXPECT_EQ(kinds, picked);
  EXPECT_EQ(map_markers(0, 0), static_cast<int16_t>(picked.size()));
}

// The list is bounded: beyond its limit each new marker takes the place of the oldest, and the count
// stays at the limit instead of running past the 16-bit range.
TEST_F(BattleMarkers, AFullListReplacesItsOldestMarkers) {
  for (int i = 0; i < kBattleMarkerLimit + 5; ++i) Add(1, static_cast<int16_t>(i % 200), static_cast<int16_t>(i / 200));
  EXPECT_EQ(map_markers(0, 0), kBattleMarkerLimit);
  for (int16_t x = 0; x < 5; ++x) EXPECT_TRUE(KindsAt(x, 0).empty()) << "the oldest went first";
  EXPECT_EQ(KindsAt(5, 0), std::vector<int>{1});
  const int last = kBattleMarkerLimit + 4;
  EXPECT_EQ(KindsAt(static_cast<int16_t>(last % 200), static_cast<int16_t>(last / 200)), std::vector<int>{1});
}

// A list written directly (as a loaded table is) is indexed before it is read.
TEST_F(BattleMarkers, AListWrittenDirectlyIsIndexed) {
  map_markers.Redim(2, 2);
  map_markers(0, 0) = 2;
  map_markers(0, 1) = 4;
  map_markers(1, 1) = 1;
  map_markers(2, 1) = 1;
  map_markers(0, 2) = 23;
  map_markers(1, 2) = 1;
  map_markers(2, 2) = 1;
  EXPECT_EQ(KindsAt(1, 1), (std::vector<int>{4, 23}));
  Add(21, 1, 1);
  EXPECT_EQ(map_markers(0, 0), 2) << "group 2 is there already";
}

// Leaving a game clears the wrecks, so the next map starts without them.
TEST_F(BattleMarkers, LeavingAGameClearsThem) {
  Add(3, 1, 1);
  FreeGameArrays();
  EXPECT_EQ(map_markers(0, 0), 0);
  EXPECT_TRUE(KindsAt(1, 1).empty());
}

}  // namespace
