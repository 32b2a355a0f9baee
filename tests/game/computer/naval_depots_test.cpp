// The computer's naval depots on a small sea with a supply field: trimming and refuelling, depots sent
// to ships and ports out of supply, the purchase branch, depots split off at the rim, and depots outside
// the field brought back to its edge.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/computer/ai_phase.h"
#include "game/computer/naval_depots.h"
#include "game/data/game_state.h"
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
  terrain_map(30, 15, 0) = MoveTerrain::port;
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
    terrain_map(30, 10, 0) = MoveTerrain::port;
    AddObjective(30, 10, 1);
    terrain_map(c.source.x, c.source.y, 0) = MoveTerrain::port;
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
