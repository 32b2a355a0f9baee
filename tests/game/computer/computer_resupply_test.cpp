// The computer's logistics for one unit (its needs by branch, supplies, replacements, withdrawal and
// holding) and the computer's disbanding with its refund, on the small turn world.

#include <gtest/gtest.h>

#include "game/computer/ai_phase.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/unit_orders.h"
#include "game/data/options_file.h"
#include "tests/support/computer_move_world.h"
#include "tests/support/turn_world.h"

namespace {

class ComputerResupply : public TurnWorld {
 protected:
  void SetUp() override {
    TurnWorld::SetUp();
    ResetComputerNationValues();
    // Alvora's unit 1 at (2, 2) and Belmark's unit 2 far off at (7, 5).
    Make({{{0, 10, 1, 1, 0}, 2, 2}, {{0, 5, 3, 2, 0}, 7, 5}}, true, false);
    scenario_type = 1;
    turn = 2;
    current_side = 1;
    current_nation = 1;
    computer_busy = -1;
    NationRecord.production_points(1) = 500;
    for (int i = 0; i <= NationRecord.fuel_stock.Upper(); ++i) NationRecord.fuel_stock(i) = NationRecord.ammo_stock(i) = 5000;
    unit_equipment(22, 1) = 10;
    Set(UnitField::full_strength, 10);
    Set(UnitField::move_mode, 1);
    Set(UnitField::move_rate, 4);
    Set(UnitField::max_fuel, 20);
    Set(UnitField::fuel, 20);
    Set(UnitField::max_ammo, 10);
    Set(UnitField::ammo, 10);
    Set(UnitField::supply, 1);
    cur_unit = 1;
  }
  void TearDown() override {
    ResetComputerNationValues();
    ai_phase = 0;
    Disband_Option = 0;
    TurnWorld::TearDown();
  }
  static void Set(int field, int value) { unit_table(1, field) = static_cast<int16_t>(value); }
  static int Get(int field) { return unit_table(1, field); }
};

// The ground branch: short of fuel it is supplied where it stands; damaged with replacements to be had
// it is refitted and the nation pays; a cut-off unit at full strength is left alone; a cut-off damaged
// unit that cannot move is held. ai_phase is 0 meanwhile and given back afterwards.
TEST_F(ComputerResupply, TheGroundBranchActsOnTheUnitsNeed) {
  ai_phase = 99;
  Set(UnitField::fuel, 2);
  AiResupplyUnit();
  EXPECT_EQ(Get(UnitField::fuel), 20) << "need 1: supplies";
  EXPECT_EQ(ai_phase, 99);

  Set(UnitField::fired, 0);
  Set(UnitField::moved, 0);
  Set(UnitField::strength, 7);
  AiResupplyUnit();
  EXPECT_EQ(Get(UnitField::strength), 8) << "need 2: replacements, a factor a call";
  EXPECT_LT(NationRecord.production_points(1), 500);
  EXPECT_EQ(Get(UnitField::fired), 2);

  Set(UnitField::fired, 0);
  Set(UnitField::moved, 0);
  Set(UnitField::supply, -1);
  Set(UnitField::strength, 10);
  AiResupplyUnit();
  EXPECT_EQ(Get(UnitField::moved), 0) << "cut off but whole: nothing";

  Set(UnitField::strength, 6);
  Set(UnitField::move_rate, 0);
  AiResupplyUnit();
  EXPECT_EQ(Get(UnitField::moved), 3) << "cut off, damaged and immobile: held";
  EXPECT_EQ(Get(UnitField::strength), 6);
}

// A supplied unit too weak to hold on (no replacements can be paid for) stays where it is unless the
// caller set ai_phase 99; then, unable to move away inside a zone of control, it is disbanded.
TEST_F(ComputerResupply, AWeakUnitIsDisbandedOnlyInTheSupplyPhase) {
  Set(UnitField::strength, 1);
  Set(UnitField::move_rate, 0);
  NationRecord.production_points(1) = 0;
  zoc_map(0, 2, 2) = 1;
  Disband_Option = 1;
  AiResupplyUnit();
  EXPECT_EQ(Get(UnitField::strength), 1);
  EXPECT_EQ(Get(UnitField::moved), 0);
  ai_phase = 99;
  AiResupplyUnit();
  EXPECT_EQ(Get(UnitField::strength), 0) << "a roll above 1 in 10";
  EXPECT_EQ(NationRecord.delayed_refund(1, 1), 1);
  EXPECT_EQ(ai_phase, 99);
}

// Ships and aircraft: a ship's negative ammunition becomes 0; a ship and an aircraft wanting nothing
// are left alone.
TEST_F(ComputerResupply, ShipsAndAircraftWantingNothingStay) {
  Set(UnitField::move_mode, 6);
  Set(UnitField::ammo, -3);
  Set(UnitField::max_ammo, -5);
  AiResupplyUnit();
  EXPECT_EQ(Get(UnitField::ammo), 0);
  EXPECT_EQ(Get(UnitField::supply), 1) << "need 0: the port search never ran";

  Set(UnitField::move_mode, 5);
  Set(UnitField::max_ammo, 0);
  AiResupplyUnit();
  EXPECT_EQ(Get(UnitField::moved), 0);
  EXPECT_EQ(Get(UnitField::mapx), 2);
}

// The computer's disbanding: the refund of the disband window goes into the delayed refund, nothing
// below option 1 (no division by it), half under option 2; the unit is gone.
TEST_F(ComputerResupply, DisbandingRefundsByTheOption) {
  struct Case {
    int option, refund;
  } cases[] = {{0, 0}, {-1, 0}, {1, 10}, {2, 5}};
  for (const Case& c : cases) {
    Set(UnitField::strength, 10);
    Set(UnitField::status, 0);
    NationRecord.delayed_refund(1, 1) = 0;
    if (ground_stack(2, 2) == 0) PlaceUnitInHex(2, 2, 1);
    Disband_Option = static_cast<int16_t>(c.option);
    AiDisbandUnit(1);
    EXPECT_EQ(NationRecord.delayed_refund(1, 1), c.refund) << "option " << c.option;
    EXPECT_EQ(Get(UnitField::strength), 0);
    EXPECT_EQ(ground_stack(2, 2), 0);
  }
}

}  // namespace

