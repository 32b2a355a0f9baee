// The computer's naval depots on a small sea with a supply field: trimming and refuelling, depots sent
// to ships and ports out of supply, the purchase branch, depots split off at the rim, and depots outside
// the field brought back to its edge.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "game/computer/ai_phase.h"
#include "game/computer/naval_depots.h"
#include "game/data/game_state.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/map_facts.h"
#include "platform/runtime/random.h"
#include "tests/support/naval_world.h"

namespace {

using namespace NavalWorld;

constexpr int kDepotUnit = 1, kShip = 2, kOther = 3;

struct Hex {
  int x, y;
  bool operator==(const Hex&) const = default;
};
Hex Where(int u) { return {unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)}; }
void PrintTo(const Hex& h, std::ostream* os) { *os << "(" << h.x << ", " << h.y << ")"; }

class NavalDepots : public testing::Test {
 protected:
  // 40 x 20, columns 0..29 sea, land beyond. Unit 1 our naval depot, unit 2 our ship, unit 3 spare.
  // The supply field: 1 at (2, 2) growing one a hex, so that 24 lies 23 hexes away.
  void SetUp() override {
    MakeNavalWorld(40, 20, 30, {{0, 3, 1, 1, kDepot}, {0, 6, 1, 1, 1}, {0, 2, 1, 1, kDepot}});
    depot_fuel_max = 24;
    supply_map.Redim(map_max_x, map_max_y);
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) {
        int16_t d = 0;
        DistanceInHexes(2, 2, static_cast<int16_t>(x), static_cast<int16_t>(y), d);
        supply_map(x, y) = static_cast<int16_t>(d + 1 <= 24 ? d + 1 : 0);
      }
    PutShip(kDepotUnit, 4, 4, kDepot, 8);
    SetUnitFields(kDepotUnit, {{UnitField::supply, 1}});
    PutShip(kShip, 20, 4, 1, 6);
    obj_status.Redim(0);
    NationRecord.production_points(1) = 100;
  }
  void TearDown() override {
    supply_map.Erase();
    obj_status.Erase();
    ClearNavalWorld();
  }
};

TEST_F(NavalDepots, TrimAndRefuel) {
  SetUnitFields(kDepotUnit, {{UnitField::full_strength, 9}, {UnitField::fuel, 2}, {UnitField::max_fuel, 40}});
  AiHandleNavalDepots();
  EXPECT_EQ(unit_table(kDepotUnit, UnitField::full_strength), 3);
  EXPECT_EQ(unit_table(kDepotUnit, UnitField::fuel), 40);
}

// A ship out of supply draws the nearest depot inside the field; one that reaches a hex valued above 20
// spreads supply from there.
TEST_F(NavalDepots, ShipsOutOfSupplyDrawDepots) {
  unit_table(kShip, UnitField::supply) = -1;
  AiHandleNavalDepots();
  EXPECT_NE(Where(kDepotUnit), (Hex{4, 4}));
  EXPECT_EQ(unit_table(kDepotUnit, UnitField::moved), 1);

  // In the same 20-by-20 block, only the first such ship draws depots.
  TearDown();
  SetUp();
  UnlinkUnitFromHex(kShip);
  PlaceUnitInHex(12, 4, kShip);
  unit_table(kShip, UnitField::supply) = 0;
  PutShip(kOther, 18, 8, 1, 6);
  SetUnitFields(kOther, {{UnitField::supply, -1}});
  unit_equipment(9, kOther) = kNaval;
  AiHandleNavalDepots();
  EXPECT_NE(Where(kDepotUnit), (Hex{4, 4})) << "the first ship out of supply of the block";
}

// A computer nation with 2 points and an own port outside the field has 6 after the call; with no depot
// and no source port nothing is bought; the caller finds its own nation.
TEST_F(NavalDepots, PortsOutsideTheField) {
  terrain_map.Cell(30, 15, 0) = MoveTerrain::port;
  AddObjective(30, 15, 1);
  NationRecord.production_points(1) = 2;
  unit_table(kDepotUnit, UnitField::moved) = 1;
  const int units = unit_count;
  AiHandleNavalDepots();
  EXPECT_EQ(NationRecord.production_points(1), 6);
  EXPECT_EQ(unit_count, units);
  EXPECT_EQ(current_nation, 1);
}

