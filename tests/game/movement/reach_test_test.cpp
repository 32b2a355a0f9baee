/*
 * Checks how far a unit can move and what each hex costs it. The fixture tests lay out a few hexes
 * of known terrain, run CanUnitReachHex and read the costs from the field: -2 is a closed hex, -1
 * one that holds no cost, and 0 the unit's own hex. Some then edit that field and price a single
 * hex with ExpandReachTestStep. The last test sets the quick reach window against the plain rules
 * for every unit of 60 random worlds.
 */
#include "game/movement/reach_test.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/support/search_world.h"

namespace {

// Our infantry (foot, 3 points) reaching across the open middle of the search world.
class EnemyReach : public ::testing::Test {
 protected:
  // Clear ground from column 2 on gives every step there a known price, so a test only has to set
  // the hexes it is about.
  void SetUp() override {
    MakeSearchWorld();
    for (int x = 2; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) terrain_map.Cell(x, y, 0) = Terrain::clear;
  }
  // Kept as a member so that a test can change the field a search left and then price one hex over
  // it.
  VbTable<int16_t> field;
  void Reach(int16_t unit) { CanUnitReachHex(unit, field); }
};

TEST_F(EnemyReach, AUnitWithNoMovesLeftReachesOnlyItsOwnHex) {
  PlaceTestUnit(SearchUnit::infantry, 5, 5, {{UnitField::moves_used, 3}});
  original_terrain_map.Redim(map_max_x, map_max_y, 6);
  // A mark left in the scratch grid beforehand, so that the check at the end can tell a cleared
  // grid from one never touched.
  original_terrain_map(3, 3, 2) = 1;
  Reach(SearchUnit::infantry);
  EXPECT_EQ(range_limit, 0);
  EXPECT_EQ(field(5, 5), 0);
  EXPECT_EQ(field(5, 4), -2);
  EXPECT_EQ(field(7, 7), -2) << "the frame two hexes out";
  EXPECT_EQ(field(9, 9), 0) << "beyond the frame the re-dimensioned field is untouched";
  EXPECT_EQ(original_terrain_map(3, 3, 2), 0) << "the scratch grid is cleared, as the route solvers leave it";
}

TEST_F(EnemyReach, TheReachIsTheMoveLeftCutToFuelUnlessTheUnitWalks) {
  // The expected reach is rate less moves used, cut to the fuel. The ship has 8 - 0 = 8, cut to 3;
  // the leg unit 5 - 1 = 4 whatever its fuel; the tracked unit 6 - 2 = 4, which fuel 9 does not
  // cut.
  struct Case { int mode, rate, used, fuel, reach; const char* why; };
  for (const Case& c : std::vector<Case>{{Mode::naval, 8, 0, 3, 3, "a ship with fuel 3"},
                                         {3, 5, 1, 0, 4, "a leg unit without fuel keeps its move"},
                                         {4, 5, 0, 0, 5, "a towed unit too"},
                                         {Mode::tracked, 6, 2, 9, 4, "moves already spent"}}) {
    PlaceTestUnit(SearchUnit::tank, 6, 5,
                  {{UnitField::move_mode, c.mode}, {UnitField::move_rate, c.rate}, {UnitField::moves_used, c.used},
                   {UnitField::fuel, c.fuel}});
    Reach(SearchUnit::tank);
    EXPECT_EQ(range_limit, c.reach) << c.why;
    // The same tank is placed again for the next case, so it has to leave its hex's stack first.
    UnlinkUnitFromHex(SearchUnit::tank);
  }
}

TEST_F(EnemyReach, CostsByTerrainRoadsAndRivers) {
  // Foot costs: clear 1, forest 2, river 3; a road both ways prices the step as a city (1).
  terrain_map.Cell(5, 4, 0) = Terrain::forest;
  terrain_map.Cell(4, 5, 0) = Terrain::forest;
  LinkHexes(5, 5, HexDirection::north_west, 1);
  terrain_map.Cell(6, 4, 0) = Terrain::forest;
  LinkHexes(5, 5, HexDirection::north_east, 2);
  terrain_map.Cell(5, 6, 0) = Terrain::river_c;
  PlaceTestUnit(SearchUnit::infantry, 5, 5);
  Reach(SearchUnit::infantry);
  EXPECT_EQ(field(5, 4), 2) << "forest";
  EXPECT_EQ(field(4, 4), 1) << "a road";
  EXPECT_EQ(field(6, 4), 2) << "a railroad is no road";
  EXPECT_EQ(field(5, 6), 3) << "a river";

  // An allied engineer with assault boats at the head of the river hex makes it a clear crossing,
  // also beneath an allied unit without boats.
  PlaceTestUnit(SearchUnit::engineer, 5, 6);
  Reach(SearchUnit::infantry);
  EXPECT_EQ(field(5, 6), 1);
  PlaceTestUnit(SearchUnit::depot, 5, 6);
  Reach(SearchUnit::infantry);
  EXPECT_EQ(field(5, 6), 1);

  // An enemy at the head blocks the hex in the field; priced alone, the crossing costs a river.
  PlaceTestUnit(SearchUnit::tank, 5, 6);
  Reach(SearchUnit::infantry);
  EXPECT_EQ(field(5, 6), -2);
  // The search closed this hex with -2. Set back to -1 it can be priced again, from the 0 on the
  // unit's own hex at (5, 5).
  field(5, 6) = -1;
  int16_t x = 5, y = 6, cost = 0, unit = SearchUnit::infantry;
  // x and y name the hex being entered, and cost comes back as the cheapest way into it from the
  // neighbours already priced.
  ExpandReachTestStep(x, y, cost, unit, field);
  EXPECT_EQ(cost, 3);
}

TEST_F(EnemyReach, ZonesOfControlAndStacking) {
  // The infantry has 6 points; the enemy tank stands three hexes north.
  unit_table(SearchUnit::infantry, UnitField::move_rate) = 6;
  PlaceTestUnit(SearchUnit::infantry, 5, 6);
  PlaceTestUnit(SearchUnit::tank, 5, 3);
  unit_table(SearchUnit::engineer, UnitField::strength) = 26;
  PlaceTestUnit(SearchUnit::engineer, 7, 7);
  Reach(SearchUnit::infantry);
  EXPECT_EQ(field(5, 5), 1) << "out of contact";
  EXPECT_EQ(field(5, 4), 6) << "entering contact from a free hex costs the whole allowance, what was spent included";
  EXPECT_EQ(field(5, 3), -2) << "the enemy's own hex";
  EXPECT_EQ(field(7, 7), -1) << "reached, but 26 allied factors and the unit's 5 pass the limit of 30";
  // 25 + 5 = 30 meets the limit exactly and is allowed, where 26 + 5 = 31 was not.
  unit_table(SearchUnit::engineer, UnitField::strength) = 25;
  Reach(SearchUnit::infantry);
  EXPECT_GT(field(7, 7), 0) << "30 factors fit";

  // From one hex in contact to another costs the allowance on top.
  field.Fill(-1);
  // The only priced neighbour of (5, 4), and itself beside the tank at (5, 3). The step therefore
  // costs the 6 already spent plus the whole allowance of 6, which gives 12.
  field(4, 3) = 6;
  int16_t x = 5, y = 4, cost = 0, unit = SearchUnit::infantry;
  ExpandReachTestStep(x, y, cost, unit, field);
  EXPECT_EQ(cost, 12);
}

TEST_F(EnemyReach, TheGroundConditionOfEachHexStaysLocal) {
  Weather_Rules = 1;
  ground_condition = 0;
  weather_map.Fill(0);
  // The weather map holds the ground condition times 8, so condition 2 is stored as 16.
  weather_map(5, 4) = 2 * 8;  // mud on the hex north of the unit
  PlaceTestUnit(SearchUnit::infantry, 5, 5);
  Reach(SearchUnit::infantry);
  EXPECT_EQ(field(5, 4), 3) << "clear ground in mud: 1 + 2";
  EXPECT_EQ(field(5, 6), 1);
  EXPECT_EQ(ground_condition, 0) << "the map's ground condition, saved with the game, is not changed";
}

TEST(EnemyReachForms, TheTablesWorkedOutOnceGiveThePlainStepCostsOnRandomWorlds) {
  // The fixed seed repeats the same worlds on every run with the same library, so the world and
  // unit numbers in a failure message can be found again. The standard leaves the distribution's
  // mapping open, so another library may draw other worlds.
  std::mt19937 rng(977);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const uint8_t kinds[] = {Terrain::clear, Terrain::forest, Terrain::river, Terrain::river_c, Terrain::city,
                           Terrain::sea, Terrain::mountain, Terrain::swamp};
  for (int world = 0; world < 60; ++world) {
    std::vector<WorldUnit> units;
    for (int i = 0, n = pick(3, 12); i < n; ++i) {
      const int nation = pick(1, 3);
      // About one unit in five flies. Nations 1 and 2 share side 1 and nation 3 is side 2, so
      // stacks and contacts between different nations of one side come up too.
      units.push_back({static_cast<int16_t>(pick(0, 4) == 0), static_cast<int16_t>(pick(1, 20)),
                       static_cast<int16_t>(nation), static_cast<int16_t>(nation == 3 ? 2 : 1), 0});
    }
    MakeSightAndReachWorld(pick(6, 18), pick(6, 16), units);
    Weather_Rules = pick(0, 1);
    computer_busy = pick(0, 1) == 0 ? 0 : -1;
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) {
        terrain_map.Cell(x, y, 0) = kinds[pick(0, 7)];
        control_map.Cell(x, y, 0) = static_cast<uint8_t>(pick(0, 3));
        weather_map(x, y) = static_cast<uint8_t>(8 * pick(0, 2));
        if (pick(0, 3) == 0)
          LinkHexes(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(pick(1, 6)),
                    static_cast<uint8_t>(pick(1, 2)));
      }
    for (int u = 1; u <= unit_count; ++u) {
      const bool air = unit_table(u, UnitField::surface_or_air) == 1;
      // Up to 2 moves used against a rate that may be 0 also gives units with nothing left to
      // move, and fuel may be 0 as well.
      SetUnitFields(u, {{UnitField::move_mode, air ? Mode::air : std::vector<int>{0, 1, 2, 3, 4, 6, 9}[static_cast<size_t>(pick(0, 6))]},
                        {UnitField::move_rate, pick(0, 9)}, {UnitField::fuel, pick(0, 12)},
                        {UnitField::moves_used, pick(0, 2)}});
      SetEquipmentWords(u, {{9, air ? 2 : pick(0, 3)}, {35, pick(0, 7)}});
      // Any hex will do, whatever its terrain or stack, so units also start on ground they could
      // not enter.
      PlaceTestUnit(u, pick(0, map_max_x), pick(0, map_max_y));
    }
    for (int16_t u = 1; u <= unit_count; ++u) {
      // Both forms run on the same unchanged world, one unit after another, so anything the quick
      // form kept from the unit before would show as a difference here.
      const ReachWindow fast = ComputeReachWindow(u), plain = ComputeReachWindowByThePlainRules(u);
      EXPECT_EQ(fast.values, plain.values) << "world " << world << " unit " << u;
      EXPECT_EQ(fast.reach, plain.reach);
    }
  }
}

}  // namespace
