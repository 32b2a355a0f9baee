// The computer's carrier operations on land with a sea to the east: air groups and their ceiling, the
// hunt for the nearest enemy warship, and the deck hold during the strikes.

#include "game/computer/carrier_operations.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/computer/ai_phase.h"
#include "game/data/hex_stacks.h"
#include "tests/support/computer_move_world.h"
#include "tests/support/orders_world.h"

namespace {

constexpr int16_t kFighter = 8, kLightNaval = 12, kAirCarrier = 14;

struct Hex {
  int x, y;
  bool operator==(const Hex&) const = default;
};
void PrintTo(const Hex& h, std::ostream* os) { *os << "(" << h.x << ", " << h.y << ")"; }
Hex Where(int u) { return {unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)}; }

class CarrierOperations : public testing::Test {
 protected:
  void TearDown() override { ClearComputerMoveWorld(); }

  // 24 x 12 hexes: land to column 7, sea (its own water body) from column 8 on; unit 1 the carrier on
  // (10, 5) with move rate 3 and a group ceiling of 10 factors.
  static void Make(const std::vector<WorldUnit>& more) {
    std::vector<WorldUnit> units{{0, 10, 1, 1, kAirCarrier}};
    units.insert(units.end(), more.begin(), more.end());
    MakeComputerMoveWorld(24, 12, units);
    for (int x = 8; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) {
        terrain_map.Cell(x, y, 0) = MoveTerrain::sea;
        land_mass(x, y) = 2;
        control_map.Cell(x, y, 0) = 0;
      }
    PutComputerUnit(1, 10, 5, MoveMode::naval, 3, 3, 50);
    unit_table(1, UnitField::bomb_load) = 0;
  }
  static void Fly(int u, int x, int y, int fuel) { PutComputerUnit(u, x, y, MoveMode::air, 20, 2, fuel); }
};

// The group's strength against its ceiling of 10: at the ceiling nobody joins; above it the whole group
// is let go and nobody joins in the same run; below it the free fighter with the highest index in fuel
// range joins, not the nearest, and joining stops once the ceiling is reached.
TEST_F(CarrierOperations, GroupsReleaseAboveTheCeilingAndRecruitTheHighestIndexBelowIt) {
  struct Case {
    int group_strength;
    int member_cmdr, near_cmdr, far_cmdr, out_of_reach_cmdr;
  } cases[] = {{10, 1, 0, 0, 0}, {11, 0, 0, 0, 0}, {6, 1, 0, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "group of " << c.group_strength);
    // 2 the group's fighter, 3 a free fighter near, 4 one farther, 5 one out of its fuel's reach.
    Make({{1, 5, 1, 1, kFighter}, {1, 5, 1, 1, kFighter}, {1, 5, 1, 1, kFighter}, {1, 5, 1, 1, kFighter}});
    Fly(2, 10, 5, 20);
    unit_table(2, UnitField::strength) = unit_table(2, UnitField::full_strength) =
        static_cast<int16_t>(c.group_strength);
    unit_table(2, UnitField::cmdr) = 1;
    Fly(3, 7, 5, 20);
    Fly(4, 4, 5, 20);
    Fly(5, 2, 5, 5);
    AiRunCarrierOperations();
    EXPECT_EQ(unit_table(2, UnitField::cmdr), c.member_cmdr);
    EXPECT_EQ(unit_table(3, UnitField::cmdr), c.near_cmdr);
    EXPECT_EQ(unit_table(4, UnitField::cmdr), c.far_cmdr);
    EXPECT_EQ(unit_table(5, UnitField::cmdr), c.out_of_reach_cmdr);
    EXPECT_EQ(ai_phase, 0);
    EXPECT_EQ(cur_layer_air, 0);
    ClearComputerMoveWorld();
  }
}