// A naval depot outside the field sails along a straight line to a sea hex at the field's edge; one
// whose edge lies off its six lines stays.
TEST_F(NavalDepots, DepotsOutsideTheFieldReturnToItsEdge) {
  UnlinkUnitFromHex(kDepotUnit);
  PlaceUnitInHex(2, 19, kDepotUnit);
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) supply_map(x, y) = 0;
  supply_map(2, 14) = 24;  // five hexes due north
  AiHandleNavalDepots();
  EXPECT_EQ(Where(kDepotUnit), (Hex{2, 14}));
  EXPECT_EQ(ai_phase, 0);

  TearDown();
  SetUp();
  UnlinkUnitFromHex(kDepotUnit);
  PlaceUnitInHex(2, 19, kDepotUnit);
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) supply_map(x, y) = 0;
  supply_map(5, 14) = 24;  // off its lines
  AiHandleNavalDepots();
  EXPECT_EQ(Where(kDepotUnit), (Hex{2, 19}));
}

// A rim hex on own land with no ground depot near draws a depot split off at the nearest supply
// objective: always a depot of the generic depot equipment for the objective's owner, whatever unit
// was current; the caller finds its own nation afterwards.
TEST_F(NavalDepots, RimDepotsAreTheObjectiveOwnersGenericDepots) {
  generic_depot = 39;
  supply_map(35, 10) = 24;
  supply_map(35, 14) = 5;
  const int o = AddObjective(35, 14, 3);
  obj_status.Redim(objective_count);
  obj_status(o) = 1;
  LayRoad(35, 14, {2});
  cur_unit = kShip;
  const int units = unit_count;
  AiHandleNavalDepots();
  ASSERT_EQ(unit_count, units + 1);
  const int depot = unit_count;
  EXPECT_EQ(Where(depot), (Hex{35, 14}));
  EXPECT_EQ(unit_table(depot, UnitField::clss), kDepot);
  EXPECT_EQ(unit_table(depot, UnitField::nation), 3);
  EXPECT_EQ(unit_table(depot, UnitField::uRec), 39);
  EXPECT_EQ(unit_table(depot, UnitField::strength), 1);
  EXPECT_EQ(current_nation, 1);

  // A ground depot as near as the objective goes to the rim instead, and nothing is split off.
  TearDown();
  SetUp();
  generic_depot = 39;
  supply_map(35, 10) = 24;
  supply_map(35, 14) = 5;
  obj_status.Redim(AddObjective(35, 14, 3));
  obj_status(objective_count) = 1;
  LayRoad(35, 14, {2});
  PutComputerUnit(kOther, 35, 6, MoveMode::wheeled, 3);
  SetUnitFields(kOther, {{UnitField::clss, kDepot}});
  supply_map(35, 6) = 3;
  const int before = unit_count;
  AiHandleNavalDepots();
  EXPECT_EQ(unit_count, before);
  EXPECT_GT(Where(kOther).y, 6);
}

