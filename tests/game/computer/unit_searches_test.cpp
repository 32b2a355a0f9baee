// The computer's searches around a move: passengers for vehicles, ports and depots, carrier decks, an
// airfield toward the enemy and idle friends, each with the move or the link it makes.

#include "game/computer/unit_searches.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/computer/ai_phase.h"
#include "game/computer/computer_nation_values.h"
#include "game/purchase/unit_detach.h"
#include "tests/support/computer_move_world.h"
#include "tests/support/purchase_world.h"

namespace {

using ComputerMove::kLegMode;
using ComputerMove::kTowedMode;

struct Hex {
  int x, y;
  bool operator==(const Hex&) const = default;
};
Hex Where(int u) { return {unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)}; }
void PrintTo(const Hex& h, std::ostream* os) { *os << "(" << h.x << ", " << h.y << ")"; }

class UnitSearches : public testing::Test {
 protected:
  // 20 x 10 clear land; units 1..6 of nation 1 (side 1), unit 7 an enemy. All off the map.
  void SetUp() override {
    MakeComputerMoveWorld(20, 10, {{0, 5, 1, 1, 0}, {0, 5, 1, 1, 0}, {0, 5, 1, 1, 0}, {0, 5, 1, 1, 0},
                                   {0, 5, 1, 1, 0}, {0, 5, 1, 1, 0}, {0, 5, 2, 2, 0}});
  }
  void TearDown() override { ClearComputerMoveWorld(); }
  // A foot or towed unit of class `clss` on (x, y).
  static void Foot(int u, int x, int y, int clss, int16_t mode = kLegMode, int tech = 0) {
    unit_table(u, UnitField::clss) = static_cast<int16_t>(clss);
    PutComputerUnit(u, x, y, MoveMode::wheeled, 2);
    unit_equipment(ComputerMove::kMoveModeWord, u) = mode;
    unit_equipment(ComputerMove::kTechWord, u) = static_cast<int16_t>(tech);
  }
};

struct PassengerCase {
  std::string name;
  int vehicle_class;
  std::function<void()> build;  // places candidates among units 2..6
  int rider;                    // the unit that gets the vehicle as its commander, 0 none
};

TEST_F(UnitSearches, ATankTakesOnlyInfantryAsRider) {
  const std::vector<PassengerCase> cases = {
      {"the nearest infantry", 1, [] { Foot(2, 8, 4, 0), Foot(3, 4, 4, 0); }, 3},
      {"a foot unit with portage comes before a nearer one without", 1,
       [] { Foot(2, 3, 4, 0), Foot(3, 5, 4, 0, kLegMode, 2); }, 3},
      {"a towed gun never rides a tank", 1, [] { Foot(2, 4, 4, 3, kTowedMode); }, 0},
      {"the nearest candidate is no infantry", 2, [] { Foot(2, 4, 4, 4), Foot(3, 9, 4, 0); }, 0},
      {"stronger than the tank", 1, [] { Foot(2, 4, 4, 0), unit_table(2, UnitField::strength) = 6; }, 0},
      {"infantry riding with another transport", 1,
       [] { Foot(2, 4, 4, 0), Foot(4, 4, 5, 15), unit_table(2, UnitField::cmdr) = 4, unit_table(4, UnitField::cmdr) = 2; },
       0},
      {"infantry whose transport went to another load is free again", 1,
       [] { Foot(2, 4, 4, 0), Foot(4, 4, 5, 15), unit_table(2, UnitField::cmdr) = 4, unit_table(4, UnitField::cmdr) = 6; },
       2},
      {"infantry already named by another unit", 1, [] { Foot(2, 4, 4, 0), unit_table(5, UnitField::cmdr) = 2; }, 0},
      {"infantry on ground of cover above 4", 1, [] { Foot(2, 4, 4, 0), terrain_values(MoveTerrain::forest, 1) = 5,
                                                      terrain_map.Cell(4, 4, 0) = MoveTerrain::forest; },
       0},
  };
  for (const PassengerCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearComputerMoveWorld();
    SetUp();
    unit_table(1, UnitField::clss) = static_cast<int16_t>(c.vehicle_class);
    PutComputerUnit(1, 2, 4, MoveMode::wheeled, 6);
    c.build();
    cur_unit = 1;
    AiFindPassengerForTransport();
    EXPECT_EQ(cur_unit, 1);
    for (int u = 2; u <= 3; ++u) EXPECT_EQ(unit_table(u, UnitField::cmdr) == 1, u == c.rider) << "unit " << u;
    if (c.rider != 0) {
      EXPECT_EQ(Where(1), Where(c.rider)) << "the tank and its rider meet";
    }
  }
}

