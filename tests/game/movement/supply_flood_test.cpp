/*
 * Checks the flood that spreads supply values over supply_map from a seed hex, and the flag it
 * leaves in dialog_answer. The small tests alter the search world near a seed, flood, then read
 * cells or the flag. The grid is both input and output: values already in it decide what a flood
 * may change, so the tests that loop over cases rebuild the world before each one. The last test
 * runs the flood beside a plain-rule version from equal starting grids and expects equal flags and
 * cells.
 */
#include "game/movement/supply_flood.h"

#include <gtest/gtest.h>

#include <random>

#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "tests/support/search_world.h"

namespace {

// The search world with the flood's own grid cleared: open clear land nobody controls east of the sea.
class SupplyFlood : public ::testing::Test {
 protected:
  void SetUp() override { MakeSearchWorld(); }
  // The flood reports through the global dialog_answer, so the helper reads it at once, before
  // another call can replace it.
  static int16_t Flood(int16_t x, int16_t y, int16_t radius) {
    FloodSupplyMap(x, y, radius);
    return dialog_answer;
  }
};

TEST_F(SupplyFlood, ValuesGrowWithTheDistanceUpToOneRingBeyondTheRadius) {
  // On clear ground each ring adds exactly 1, so a reached cell's value is its distance from the
  // seed plus 1.
  for (int x = 2; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) terrain_map.Cell(x, y, 0) = Terrain::clear;
  Flood(8, 5, 2);
  struct Case { int x, y, value; const char* why; };
  for (const Case& c : std::vector<Case>{{8, 5, 1, "the seed"},
                                         {8, 4, 2, "a neighbour"},
                                         {8, 3, 3, "two rings out"},
                                         {8, 2, 4, "the last ring passed is the radius plus one"},
                                         {8, 1, 0, "beyond it nothing is reached"},
                                         {4, 5, 0, "four rings west"}})
    EXPECT_EQ(supply_map(c.x, c.y), c.value) << c.why;
}

// Where a game ends (and where the next one opens) the marks the flood keeps for its speed are let go,
// room and all: the next game holds nothing of this map's size.
TEST_F(SupplyFlood, AGamesEndLetsGoOfTheMarksItKept) {
  Flood(8, 5, 2);
  // Room must have been taken first, or the zero after the game's end would prove nothing.
  ASSERT_GT(SupplyFloodRoom(), 0u);
  FreeGameArrays();
  EXPECT_EQ(SupplyFloodRoom(), 0u);
}

// The radius counts rings, not cost: with radius 1 the forest neighbour still receives 6. The
// before column is what the cell holds when the flood arrives: 0 means no value yet, and -2 shuts
// the hex out.
TEST_F(SupplyFlood, RoughGroundNobodyControlsCostsFourMore) {
  struct Case { uint8_t terrain; uint8_t controller; int before; int after; const char* why; };
  const std::vector<Case> cases = {
      {Terrain::forest, 0, 0, 6, "rough and uncontrolled: 1 + 4 + 1"},
      {Terrain::forest, 3, 0, 2, "rough but controlled by anyone"},
      {Terrain::city, 0, 0, 2, "a city never takes the 4"},
      {Terrain::mountain, 0, 0, 2, "kind 9 is open ground for supply"},
      {Terrain::clear, 0, 4, 2, "a worse value is lowered"},
      {Terrain::clear, 0, 2, 2, "an equal or better value stays"},
      {Terrain::clear, 0, -2, -2, "a hex that takes no part"},
  };
  for (const Case& c : cases) {
    // The rebuild drops the previous case's terrain, controller and supply values, so it must come
    // before the cell is prepared.
    MakeSearchWorld();
    terrain_map.Cell(8, 4, 0) = c.terrain;
    control_map.Cell(8, 4, 0) = c.controller;
    supply_map(8, 4) = static_cast<int16_t>(c.before);
    Flood(8, 5, 1);
    EXPECT_EQ(supply_map(8, 4), c.after) << c.why;
  }
}

TEST_F(SupplyFlood, TheFlagMarksAFirstValueAtAnOwnObjectiveOrADepot) {
  struct Case { int kind; int controller; bool depot; int before; int flag; const char* why; };
  const std::vector<Case> cases = {
      {2, 1, false, 0, 1, "a primary objective of the side, reached for the first time"},
      {3, 2, false, 0, 1, "an oil objective of an ally of the side"},
      {1, 1, false, 0, 0, "a secondary objective never counts"},
      {2, 3, false, 0, 0, "the enemy's objective"},
      {0, 0, true, 0, 1, "a supply depot"},
      {2, 1, false, 5, 0, "a value lowered, not given for the first time"},
  };
  for (const Case& c : cases) {
    MakeSearchWorld();
    // Seeded at (9, 6), the flood reaches (9, 4) but none of the world's own objectives.
    control_map.Cell(9, 4, 0) = static_cast<uint8_t>(c.controller);
    control_map.Cell(9, 4, 1) = static_cast<uint8_t>(c.kind);
    if (c.depot) PlaceTestUnit(SearchUnit::depot, 9, 4);
    // The hex lies two rings from the seed, so the flood offers 3. That fills a 0, which can raise
    // the flag, but merely lowers the 5 of the last case.
    supply_map(9, 4) = static_cast<int16_t>(c.before);
    EXPECT_EQ(Flood(9, 6, 3), c.flag) << c.why;
  }
}

TEST_F(SupplyFlood, ASeedOnTheEdgeSpreadsNothing) {
  EXPECT_EQ(Flood(0, 4, 3), 0);
  EXPECT_EQ(supply_map(0, 4), 1) << "the seed is set whatever it held";
  int valued = 0;
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) valued += supply_map(x, y) != 0;
  EXPECT_EQ(valued, 1) << "column 0 and row 0 never offer or take values";
}

