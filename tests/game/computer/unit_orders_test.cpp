// The computer's orders for one unit by its class: the marks of the units it settles, its choice of an
// enemy in reach, its goals, and the pooled naval transport of a unit on a port.

#include "game/computer/unit_orders.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/computer/equipment_choice.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/orders_world.h"

namespace {

using namespace OrdersUnit;

class UnitOrders : public ::testing::Test {
 protected:
  void SetUp() override { MakeOrdersWorld(); }
  void TearDown() override { EndOrdersWorld(); }
  static void Order(int16_t u) {
    cur_unit = u;
    AiUnitOrders();
  }
  static int X(int u) { return unit_table(u, UnitField::mapx); }
  static int Y(int u) { return unit_table(u, UnitField::mapy); }
  static int Moved(int u) { return unit_table(u, UnitField::moved); }
};

// One unit's orders in a table: the set-up, the unit ordered, and its mark and hex afterwards.
struct MarkCase {
  std::string why;
  std::function<void()> setup;
  int16_t unit;
  int moved;
  int x, y;
};

TEST_F(UnitOrders, ClassRulesAndMarks) {
  const std::vector<MarkCase> cases = {
      {"an air carrier gets no orders", [] { PlaceTestUnit(carrier, 5, 5); }, carrier, 0, 5, 5},
      {"a depot gets no orders", [] { PlaceTestUnit(depot, 5, 5); }, depot, 0, 5, 5},
      {"a leader gets no orders", [] { PlaceTestUnit(leader, 5, 5); }, leader, 0, 5, 5},
      {"infantry on any controlled hex is done",
       [] {
         PlaceTestUnit(infantry, 5, 5);
         control_map.Cell(5, 5, 0) = 2;
       },
       infantry, 1, 5, 5},
      {"infantry beside own guns is held",
       [] {
         PlaceTestUnit(infantry, 5, 5);
         PlaceTestUnit(artillery, 6, 5);
       },
       infantry, 3, 5, 5},
      {"infantry standing on its own empty objective is reserved",
       [] {
         SetOrdersObjectives({{5, 5, 1, 2}});
         control_map.Cell(5, 5, 0) = 0;
         PlaceTestUnit(infantry, 5, 5);
       },
       infantry, 7, 5, 5},
      {"a fighter below full strength gets no orders",
       [] {
         PlaceTestUnit(fighter, kOrdersAirfieldX, kOrdersAirfieldY, {{UnitField::strength, 9}});
         PlaceTestUnit(enemy_fighter, 12, 9);
       },
       fighter, 0, kOrdersAirfieldX, kOrdersAirfieldY},
      {"a fighter with an enemy aircraft in striking reach stays on its base",
       [] {
         PlaceTestUnit(fighter, kOrdersAirfieldX, kOrdersAirfieldY);
         PlaceTestUnit(enemy_fighter, 5, 4);
       },
       fighter, 0, kOrdersAirfieldX, kOrdersAirfieldY},
      {"artillery a hex from an objective across a river holds on its dry hex",
       [] {
         SetOrdersObjectives({{8, 5, 3, 2}});
         for (int y = 0; y <= map_max_y; ++y) terrain_map.Cell(9, y, 0) = Terrain::river_c;
         PlaceTestUnit(artillery, 7, 5);
         scenario_type = 0;
       },
       artillery, 3, 7, 5},
  };
  for (const MarkCase& c : cases) {
    MakeOrdersWorld();
    c.setup();
    Order(c.unit);
    EXPECT_EQ(Moved(c.unit), c.moved) << c.why;
    EXPECT_EQ(X(c.unit), c.x) << c.why;
    EXPECT_EQ(Y(c.unit), c.y) << c.why;
  }
}

// Step 4 test-fires the enemies in reach: the last candidate in index order is the target, one chosen
// three times this turn is passed over, and a unit with nothing to fire with chooses none.
TEST_F(UnitOrders, AnEnemyInReachIsTheLastCandidateNotYetChosenThrice) {
  struct Case {
    std::string why;
    std::function<void()> setup;
    int targeted_tank, targeted_infantry;
  } cases[] = {
      {"the later unit in index order", nullptr, 0, 1},
      {"one chosen three times is passed over",
       [] { unit_table(enemy_infantry, UnitField::times_targeted) = 3; }, 1, 3},
      {"an enemy that arrived this turn is not a candidate", [] { unit_table(enemy_infantry, UnitField::EnterTurn) = 3; },
       1, 0},
      {"a hex the side does not see hides its unit", [] { recon_map(1, 9, 7) = 0; }, 1, 0},
      {"nothing to fire with, no target",
       [] {
         for (int w : {2, 3, 60, 61, 62, 63, 64}) unit_equipment(w, anti_tank) = 0;
       },
       0, 0},
  };
  for (const Case& c : cases) {
    MakeOrdersWorld();
    PlaceTestUnit(anti_tank, 4, 6);
    PlaceTestUnit(enemy_tank, 10, 3);
    PlaceTestUnit(enemy_infantry, 9, 7);
    if (c.setup) c.setup();
    Order(anti_tank);
    EXPECT_EQ(unit_table(enemy_tank, UnitField::times_targeted), c.targeted_tank) << c.why;
    EXPECT_EQ(unit_table(enemy_infantry, UnitField::times_targeted), c.targeted_infantry) << c.why;
  }
}

// In a battle no unit fires or test-fires through step 4, and the enemy objective of kind 18 wins over a
// nearer enemy unit for infantry.
TEST_F(UnitOrders, InABattleTheObjectiveWinsOverANearerEnemy) {
  scenario_type = 0;
  SetOrdersObjectives({{14, 5, 3, 2}});
  PlaceTestUnit(infantry, 4, 5);
  PlaceTestUnit(enemy_infantry, 6, 5);
  Order(infantry);
  EXPECT_EQ(unit_table(enemy_infantry, UnitField::times_targeted), 0);
  EXPECT_EQ(unit_table(infantry, UnitField::fired), 9);  // it moved, it did not fire
  EXPECT_GT(X(infantry), 4);
}

// A ground unit whose goal lies more than 25 hexes away turns to a nearer own objective of kind 4.
TEST_F(UnitOrders, AFarGoalGivesWayToANearOwnObjective) {
  MakeSightAndReachWorld(40, 12, {{0, 5, 1, 1, 3}, {0, 5, 2, 1, 0}});
  SeeWholeMap();
  unit_table(1, UnitField::move_mode) = Mode::wheeled;
  unit_table(1, UnitField::move_rate) = 3;
  unit_table(1, UnitField::fuel) = 20;
  SetEquipmentWords(1, {{2, 1}, {3, 4}, {9, 0}});
  SetOrdersObjectives({{38, 5, 3, 2}, {7, 9, 1, 1}});
  control_map.Cell(7, 9, 1) = 1;
  scenario_type = 1;
  cur_unit = 1;
  PlaceTestUnit(1, 4, 5);
  AiUnitOrders();
  EXPECT_EQ(unit_table(1, UnitField::moved), 1);
  EXPECT_GT(unit_table(1, UnitField::mapy), 5);  // toward (7, 9), not east along row 5
}

// Objective orders of ships and empty ground transports: a warship takes the enemy port of its sea as its
// order and sails for it; an empty ground transport drives to the unit it is assigned to.
TEST_F(UnitOrders, ShipsTakeAPortAsTheirOrderAndTransportsFetchTheirUnit) {
  for (int y = 0; y <= map_max_y; ++y)
    for (int x = 0; x <= 4; ++x) {
      terrain_map.Cell(x, y, 0) = Terrain::sea;
      land_mass(x, y) = 2;
    }
  terrain_map.Cell(5, 8, 0) = Terrain::port;
  SetOrdersObjectives({{5, 8, 3, 1}});
  SetUnitFields(naval_transport, {{UnitField::clss, 12}});
  PlaceTestUnit(naval_transport, 1, 1);
  Order(naval_transport);
  EXPECT_EQ(unit_table(naval_transport, UnitField::order), 1);
  EXPECT_EQ(unit_table(naval_transport, UnitField::order_target), 1);
  EXPECT_LT(HexDistance(X(naval_transport), Y(naval_transport), 5, 8), HexDistance(1, 1, 5, 8));

  MakeOrdersWorld();
  SetUnitFields(anti_tank, {{UnitField::clss, 15}, {UnitField::cmdr, infantry}});
  PlaceTestUnit(anti_tank, 6, 3);
  PlaceTestUnit(infantry, 8, 4, {{UnitField::moved, 1}});
  scenario_type = 0;
  Order(anti_tank);
  EXPECT_EQ(X(anti_tank) * 100 + Y(anti_tank), 804);
}

// A unit on a port with a landing target: the side's pooled transport is bought only by a nation that
// can pay for it, and embarking, which has no code, is told when a transport is free.
TEST_F(UnitOrders, APooledTransportIsCalledForOnlyByANationThatCanPay) {
  struct Case {
    std::string why;
    int points, owned, used;
    bool told;
  } cases[] = {
      {"every transport in use, no points: nothing bought or charged", 10, 1, 1, false},
      {"a free transport: embarking is told", 10, 2, 1, true},
  };
  for (const Case& c : cases) {
    MakeOrdersWorld();
    ResetTestHooks();
    SetOrdersObjectives({{14, 5, 3, 2}});
    terrain_map.Cell(4, 5, 0) = Terrain::port;
    terrain_map.Cell(14, 5, 0) = Terrain::port;
    control_map.Cell(4, 5, 0) = 1;
    CreateTransportRecords();
    SideRecord.naval_transport_record(1, 17) = 30;
    SideRecord.naval_transport_record(1, 22) = 50;
    SideRecord.naval_transport_owned(1) = static_cast<int16_t>(c.owned);
    SideRecord.naval_transport_used(1) = static_cast<int16_t>(c.used);
    NationRecord.production_points(1) = c.points;
    NationRecord.strategic_commander(1) = 1;
    unit_equipment(30, anti_tank) = 2;
    PlaceTestUnit(anti_tank, 4, 5);
    Order(anti_tank);
    EXPECT_EQ(NationRecord.production_points(1), c.points) << c.why;
    EXPECT_EQ(SideRecord.naval_transport_owned(1), c.owned) << c.why;
    bool told = false;
    for (const ShownBox& box : ShownBoxes()) told = told || box.prompt == "code not written";
    EXPECT_EQ(told, c.told) << c.why;
  }
  ResetTestHooks();
}

}  // namespace