// All aircraft home with a lowest fuel of 8: an enemy warship 4 hexes off leaves the carrier where it
// is, one 5 off draws it closer; a sunk warship, or one carried off the map, is hunted at no distance.
TEST_F(CarrierOperations, TheCarrierHuntsOnlyALiveWarshipBeyondHalfItsAircraftsFuel) {
  struct Case {
    const char* what;
    int distance, strength, status;
    bool moves;
  } cases[] = {
      {"4 hexes", 4, 5, 0, false},
      {"5 hexes", 5, 5, 0, true},
      {"sunk", 8, 0, 0, false},
      {"carried", 8, 5, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Make({{1, 10, 1, 1, kFighter}, {0, 5, 2, 2, kLightNaval}});
    Fly(2, 10, 5, 8);
    unit_table(2, UnitField::cmdr) = 1;
    PutComputerUnit(3, 10 + c.distance, 5, MoveMode::naval, 3, 3, 50);
    unit_table(3, UnitField::strength) = static_cast<int16_t>(c.strength);
    unit_table(3, UnitField::status) = static_cast<int16_t>(c.status);
    AiRunCarrierOperations();
    if (c.moves)
      EXPECT_GT(Where(1).x, 10);
    else
      EXPECT_EQ(Where(1), (Hex{10, 5}));
    ClearComputerMoveWorld();
  }
}

// From turn 2 an aircraft on the hex of its carrier that is out of supply is held on deck during the
// strikes and is free again afterwards.
TEST_F(CarrierOperations, TheDeckHoldEndsWithTheStrikes) {
  Make({{1, 10, 1, 1, kFighter}});
  Fly(2, 10, 5, 8);
  unit_table(2, UnitField::cmdr) = 1;
  unit_table(1, UnitField::supply) = -1;
  turn = 2;
  AiRunCarrierAirStrikes();
  EXPECT_EQ(unit_table(2, UnitField::moved), 0);
  EXPECT_EQ(Where(2), (Hex{10, 5}));
  EXPECT_EQ(cur_unit, unit_count + 1);
}

// Recovery with an aircraft still out: the carrier on (8, 5), at the coast, keeps within its aircraft's
// fuel and as far as it can from the enemy warship in the east. The land hexes west of it lie farther
// from the enemy but are no station for a ship: it sails to the farthest sea hex in its move of 3, the
// first in column order of those at 14 hexes from the enemy. With no enemy surface unit within 100
// hexes it stays.
TEST_F(CarrierOperations, RecoveryPicksOnlyAHexTheCarrierCanSailTo) {
  struct Case {
    const char* name;
    bool enemy_near, pond;
  };
  for (const Case& c : {Case{"an enemy warship 14 hexes east", true, false}, Case{"no enemy", false, false},
                        Case{"a pond of its own in the west, farther from the enemy", true, true}}) {
    SCOPED_TRACE(c.name);
    const bool enemy_near = c.enemy_near;
    Make({{1, 5, 1, 1, kFighter}, {0, 5, 2, 2, kLightNaval}});
    // Water the carrier could never sail to: a body of its own two columns inland.
    if (c.pond)
      for (int y = 4; y <= 6; ++y) {
        terrain_map.Cell(6, y, 0) = MoveTerrain::sea;
        land_mass(6, y) = 3;
      }
    PutComputerUnit(1, 8, 5, MoveMode::naval, 3, 3, 50);
    Fly(2, 9, 5, 20);
    unit_table(2, UnitField::cmdr) = 1;
    PutComputerUnit(3, 22, 5, MoveMode::naval, 3, 3, 50);
    if (!enemy_near) unit_table(3, UnitField::strength) = 0;
    AiPositionCarrierForRecovery(1);
    const Hex at = Where(1);
    EXPECT_EQ(terrain_map(at.x, at.y, 0), MoveTerrain::sea);
    EXPECT_EQ(land_mass(at.x, at.y), 2);
    EXPECT_EQ(at, enemy_near ? (Hex{8, 2}) : (Hex{8, 5}));
    ClearComputerMoveWorld();
  }
}

}  // namespace