TEST_F(SupplyFlood, LeavingSettledHexesAloneGivesThePlainValuesOnRandomMaps) {
  std::mt19937 rng(2468);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const uint8_t kinds[] = {Terrain::clear, Terrain::forest, Terrain::swamp, Terrain::city, Terrain::mountain,
                           Terrain::hills};
  for (int world = 0; world < 200; ++world) {
    MakeSightAndReachWorld(pick(8, 40), pick(8, 40), {});
    // Every other map numbered from an odd world column, as a world's window of odd sectors may be.
    column_parity = static_cast<int16_t>(world % 2);
    supply_map.Redim(map_max_x, map_max_y);
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) {
        terrain_map.Cell(x, y, 0) = kinds[pick(0, 5)];
        control_map.Cell(x, y, 0) = static_cast<uint8_t>(pick(0, 2) == 0 ? 0 : pick(1, 3));
        control_map.Cell(x, y, 1) = static_cast<uint8_t>(pick(0, 9) == 0 ? pick(1, 3) : 0);
        const int roll = pick(0, 9);
        // About one hex in ten takes no part, one in ten already holds a value the flood may or
        // may not better, and the rest are empty.
        supply_map(x, y) = static_cast<int16_t>(roll == 0 ? -2 : roll == 1 ? pick(1, 30) : 0);
      }
    VbTable<int16_t> start = supply_map;
    std::vector<std::pair<int16_t, int16_t>> seeds;
    for (int k = 0, n = pick(1, 4); k < n; ++k)
      seeds.push_back({static_cast<int16_t>(pick(0, map_max_x)), static_cast<int16_t>(pick(0, map_max_y))});
    const int16_t radius = static_cast<int16_t>(pick(1, 30));
    std::vector<int16_t> flags;
    // The seeds are flooded one after another on the same grid, so later floods meet values left
    // by earlier ones. Each flag is saved before the next flood replaces it.
    for (auto [x, y] : seeds) {
      FloodSupplyMapByThePlainRules(x, y, radius);
      flags.push_back(dialog_answer);
    }
    VbTable<int16_t> plain = supply_map;
    // The second run needs the grid as it was before the first; otherwise it would meet finished
    // values and have nothing to lower.
    supply_map = start;
    for (size_t k = 0; k < seeds.size(); ++k) {
      int16_t x = seeds[k].first, y = seeds[k].second;
      FloodSupplyMap(x, y, radius);
      EXPECT_EQ(dialog_answer, flags[k]) << "world " << world << " seed " << k;
    }
    bool same = true;
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) same = same && supply_map(x, y) == plain(x, y);
    EXPECT_TRUE(same) << "world " << world;
  }
}

}  // namespace