// An own port outside the field draws the naval depot that is strictly nearer than the nearest
// supplied source port; at an equal distance the purchase is chosen instead (it buys nothing here), and
// a source port within half the fuel of an enemy aircraft does not count unless own air defence stands
// beside it.
TEST_F(NavalDepots, PortsChooseBetweenADepotAndAPurchase) {
  struct Case {
    std::string name;
    Hex source;
    std::function<void()> build;
    bool depot_sent;
  };
  const std::vector<Case> cases = {
      {"source as near as the depot", {30, 14}, [] {}, false},
      {"source farther than the depot", {30, 16}, [] {}, true},
      {"a nearer source under an enemy aircraft's reach", {30, 13},
       [] {
         PutComputerUnit(kOther, 30, 6, MoveMode::air, 10, kAir, 20);
         SetUnitFields(kOther, {{UnitField::nation, 2}, {UnitField::side, 2}, {UnitField::clss, 8}});
       },
       true},
      {"the same with own air defence beside it", {30, 13},
       [] {
         PutComputerUnit(kOther, 30, 6, MoveMode::air, 10, kAir, 20);
         SetUnitFields(kOther, {{UnitField::nation, 2}, {UnitField::side, 2}, {UnitField::clss, 8}});
         unit_table(kShip, UnitField::status) = -2;
         UnlinkUnitFromHex(kShip);
         PutComputerUnit(kShip, 31, 13, MoveMode::wheeled, 1);
         SetUnitFields(kShip, {{UnitField::clss, 6}});
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    for (int y = 0; y <= map_max_y; ++y) supply_map(26, y) = 5;
    UnlinkUnitFromHex(kDepotUnit);
    PlaceUnitInHex(26, 10, kDepotUnit);
    terrain_map.Cell(30, 10, 0) = MoveTerrain::port;
    AddObjective(30, 10, 1);
    terrain_map.Cell(c.source.x, c.source.y, 0) = MoveTerrain::port;
    supply_map(c.source.x, c.source.y) = 1;
    AddObjective(c.source.x, c.source.y, 1);
    obj_status.Redim(objective_count);
    obj_status(1) = obj_status(2) = 1;
    c.build();
    AiHandleNavalDepots();
    EXPECT_EQ(Where(kDepotUnit) != (Hex{26, 10}), c.depot_sent) << Where(kDepotUnit).x << "," << Where(kDepotUnit).y;
    EXPECT_EQ(unit_table(kDepotUnit, UnitField::moved) == 1, c.depot_sent);
  }
}

}  // namespace

namespace {

// Ship 2 out of supply in the block of columns 20..39 and rows 0..19 after ship 3 of the same block: a
// carrier draws depots all the same, any other ship does not. Ship 3 lies on a pond in the land that no
// depot can share, so that it sets the block's flag and draws nothing itself.
TEST_F(NavalDepots, OnlyTheFirstShipOfABlockDrawsDepotsUnlessACarrier) {
  struct Case {
    std::string name;
    int clss;
    bool depot_sent;
  };
  const std::vector<Case> cases = {{"a second ship of the block", 1, false}, {"a carrier", kCarrier, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    terrain_map.Cell(32, 4, 0) = MoveTerrain::sea;
    land_mass(32, 4) = 7;
    UnlinkUnitFromHex(kShip);
    PlaceUnitInHex(32, 4, kShip);
    unit_table(kShip, UnitField::supply) = -1;
    PutShip(kOther, 25, 6, c.clss, 6);
    unit_table(kOther, UnitField::supply) = -1;
    // The ship on the pond comes first in unit order.
    ASSERT_LT(kShip, kOther);
    AiHandleNavalDepots();
    EXPECT_EQ(Where(kDepotUnit) != (Hex{4, 4}), c.depot_sent) << Where(kDepotUnit).x << "," << Where(kDepotUnit).y;
  }
}

// The nearest depot of a ship out of supply finds no route (its pond is numbered with the sea but cut
// off by land): all three attempts go to it, it stays, and the farther depot is never tried.
TEST_F(NavalDepots, AFailedRouteIsTriedAgainWithTheSameDepot) {
  terrain_map.Cell(34, 10, 0) = MoveTerrain::sea;
  land_mass(34, 10) = kSeaMass;
  supply_map(34, 10) = 5;
  UnlinkUnitFromHex(kDepotUnit);
  PlaceUnitInHex(34, 10, kDepotUnit);
  UnlinkUnitFromHex(kShip);
  PlaceUnitInHex(25, 4, kShip);
  unit_table(kShip, UnitField::supply) = -1;
  PutShip(kOther, 10, 4, kDepot, 8);
  unit_table(kOther, UnitField::supply) = 1;
  AiHandleNavalDepots();
  EXPECT_EQ(Where(kDepotUnit), (Hex{34, 10}));
  EXPECT_EQ(unit_table(kDepotUnit, UnitField::moved), 0);
  EXPECT_EQ(Where(kOther), (Hex{10, 4})) << "the farther depot is not tried";

  // Without the cut-off depot the other one sails.
  TearDown();
  SetUp();
  unit_table(kDepotUnit, UnitField::status) = -2;
  UnlinkUnitFromHex(kDepotUnit);
  UnlinkUnitFromHex(kShip);
  PlaceUnitInHex(25, 4, kShip);
  unit_table(kShip, UnitField::supply) = -1;
  PutShip(kOther, 10, 4, kDepot, 8);
  unit_table(kOther, UnitField::supply) = 1;
  AiHandleNavalDepots();
  EXPECT_NE(Where(kOther), (Hex{10, 4}));
}

// The step that extends the field's rim on land gathers its depots and source objectives once; on random
// small worlds it moves, splits and charges exactly as the scan of the whole tables at every rim hex.
void MakeRandomRimWorld(std::mt19937& random) {
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  std::vector<WorldUnit> units;
  for (int u = 0; u < 10; ++u) {
    const int16_t nation = static_cast<int16_t>(1 + pick(3));
    units.push_back({0, static_cast<int16_t>(1 + pick(3)), nation, static_cast<int16_t>(nation == 2 ? 2 : 1),
                     static_cast<int16_t>(pick(4) == 0 ? 0 : kDepot)});
  }
  MakeNavalWorld(24, 16, 4, units);
  depot_fuel_max = 24;
  generic_depot = 39;
  supply_map.Redim(map_max_x, map_max_y);
  const int16_t values[] = {0, 0, 3, 10, 23, 24, 24, 24};
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) {
      supply_map(x, y) = values[pick(8)];
      if (x >= 4) control_map.Cell(x, y, 0) = static_cast<uint8_t>(pick(4));
      if (x >= 4 && pick(9) == 0) land_mass(x, y) = 3;
    }
  for (int u = 1; u <= unit_count; ++u) {
    PutComputerUnit(u, 4 + pick(20), pick(16), MoveMode::wheeled, pick(4), pick(3) == 0 ? 1 : 0);
    SetUnitFields(u, {{UnitField::moved, pick(4) == 0 ? 1 : 0}, {UnitField::status, pick(8) == 0 ? -1 : 0}});
  }
  for (int o = 0; o < 6; ++o) {
    const int x = 4 + pick(20), y = pick(16);
    AddObjective(x, y, 1 + pick(3));
    const int16_t direction = static_cast<int16_t>(1 + pick(6));
    int16_t nx = static_cast<int16_t>(x), ny = static_cast<int16_t>(y);
    StepToNeighbourHex(nx, ny, direction);
    if (pick(2) == 0 && OnMap(nx, ny)) LayRoad(x, y, {direction});
  }
  obj_status.Redim(objective_count);
  for (int o = 1; o <= objective_count; ++o) obj_status(o) = static_cast<uint8_t>(pick(3) == 0 ? 0 : 1);
  NationRecord.production_points(1) = NationRecord.production_points(3) = 500;
}

TEST_F(NavalDepots, TheGatheredRimSearchesDecideAsTheWholeScans) {
  struct Outcome {
    std::vector<int16_t> units;
    int count = 0;
    std::vector<int32_t> points;
  };
  auto play = [](unsigned seed, bool fast) {
    std::mt19937 random(seed);
    MakeRandomRimWorld(random);
    SetFastRimSearches(fast);
    SeedRandom(seed);
    AiHandleNavalDepots();
    SetFastRimSearches(true);
    Outcome o;
    o.count = unit_count;
    for (int u = 1; u <= unit_count; ++u)
      for (int f = 0; f <= unit_table.Upper(2); ++f) o.units.push_back(unit_table(u, f));
    for (int n = 1; n <= nation_count; ++n) o.points.push_back(NationRecord.production_points(n));
    return o;
  };
  int splits = 0, moves = 0;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    TearDown();
    const Outcome plain = play(seed, false);
    TearDown();
    std::mt19937 random(seed);
    MakeRandomRimWorld(random);
    const int before = unit_count;
    std::vector<Hex> start;
    for (int u = 1; u <= unit_count; ++u) start.push_back(Where(u));
    TearDown();
    const Outcome fast = play(seed, true);
    EXPECT_EQ(fast.count, plain.count);
    EXPECT_EQ(fast.units, plain.units);
    EXPECT_EQ(fast.points, plain.points);
    splits += fast.count - before;
    for (int u = 1; u <= before; ++u) moves += Where(u) != start[static_cast<size_t>(u - 1)] ? 1 : 0;
  }
  // The worlds try both ways out of a rim hex.
  EXPECT_GT(splits, 5);
  EXPECT_GT(moves, 5);
}

}  // namespace