namespace {

using namespace OrdersUnit;

// The carrier strikes in the orders world: our carrier on (8, 5) with its tactical bomber and fighter on
// deck, and the enemy's light warship (the world's enemy tank made a ship) 4 hexes east on (12, 5). Out
// and home costs each aircraft at least half its move rate of 10, so 5 + 4 of its fuel.
class CarrierStrikes : public testing::Test {
 protected:
  void SetUp() override {
    MakeOrdersWorld();
    NationRecord.ai_posture(1) = 11;
    PlaceTestUnit(carrier, 8, 5, {{UnitField::cmdr, carrier}});
    PlaceTestUnit(bomber, 8, 5, {{UnitField::cmdr, carrier}});
    PlaceTestUnit(fighter, 8, 5, {{UnitField::cmdr, carrier}});
    // The bomber's naval attack 6 against a ship that has nothing to fire back at aircraft.
    SetEquipmentWords(bomber, {{5, 6}});
    unit_table(enemy_tank, UnitField::clss) = kLightNaval;
    SetEquipmentWords(enemy_tank, {{2, 0}, {3, 0}, {4, 0}, {5, 4}, {9, 3}});
    PlaceTestUnit(enemy_tank, 12, 5);
  }
  void TearDown() override { EndOrdersWorld(); }
};

// The bomber strikes the warship: its weighing picks the ship's own hex (the neighbours only tie), and
// like any aircraft under the plain air rules it comes to stand in contact, on (11, 5) beside the ship,
// and fires at it from there: the shot takes a round and marks it fired (1) and done (9). Its group's
// fighter escorts it when it too can fly there and back (fuel 8 is short of 5 out and 4 home), and
// fires too; else it stays on deck. A ship the side did not see when its moves began (sight layer 0)
// draws the flight but no shot: the aircraft keep the mark of a move made (moved 1, fired 9). A weakened
// bomber (4 of 5 factors, below 10) and a sunk ship make no strike.
TEST_F(CarrierStrikes, ABomberStrikesTheWarshipWithItsGroupsFighterAsEscort) {
  struct Mark {
    Hex at;
    int16_t moved, fired, ammo;
  };
  struct Case {
    const char* what;
    int escort_fuel, bomber_strength, ship_strength;
    bool ship_seen;
    Mark bomber, escort;
  } cases[] = {
      {"escorted", 20, 5, 6, true, {{11, 5}, 9, 1, 4}, {{11, 5}, 9, 1, 4}},
      {"the escort cannot come home", 8, 5, 6, true, {{11, 5}, 9, 1, 4}, {{8, 5}, 0, 0, 5}},
      {"an unseen ship", 20, 5, 6, false, {{11, 5}, 1, 9, 5}, {{11, 5}, 1, 9, 5}},
      {"a weakened bomber", 20, 4, 6, true, {{8, 5}, 0, 0, 5}, {{8, 5}, 0, 0, 5}},
      {"a sunk ship", 20, 5, 0, true, {{8, 5}, 0, 0, 5}, {{8, 5}, 0, 0, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    unit_table(fighter, UnitField::fuel) = static_cast<int16_t>(c.escort_fuel);
    unit_table(bomber, UnitField::strength) = static_cast<int16_t>(c.bomber_strength);
    unit_table(enemy_tank, UnitField::strength) = static_cast<int16_t>(c.ship_strength);
    if (!c.ship_seen) recon_map(0, 12, 5) = 0;
    AiRunCarrierAirStrikes();
    for (const auto& [unit, mark] : {std::pair{bomber, c.bomber}, std::pair{fighter, c.escort}}) {
      SCOPED_TRACE(unit == bomber ? "the bomber" : "the escort");
      EXPECT_EQ(Where(unit), mark.at);
      EXPECT_EQ(unit_table(unit, UnitField::moved), mark.moved);
      EXPECT_EQ(unit_table(unit, UnitField::fired), mark.fired);
      EXPECT_EQ(unit_table(unit, UnitField::ammo), mark.ammo);
    }
    TearDown();
  }
}

}  // namespace