TEST_F(UnitSearches, AVehicleOfAnotherClassKeepsOnlyALinkToALeader) {
  for (const int commander_class : {20, 0}) {
    ClearComputerMoveWorld();
    SetUp();
    unit_table(1, UnitField::clss) = 4;
    unit_table(2, UnitField::clss) = static_cast<int16_t>(commander_class);
    unit_table(1, UnitField::cmdr) = 2;
    Foot(3, 3, 3, 0);
    cur_unit = 1;
    AiFindPassengerForTransport();
    EXPECT_EQ(unit_table(1, UnitField::cmdr), commander_class == 20 ? 2 : 0);
    EXPECT_EQ(unit_table(3, UnitField::cmdr), 0);
  }
}

TEST_F(UnitSearches, TheNearestFriendlyBase) {
  terrain_map.Cell(3, 3, 0) = terrain_map.Cell(12, 3, 0) = MoveTerrain::port;
  const int near_port = AddObjective(3, 3, 1), far_port = AddObjective(12, 3, 1);
  PutComputerUnit(1, 2, 3, MoveMode::naval, 6, 3);
  cur_unit = 1;
  // Mode 1: a port whose aircraft fill the stack is passed over.
  unit_table(2, UnitField::strength) = 10;
  PutComputerUnit(2, 3, 3, MoveMode::air, 10, 2);
  int16_t x = -1, y = -1, objective = -1;
  FindNearestFriendlyBase(x, y, objective, 1);
  EXPECT_EQ(objective, far_port);
  EXPECT_EQ((Hex{x, y}), (Hex{-1, -1})) << "mode 1 gives no hex";

  // Mode 2: neither a supplied depot ship nor a supplied port: objective 0 and no hex.
  supply_map.Redim(map_max_x, map_max_y);
  objective = -1;
  FindNearestFriendlyBase(x, y, objective, 2);
  EXPECT_EQ(objective, 0);
  EXPECT_EQ((Hex{x, y}), (Hex{-1, -1}));
  // A supplied port; then a depot ship strictly nearer wins (the port stays the objective it was).
  supply_map(12, 3) = 2;
  FindNearestFriendlyBase(x, y, objective, 2);
  EXPECT_EQ(objective, far_port);
  EXPECT_EQ((Hex{x, y}), (Hex{12, 3}));
  unit_table(3, UnitField::clss) = 18;
  PutComputerUnit(3, 6, 3, MoveMode::naval, 4, 3);
  supply_map(6, 3) = 1;
  FindNearestFriendlyBase(x, y, objective, 2);
  EXPECT_EQ((Hex{x, y}), (Hex{6, 3}));
  EXPECT_EQ(objective, far_port);
  (void)near_port;
}

TEST_F(UnitSearches, ACarrierNeedsDeckRoomAboveTheAircraftsStrengthAndTheFirstOfEqualsWins) {
  // Two carriers (units 2 and 3) 4 hexes from the target (10, 5), each with a deck of 10.
  hangar_table.Redim(2, 2);
  hangar_table(0, 0) = 2;
  hangar_table(1, 0) = 2;
  hangar_table(1, 2) = 10;
  hangar_table(2, 0) = 3;
  hangar_table(2, 2) = 10;
  unit_table(2, UnitField::strength) = unit_table(3, UnitField::strength) = 10;
  PutComputerUnit(2, 10, 1, MoveMode::naval, 6, 3);
  PutComputerUnit(3, 10, 9, MoveMode::naval, 6, 3);
  PutComputerUnit(1, 10, 0, MoveMode::air, 10, 2, 20);
  cur_unit = 1;
  int16_t carrier = -1;
  AiFindCarrierForAircraft(10, 5, carrier);
  EXPECT_EQ(carrier, 2) << "tied carriers: the first row";

  // An aircraft of 4 on a deck of 10 that holds 6 already: free room 4 equals its strength.
  unit_table(4, UnitField::strength) = 6;
  unit_table(4, UnitField::next_unit) = 0;
  hangar_table(1, 1) = 4;
  unit_table(1, UnitField::strength) = 4;
  carrier = -1;
  AiFindCarrierForAircraft(10, 5, carrier);
  EXPECT_EQ(carrier, 3);
  hangar_table(2, 2) = 4;  // the second carrier's deck holds exactly the aircraft's strength
  carrier = -1;
  AiFindCarrierForAircraft(10, 5, carrier);
  EXPECT_EQ(carrier, -1) << "none has room: left unchanged";
}

