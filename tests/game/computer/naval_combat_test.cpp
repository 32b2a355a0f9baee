// The computer's naval combat and fleets on a small sea: heavy ships and spotted submarines, the target
// the turn's earlier steps left, and ships and aircraft keeping station by their naval commander.

#include "game/computer/naval_combat.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/computer/ai_phase.h"
#include "game/movement/hex_neighbours.h"
#include "tests/support/naval_world.h"

namespace {

using namespace NavalWorld;

constexpr int kHeavy = 13;
constexpr int kFlagship = 1, kShip = 2, kOther = 3;

struct Hex {
  int x, y;
  bool operator==(const Hex&) const = default;
};
Hex Where(int u) { return {unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)}; }
void PrintTo(const Hex& h, std::ostream* os) { *os << "(" << h.x << ", " << h.y << ")"; }
Hex Neighbour(Hex h, int16_t direction) {
  int16_t x = static_cast<int16_t>(h.x), y = static_cast<int16_t>(h.y);
  StepToNeighbourHex(x, y, direction);
  return {x, y};
}

class Fleets : public testing::Test {
 protected:
  // 24 x 16 all sea but for the land east of column 19. Unit 1 our flagship at (8, 8), unit 2 a ship of
  // ours under it at (3, 3), unit 3 spare (nation 1).
  void SetUp() override {
    MakeNavalWorld(24, 16, 20, {{0, 10, 1, 1, kHeavy}, {0, 6, 1, 1, kHeavy}, {0, 4, 1, 1, 8}});
    PutShip(kFlagship, 8, 8, kHeavy, 6);
    PutShip(kShip, 3, 3, kHeavy, 10);
    unit_table(kShip, UnitField::cmdr) = kFlagship;
    turn = 1;
  }
  void TearDown() override { ClearNavalWorld(); }
};

TEST_F(Fleets, ShipsKeepStationByTheirCommander) {
  struct Case {
    std::string name;
    std::function<void()> build;
    std::function<Hex()> expected;
    int cmdr_after;
  };
  const std::vector<Case> cases = {
      {"a heavy ship takes the commander's first free neighbour", [] {},
       [] { return Neighbour({8, 8}, 1); }, kFlagship},
      {"the first neighbours taken: the next free one",
       [] {
         PutShip(kOther, 0, 0, kHeavy, 1);
         UnlinkUnitFromHex(kOther);
         PlaceUnitInHex(Neighbour({8, 8}, 1).x, Neighbour({8, 8}, 1).y, kOther);
       },
       [] { return Neighbour({8, 8}, 2); }, kFlagship},
      {"a sunk commander: the link is cut and the ship stays", [] { unit_table(kFlagship, UnitField::strength) = 0; },
       [] { return Hex{3, 3}; }, 0},
      {"a commander of another nation: the link is cut",
       [] { unit_table(kFlagship, UnitField::nation) = 3; }, [] { return Hex{3, 3}; }, 0},
      {"a commander on land is no fleet", [] { unit_table(kFlagship, UnitField::move_mode) = 1; },
       [] { return Hex{3, 3}; }, kFlagship},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.build();
    AiMoveFleets();
    EXPECT_EQ(Where(kShip), c.expected());
    EXPECT_EQ(unit_table(kShip, UnitField::cmdr), c.cmdr_after);
  }
}

// Light ships draw a station a few hexes about the commander; one on land is replaced by its hex.
TEST_F(Fleets, LightShipsStayOnTheSeaNearTheirCommander) {
  for (int round = 0; round < 12; ++round) {
    TearDown();
    SetUp();
    unit_table(kShip, UnitField::clss) = 1;
    UnlinkUnitFromHex(kFlagship);
    PlaceUnitInHex(19, 8, kFlagship);  // on the coast: half its surroundings are land
    AiMoveFleets();
    const Hex h = Where(kShip);
    EXPECT_EQ(terrain_map(h.x, h.y, 0), MoveTerrain::sea) << h.x << "," << h.y;
  }
}

