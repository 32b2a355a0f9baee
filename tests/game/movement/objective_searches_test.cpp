/*
 * Drives the two objective searches from tables of cases. Each case rebuilds the same small world,
 * applies its own set-up, runs one search from a given hex and compares the objective number
 * found; cases that name a distance also check what the own search leaves in dialog_answer. The
 * searches read global tables and cur_unit, so the world has to stand before a set-up changes it.
 * The last test calls the own search directly, twice on one world, to check that the globals it
 * borrows come back unchanged.
 */
#include "game/movement/objective_searches.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/search_world.h"

namespace {

// One search of a table: the set-up, the hex searched from, the kind, and the objective found (with the
// distance the own search leaves in dialog_answer, -1 when not looked at).
struct ObjectiveCase {
  std::string why;
  std::function<void()> setup;
  int16_t x, y, kind;
  int16_t objective;
  int distance = -1;
};

// The search world: our city (objective 1) and port (2), the enemy's airfield (3) and city (4); the
// infantry is ours and current at (5, 5).
class ObjectiveSearches : public ::testing::Test {
 protected:
  static void Reset() {
    MakeSearchWorld();
    PlaceTestUnit(SearchUnit::infantry, 5, 5);
    cur_unit = SearchUnit::infantry;
  }
  void SetUp() override { Reset(); }
  static void Run(const ObjectiveCase& c, bool own) {
    // Set-ups move objectives, change terrain and edit units, so each case starts from a rebuilt
    // world and never sees the changes of the case before it.
    Reset();
    if (c.setup) c.setup();
    // No case expects -5 in either place, so a search that leaves its answer unwritten fails
    // instead of passing on an old value.
    int16_t objective = -5;
    dialog_answer = -5;
    if (own)
      FindNearestOwnObjective(c.x, c.y, c.kind, objective);
    else
      FindNearestEnemyObjective(c.x, c.y, c.kind, objective);
    EXPECT_EQ(objective, c.objective) << c.why;
    if (c.distance != -1) {
      EXPECT_EQ(dialog_answer, c.distance) << c.why;
    }
  }
};

// The number that opens each name is the kind searched for, and an expected objective of 0 means
// nothing was found.
TEST_F(ObjectiveSearches, EnemyKinds) {
  using namespace SearchUnit;
  const std::vector<ObjectiveCase> cases = {
      {"1: any objective, the airfield nearer", nullptr, 9, 4, 1, 3},
      {"2: the airfield held by our unit is passed", [] { PlaceTestUnit(engineer, 9, 2); }, 9, 4, 2, 4},
      {"2: the enemy's own unit does not hold it for us", [] { PlaceTestUnit(tank, 9, 2); }, 9, 4, 2, 3},
      {"7: same land, kind above 1", nullptr, 9, 4, 7, 3},
      {"7: another land mass", [] { land_mass(9, 2) = land_mass(10, 7) = 2; }, 9, 4, 7, 0},
      {"9: no hostile port", nullptr, 9, 4, 9, 0},
      {"10: enemy artillery in the region covers both", [] { PlaceTestUnit(artillery, 9, 3); }, 9, 4, 10, 0},
      {"12: airfields", nullptr, 5, 8, 12, 3},
      {"13: the bound is the air transport's fuel",
       [] {
         // From (9, 4) to the airfield at (9, 2) is 2 hexes. Fuel 2 finds nothing and fuel 3 finds
         // it, so the distance has to stay below the bound, not merely equal it.
         CreateTransportRecords();
         SideRecord.air_transport_record(1, 18) = 2;
       }, 9, 4, 13, 0},
      {"13: fuel enough", [] {
         CreateTransportRecords();
         SideRecord.air_transport_record(1, 18) = 3;
       }, 9, 4, 13, 3},
      {"15: the bound is the current unit's move rate",
       [] {
         // The same strict bound with the move rate: 2 hexes are too far for a rate of 2 and near
         // enough for 3.
         terrain_map.Cell(9, 2, 0) = Terrain::port;
         unit_table(infantry, UnitField::move_rate) = 2;
       },
       9, 4, 15, 0},
      {"15: one more point", [] {
         terrain_map.Cell(9, 2, 0) = Terrain::port;
         unit_table(infantry, UnitField::move_rate) = 3;
       }, 9, 4, 15, 3},
      {"18: kind above 1, not headed by our side", [] { PlaceTestUnit(engineer, 9, 2); }, 9, 4, 18, 4},
      {"20: ordered to by our artillery",
       [] { SetUnitFields(engineer, {{UnitField::clss, 4}, {UnitField::order_target, 3}, {UnitField::status, 0}}); },
       9, 4, 20, 4},
      {"equal distances go to the earlier entry",
       [] {
         // Moved to (9, 6), the city is 2 hexes south of (9, 4), just as the airfield is 2 hexes
         // north, so only the order of the list decides.
         objectives(4, ObjectiveField::x) = 9;
         objectives(4, ObjectiveField::y) = 6;
         control_map.Cell(9, 6, 1) = 2;
       },
       9, 4, 1, 3},
      {"3 to 6 find nothing", nullptr, 9, 4, 4, 0},
  };
  for (const ObjectiveCase& c : cases) Run(c, false);
}

// These cases check the distance too. Where nothing is found it is 20 here, the map's size, except
// for kind 8, which leaves 0.
TEST_F(ObjectiveSearches, OwnKinds) {
  using namespace SearchUnit;
  const std::vector<ObjectiveCase> cases = {
      {"0: our city", nullptr, 5, 5, 0, 1, 2},
      {"0: equal distances go to the earlier entry", nullptr, 2, 3, 0, 1, 2},
      {"17: equal distances go to the later entry", [] { control_map.Cell(2, 5, 1) = 2; }, 2, 3, 17, 2, 2},
      {"17: the bound is the map's width", nullptr, 5, 5, 17, 1, 2},
      {"5: a port on the same sea", nullptr, 5, 5, 5, 2, 3},
      {"2: option 0, held more than two turns", nullptr, 5, 5, 2, 1, 2},
      {"2: option 1 wants a home objective",
       [] {
         // With its home nation set to 2 our city no longer qualifies, so the port 3 hexes away
         // wins over the city 2 hexes away.
         New_Unit_Placement = 1;
         objectives(1, ObjectiveField::home_nation) = 2;
       },
       5, 5, 2, 2, 3},
      {"2: another option finds nothing", [] { New_Unit_Placement = 2; }, 5, 5, 2, 0, 20},
      {"1: the city with an ally beside it is passed", [] { PlaceTestUnit(engineer, 4, 2); }, 5, 5, 1, 2, 3},
      {"13: a port of the side held long enough", nullptr, 5, 5, 13, 2, 3},
      {"19: kind above 1, city or port", nullptr, 5, 5, 19, 1, 2},
      {"20: no objective qualifies, so the nearest entry", nullptr, 2, 4, 20, 2, 1},
      {"20: an objective on the hex itself is taken at once",
       [] {
         control_map.Cell(2, 5, 1) = 2;
         LinkHexes(2, 5, HexDirection::north_east);
         control_map.Cell(3, 5, 0) = 1;
       },
       2, 5, 20, 2, 0},
      {"15: the same land 3 away before another land 1 away (1 + 10)",
       [] {
         // Objective 1 moves next to the searcher but onto land mass 2, so it counts as 1 + 10 =
         // 11 and loses to objective 2 at a plain 3.
         terrain_map.Cell(2, 5, 0) = Terrain::airfield;
         objectives(1, ObjectiveField::x) = 5;
         objectives(1, ObjectiveField::y) = 4;
         terrain_map.Cell(5, 4, 0) = Terrain::airfield;
         land_mass(5, 4) = 2;
       },
       5, 5, 15, 2, 3},
      {"8 with no airfields: nothing, and a bound of 0", nullptr, 5, 5, 8, 0, 0},
      {"an empty list: the map's size", [] { own_objective_count = 0; }, 5, 5, 0, 0, 20},
      {"23 finds nothing", nullptr, 5, 5, 23, 0, 20},
  };
  for (const ObjectiveCase& c : cases) Run(c, true);
}

TEST_F(ObjectiveSearches, PlacingNewUnitsGivesTheWorkRecordBack) {
  // The enemy artillery waits off the map, far from both objectives: guns count wherever they stand.
  SetUnitFields(SearchUnit::artillery, {{UnitField::mapx, 11}, {UnitField::mapy, 9}});
  // Row 0 is the work record. The 7 is a marker that must survive both searches below.
  unit_table(0, UnitField::move_mode) = 7;
  int16_t objective = 0;
  FindNearestOwnObjective(5, 5, 18, objective);
  EXPECT_EQ(objective, 1) << "our city, the nearer, with a free hex beside it";
  EXPECT_EQ(dialog_answer, 2);
  // Enemy artillery whose range covers the city leaves the port.
  PlaceTestUnit(SearchUnit::artillery, 8, 3);
  // The world is not rebuilt between the two searches, so the artillery's new place is the only
  // change that can turn the answer from the city to the port.
  FindNearestOwnObjective(5, 5, 18, objective);
  EXPECT_EQ(objective, 2);
  EXPECT_EQ(unit_table(0, UnitField::move_mode), 7) << "the purchase's work record keeps its move mode";
  EXPECT_EQ(cur_unit, SearchUnit::infantry);
}

}  // namespace