TEST_F(UnitSearches, RebasingTowardTheEnemyNeedsFuelStocksAndAHexToGoTo) {
  AddOwnAirfield(2, 5);
  AddOwnAirfield(12, 5);
  AddObjective(2, 5, 1);
  const int front = AddObjective(12, 5, 1);
  AddObjective(19, 5, 2);
  NationRecord.fuel_stock(1) = 500;
  fuel_threshold = 100;
  PutComputerUnit(1, 2, 5, MoveMode::air, 12, 2, 30);
  struct Case {
    std::string name;
    std::function<void()> build;
    bool rebases;
  };
  const std::vector<Case> cases = {
      {"fuel above the threshold", [] {}, true},
      {"fuel at the threshold", [] { NationRecord.fuel_stock(1) = 100; }, false},
      {"a target with no hex set is no reason to fly to (0, 0)", [] { target_unit = 7; }, true},
      {"a target below 0 ends it", [] { target_unit = -1; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnlinkUnitFromHex(1);
    PlaceUnitInHex(2, 5, 1);
    SetUnitFields(1, {{UnitField::moved, 0}, {UnitField::fuel, 30}, {UnitField::moves_used, 0}});
    NationRecord.fuel_stock(1) = 500;
    target_unit = 0;
    c.build();
    cur_unit = 1;
    AiRebaseTowardEnemyObjective();
    EXPECT_EQ(Where(1) == (Hex{objectives(front, ObjectiveField::x), objectives(front, ObjectiveField::y)}), c.rebases);
    EXPECT_NE(Where(1), (Hex{0, 0}));
  }
}

TEST_F(UnitSearches, IdleFriendsOfTheSameKindCome) {
  // Unit 1 (class 0) on (2, 5) with order 4 toward objective 1; idle units of its class elsewhere.
  auto put = [](int u, int x, int y) {
    PutComputerUnit(u, x, y, MoveMode::wheeled, 6);
    unit_table(u, UnitField::moved) = 0;
  };
  put(1, 2, 5);
  SetUnitFields(1, {{UnitField::order, 4}, {UnitField::order_target, 1}, {UnitField::moved, 1}});
  put(2, 10, 5);
  put(3, 16, 5);
  put(4, 6, 5);
  unit_table(4, UnitField::clss) = 3;  // another class
  put(5, 8, 5);
  unit_table(5, UnitField::cmdr) = 1;  // has a commander
  put(6, 7, 5);
  unit_table(6, UnitField::strength) = 4;  // weak
  cur_unit = 1;
  AiFindNearestIdleFriend();
  EXPECT_EQ(cur_unit, 1);
  EXPECT_LT(HexDistance(Where(2).x, Where(2).y, 2, 5), 8) << "the nearest idle friend comes";
  EXPECT_EQ(unit_table(2, UnitField::order), 4);
  EXPECT_EQ(unit_table(2, UnitField::order_target), 1);
  EXPECT_LT(HexDistance(Where(3).x, Where(3).y, Where(2).x, Where(2).y), HexDistance(16, 5, Where(2).x, Where(2).y))
      << "a second one comes to the first";
  for (int u : {4, 5, 6}) EXPECT_EQ(unit_table(u, UnitField::moved), 0) << "unit " << u;

  // The nearest idle friend already next door: nothing moves, and the second pass finds it again.
  ClearComputerMoveWorld();
  SetUp();
  put(1, 2, 5);
  put(2, 3, 5);
  cur_unit = 1;
  AiFindNearestIdleFriend();
  EXPECT_EQ(Where(2), (Hex{3, 5}));
  EXPECT_EQ(unit_table(2, UnitField::moved), 0);
}

// A ground transport paired with a lighter towed gun splits off the gun's strength into a new transport
// (paid for as a bought one) and keeps the rest assigned to the gun.
class PassengerSplit : public PurchaseWorld {};

TEST_F(PassengerSplit, ATruckOfTenAndAGunOfFour) {
  WriteEquipment({{"Averages", {}}, Equipment("Trucks", 15, 3), Equipment("Guns", 3, 20)});
  MakeWorld({{0, 10, 1, 1, 15}, {0, 4, 1, 1, 3}});
  SetUnitFields(1, {{UnitField::uRec, 1}, {UnitField::full_strength, 10}, {UnitField::EnterTurn, 0}});
  SetUnitFields(2, {{UnitField::uRec, 2}, {UnitField::full_strength, 4}, {UnitField::EnterTurn, 0}});
  unit_equipment(16, 2) = kTowedMode;
  PlaceUnitInHex(2, 2, 1);
  PlaceUnitInHex(4, 2, 2);
  NationRecord.production_points(1) = 1000;
  cur_unit = 1;
  AiFindPassengerForTransport();
  EXPECT_EQ(cur_unit, 1);
  EXPECT_EQ(unit_table(1, UnitField::strength), 6);
  EXPECT_EQ(unit_table(1, UnitField::cmdr), 2);
  ASSERT_EQ(unit_count, 3);
  EXPECT_EQ(unit_table(3, UnitField::strength), 4);
  EXPECT_EQ(unit_table(3, UnitField::cmdr), 0);
  EXPECT_EQ(Where(3), (Hex{2, 2}));
  EXPECT_EQ(NationRecord.production_points(1), 1000 - 3 * 4);
  EXPECT_EQ(Where(2), (Hex{4, 2})) << "nothing moves";
}

}  // namespace