namespace {

// A damaged warship (2 factors of 8) sailing for its port for replacements, on a coast of 20 x 12 hexes
// (sea to column 9, land beyond): the port on (10, 5) is our only one, 3 hexes from the ship on (7, 5). A
// lorry (1 factor) on top of a patrol boat (9 factors) fills it: with the ship they pass the stack limit
// of 10, so the lorry steps ashore to make room. A damaged boat still crowds the port, which is looked
// for again, and the search now finds no berth there (the boat on top, 9 + 2 factors, leaves none): the
// ship stays where it is, with no port and no order (it was sent toward the hex of objective 0, (0, 0)
// at sea here, before).
// A boat at full strength is asked to make room instead, and the port becomes the ship's target.
TEST(ComputerResupplyAtSea, AShipWhoseSecondPortSearchFindsNoBerthStays) {
  constexpr int16_t kLightNaval = 12, kPort = 14;
  enum : int16_t { ship = 1, lorry = 2, boat = 3 };
  for (const int boat_full_strength : {10, 9}) {
    SCOPED_TRACE(testing::Message() << "the boat's full strength " << boat_full_strength);
    MakeComputerMoveWorld(20, 12, {{0, 2, 1, 1, kLightNaval}, {0, 1, 1, 1, 0}, {0, 9, 1, 1, kLightNaval}});
    for (int x = 0; x <= 9; ++x)
      for (int y = 0; y <= map_max_y; ++y) {
        terrain_map.Cell(x, y, 0) = MoveTerrain::sea;
        land_mass(x, y) = 2;
        control_map.Cell(x, y, 0) = 0;
      }
    terrain_map.Cell(10, 5, 0) = kPort;
    const int port = AddObjective(10, 5, 1);
    PutComputerUnit(ship, 7, 5, MoveMode::naval, 6, 3, 50);
    unit_table(ship, UnitField::full_strength) = 8;
    PutComputerUnit(boat, 10, 5, MoveMode::naval, 6, 3, 50);
    unit_table(boat, UnitField::full_strength) = static_cast<int16_t>(boat_full_strength);
    PutComputerUnit(lorry, 10, 5, MoveMode::wheeled, 6);
    scenario_type = 0;
    cur_unit = ship;
    AiResupplyUnit();
    EXPECT_FALSE(unit_table(lorry, UnitField::mapx) == 10 && unit_table(lorry, UnitField::mapy) == 5)
        << "the lorry made room";
    if (boat_full_strength == 10) {
      EXPECT_EQ(unit_table(ship, UnitField::mapx), 7);
      EXPECT_EQ(unit_table(ship, UnitField::mapy), 5);
      EXPECT_EQ(unit_table(ship, UnitField::moved), 0);
      EXPECT_EQ(unit_table(ship, UnitField::order_target), 0);
      EXPECT_EQ(unit_table(ship, UnitField::order), 0);
    } else {
      EXPECT_EQ(unit_table(ship, UnitField::order_target), port);
      EXPECT_EQ(unit_table(ship, UnitField::order), 3);
    }
    ClearComputerMoveWorld();
  }
}

}  // namespace