TEST_F(Fleets, AircraftJoinTheirCarrierFromTurnTwo) {
  PutComputerUnit(kOther, 14, 8, MoveMode::air, 12, kAir, 20);
  unit_table(kOther, UnitField::cmdr) = kFlagship;
  unit_table(kShip, UnitField::cmdr) = 0;
  AiMoveFleets();
  EXPECT_EQ(Where(kOther), (Hex{14, 8})) << "turn 1";
  turn = 2;
  AiMoveFleets();
  EXPECT_NE(Where(kOther), (Hex{14, 8}));
}

// A spotted enemy submarine within the combined moves of a heavy ship and itself, which no firer sinks
// (only a level bomber is ever chosen to fire at a ship), makes the heavy ship run for the best cover it
// reaches: here a port. An allied heavy ship of the side runs too; an unseen or distant submarine, or one of
// a nation not at war, is ignored.
TEST_F(Fleets, HeavyShipsAndSubmarines) {
  struct Case {
    std::string name;
    Hex sub;
    int spotted;
    std::function<void()> build;
    bool flees;
  };
  const std::vector<Case> cases = {
      {"spotted within the combined moves", {10, 8}, 1, [] {}, true},
      {"an allied heavy ship of the side", {10, 8}, 1,
       [] {
         unit_table(kFlagship, UnitField::nation) = 3;
         war_matrix(2, 3) = war_matrix(3, 2) = 1;
       },
       true},
      {"a submarine of a nation not at war", {10, 8}, 1,
       [] {
         SetUnitFields(kOther, {{UnitField::nation, 3}, {UnitField::side, 1}});
       },
       false},
      {"not spotted", {10, 8}, 0, [] {}, false},
      {"beyond the combined moves", {18, 15}, 1, [] {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    unit_table(kShip, UnitField::cmdr) = 0;
    SetUnitFields(kOther, {{UnitField::nation, 2}, {UnitField::side, 2}, {UnitField::clss, kSubmarine}});
    PutShip(kOther, c.sub.x, c.sub.y, kSubmarine, 2, 2);
    SetUnitFields(kOther, {{UnitField::spotted, c.spotted}, {UnitField::soft_attack, 8}});
    unit_equipment(2, kOther) = 8;
    unit_equipment(3, kOther) = 8;
    // A port four hexes from the flagship gives the only cover at sea.
    terrain_map.Cell(8, 12, 0) = MoveTerrain::port;
    terrain_values(MoveTerrain::port, 1) = 3;
    c.build();
    AiNavalCombatPhase();
    EXPECT_EQ(Where(kFlagship) == (Hex{8, 12}), c.flees) << Where(kFlagship).x << "," << Where(kFlagship).y;
    if (!c.flees) {
      EXPECT_EQ(Where(kFlagship), (Hex{8, 8}));
    }
  }
}

}  // namespace

namespace {

// The target the turn's earlier steps left is no destination: a warship never sails for it, and fires
// only at a live enemy ship strictly within its weapon range.
TEST_F(Fleets, TheLeftTargetIsFiredAtOnlyWhileItIsALiveEnemyShip) {
  struct Case {
    std::string name;
    std::function<void()> build;
  };
  const std::vector<Case> cases = {
      {"no target", [] { target_unit = 0; }},
      {"a sunk target", [] { unit_table(kOther, UnitField::strength) = 0; }},
      {"a ship not at war", [] { SetUnitFields(kOther, {{UnitField::nation, 3}, {UnitField::side, 1}}); }},
      {"a ship at exactly the weapon range", [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    unit_table(kShip, UnitField::cmdr) = 0;
    unit_table(kShip, UnitField::status) = -2;
    UnlinkUnitFromHex(kShip);
    SetUnitFields(kOther, {{UnitField::nation, 2}, {UnitField::side, 2}});
    PutShip(kOther, 11, 8, 1, 4);
    unit_table(kFlagship, UnitField::weapon_range) = 3;
    target_unit = kOther;
    c.build();
    AiNavalCombatPhase();
    EXPECT_EQ(Where(kFlagship), (Hex{8, 8}));
    EXPECT_EQ(unit_table(kFlagship, UnitField::fired), 0);
    EXPECT_NE(Where(kFlagship), (Hex{0, 0}));
  }
}

}  // namespace
