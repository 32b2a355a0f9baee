// A damaged computer ship on its way to a port for repairs: when the port it found is crowded by a
// damaged ship, the second search for a port decides where it goes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/computer/unit_orders.h"
#include "tests/support/naval_world.h"

namespace {

using namespace NavalWorld;

constexpr int kDamaged = 1, kInfantry = 2, kDocked = 3;
constexpr int kDestroyer = 12;

class ShipRepairs : public testing::Test {
 protected:
  // 24 x 14, columns 0..9 sea, our port on the coast at (10, 6). Unit 1 our destroyer at (4, 6), 6 of 10
  // factors; in the port our destroyer 3 (5 of 10) under our infantry 2 (6 factors), which crowd it
  // beyond the stack limit of 10.
  void SetUp() override {
    MakeNavalWorld(24, 14, 10, {{0, 6, 1, 1, kDestroyer}, {0, 6, 1, 1, 0}, {0, 5, 1, 1, kDestroyer}});
    scenario_type = 1;
    current_side = 1;
    current_nation = 1;
    NationRecord.production_points(1) = 500;
    terrain_map.Cell(10, 6, 0) = MoveTerrain::port;
    AddObjective(10, 6, 1);
    PutShip(kDamaged, 4, 6, kDestroyer, 8);
    SetUnitFields(kDamaged, {{UnitField::full_strength, 10}});
    PutShip(kDocked, 10, 6, kDestroyer, 8);
    SetUnitFields(kDocked, {{UnitField::full_strength, 10}});
    PutComputerUnit(kInfantry, 10, 6, MoveMode::wheeled, 3);
    cur_unit = kDamaged;
  }
  void TearDown() override { ClearNavalWorld(); }
};

// The infantry makes room by leaving the port; the damaged ship left in it still crowds the port, which
// the second search then refuses. With no other port the ship stays where it is (it is not sent toward
// the hex of objective 0); with another port it sails for that one.
TEST_F(ShipRepairs, ASecondSearchThatFindsNoPortLeavesTheShipWhereItIs) {
  struct Case {
    std::string name;
    bool other_port;
  };
  const std::vector<Case> cases = {{"no other port", false}, {"another port down the coast", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    int other = 0;
    if (c.other_port) {
      terrain_map.Cell(10, 12, 0) = MoveTerrain::port;
      other = AddObjective(10, 12, 1);
    }
    AiResupplyUnit();
    ASSERT_NE(unit_table(kInfantry, UnitField::mapx) * 100 + unit_table(kInfantry, UnitField::mapy), 1006)
        << "the infantry left the port";
    if (c.other_port) {
      EXPECT_EQ(unit_table(kDamaged, UnitField::order_target), other);
      EXPECT_EQ(unit_table(kDamaged, UnitField::order), 3);
      EXPECT_GT(unit_table(kDamaged, UnitField::mapy), 6) << "south toward the other port";
    } else {
      EXPECT_EQ(unit_table(kDamaged, UnitField::mapx), 4);
      EXPECT_EQ(unit_table(kDamaged, UnitField::mapy), 6);
      EXPECT_EQ(unit_table(kDamaged, UnitField::moved), 0);
      EXPECT_NE(unit_table(kDamaged, UnitField::order), 3);
    }
  }
}

}  // namespace
