// The computer's blockades on a small sea beside a strip of land: mines that stay put, the submarine
// hunt and its target hexes, the port blockade and the warships' firing positions.

#include "game/computer/blockades.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/computer/ai_phase.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/map_facts.h"
#include "platform/runtime/random.h"
#include "tests/support/naval_world.h"

namespace {

using namespace NavalWorld;

constexpr int kSub = 1, kPrey = 2, kThird = 3;

struct Hex {
  int x, y;
  bool operator==(const Hex&) const = default;
};
Hex Where(int u) { return {unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)}; }
void PrintTo(const Hex& h, std::ostream* os) { *os << "(" << h.x << ", " << h.y << ")"; }
int Dist(Hex a, Hex b) {
  int16_t d = 0;
  DistanceInHexes(static_cast<int16_t>(a.x), static_cast<int16_t>(a.y), static_cast<int16_t>(b.x),
                  static_cast<int16_t>(b.y), d);
  return d;
}

class Blockades : public testing::Test {
 protected:
  // 24 x 14, columns 0..15 sea. Unit 1 our submarine (20 factors), 2 an enemy ship, 3 spare of ours.
  void SetUp() override {
    MakeNavalWorld(24, 14, 16, {{0, 20, 1, 1, kSubmarine}, {0, 4, 2, 2, 1}, {0, 6, 1, 1, 1}});
    PutShip(kSub, 3, 3, kSubmarine, 8);
    SetUnitFields(kSub, {{UnitField::fuel, 50}, {UnitField::max_fuel, 50}});
    PutShip(kPrey, 9, 9, 1, 4);
    unit_table(kPrey, UnitField::spotted) = 1;
  }
  void TearDown() override { ClearNavalWorld(); }
};

TEST_F(Blockades, MinesNeverMoveAndAreMarkedMoved) {
  // Also when no submarine of the side is left to hunt.
  unit_table(kSub, UnitField::side) = 2;
  unit_table(kSub, UnitField::nation) = 2;
  PutShip(kThird, 5, 5, kSubmarine, 4);
  unit_table(kThird, UnitField::uRec) = kMineRecord;
  BlockadePhase();
  EXPECT_EQ(unit_table(kThird, UnitField::moved), 1);
  EXPECT_EQ(Where(kThird), (Hex{5, 5}));
  EXPECT_EQ(ai_phase, 0);
}

// The hunt: who goes, which ship it picks, and where it aims.
TEST_F(Blockades, SubmarineHunt) {
  struct Case {
    std::string name;
    std::function<void()> build;
    bool hunts;          // the prey was chosen (its times_targeted grew)
    bool sub_moves;
  };
  const std::vector<Case> cases = {
      {"a full submarine that its orders have finished does not hunt", [] {}, false, false},
      {"below full strength it is left alone", [] { unit_table(kSub, UnitField::strength) = 19; }, false, false},
      {"under 10 factors it does not hunt",
       [] { SetUnitFields(kSub, {{UnitField::strength, 9}, {UnitField::full_strength, 9}}); }, false, false},
      {"a ship chosen three times is left to others", [] { unit_table(kPrey, UnitField::times_targeted) = 3; },
       false, false},
      {"a ship on another water body is not hunted",
       [] { land_mass(9, 9) = 7; }, false, false},
      {"a nation a person plays does not hunt", [] { NationRecord.ai_posture(1) = 0; }, false, false},
      {"only the side's first nation hunts", [] { side_phases_done = 1; }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.build();
    const int before = unit_table(kPrey, UnitField::times_targeted);
    BlockadePhase();
    EXPECT_EQ(unit_table(kPrey, UnitField::times_targeted) == before + 1, c.hunts);
    EXPECT_EQ(Where(kSub) != (Hex{3, 3}), c.sub_moves) << "at " << Where(kSub).x << "," << Where(kSub).y;
  }
}

TEST_F(Blockades, PortBlockade) {
  // An enemy port on the coast; the hunt is out of the way (no prey).
  unit_table(kPrey, UnitField::status) = -2;
  UnlinkUnitFromHex(kPrey);
  terrain_map.Cell(16, 10, 0) = MoveTerrain::port;
  land_mass(16, 10) = kLandMass;
  AddObjective(16, 10, 2);
  SetUnitFields(kSub, {{UnitField::strength, 8}, {UnitField::full_strength, 8}});  // too weak to hunt
  BlockadePhase();
  EXPECT_LT(Dist(Where(kSub), Hex{16, 10}), Dist(Hex{3, 3}, Hex{16, 10})) << "sails for the port";
}

// A warship within reach of its occupied target objective takes a hex at exactly that reach; one on
// the objective itself, or with an empty objective, stays.
TEST_F(Blockades, FiringPositions) {
  struct Case {
    std::string name;
    Hex ship;
    int weapon_range;
    bool occupied;
    bool moves;
  };
  const std::vector<Case> cases = {
      {"closer than its weapon range", {14, 7}, 4, true, true},
      {"reach is the move rate under weapon range 2", {14, 7}, 1, true, true},
      {"already at reach: it keeps to a hex at that reach", {12, 7}, 4, true, true},
      {"empty objective", {14, 7}, 4, false, false},
      {"beyond reach", {6, 7}, 4, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    unit_table(kSub, UnitField::status) = -2;
    UnlinkUnitFromHex(kSub);
    unit_table(kPrey, UnitField::status) = -2;
    UnlinkUnitFromHex(kPrey);
    const int o = AddObjective(16, 7, 2);
    if (c.occupied) {
      PutComputerUnit(kPrey, 16, 7, 1, 4);
      unit_table(kPrey, UnitField::status) = 0;
    }
    PutShip(kThird, c.ship.x, c.ship.y, 1, 5, c.weapon_range);
    unit_table(kThird, UnitField::order_target) = static_cast<int16_t>(o);
    BlockadePhase();
    const int reach = c.weapon_range >= 2 ? c.weapon_range : 5;
    if (c.moves) {
      EXPECT_EQ(Dist(Where(kThird), Hex{16, 7}), reach);
    } else {
      EXPECT_EQ(Where(kThird), c.ship);
    }
  }
}

}  // namespace

namespace {

// The orders mark a ship that neither moved nor fired as done, and a shot that is carried out marks the
// firer too; a submarine reaches the hunt and the port blockade unmoved only when the enemy submarine it
// fired at in its orders evaded the shot. Each world below sets that up.
constexpr int kHunter = 1, kHunted = 2, kEvader = 3;

// Puts the enemy submarine that evades (an old hand: only a six of the die finds it) two hexes north or
// south of (x, y), within the firer's range but out of its way, and arms `firer` so that its orders fire
// at it.
void EvaderNear(int firer, int x, int y, int rows) {
  PutShip(kEvader, x, y + rows, kSubmarine, 4);
  SetUnitFields(kEvader, {{UnitField::exp, 300}, {UnitField::spotted, 1}});
  SetUnitFields(firer, {{UnitField::weapon_range, 2}, {UnitField::soft_attack, 6}});
  unit_equipment(2, firer) = 6;
  class_ranges.Redim(20, 20);
  scenario_type = 1;
}

Hex Toward(Hex from, Hex to) {
  int16_t direction = 0, x = static_cast<int16_t>(from.x), y = static_cast<int16_t>(from.y);
  GetHexDirection(x, y, static_cast<int16_t>(to.x), static_cast<int16_t>(to.y), direction);
  StepToNeighbourHex(x, y, direction);
  return {x, y};
}

// The first neighbour of h, in direction order, on the map and on empty sea.
Hex FirstFreeSeaBeside(Hex h) {
  for (int16_t direction = 1; direction <= 6; ++direction) {
    int16_t x = static_cast<int16_t>(h.x), y = static_cast<int16_t>(h.y);
    StepToNeighbourHex(x, y, direction);
    if (OnMap(x, y) && terrain_map(x, y, 0) == MoveTerrain::sea && ground_stack(x, y) == 0) return {x, y};
  }
  return h;
}

class Hunts : public testing::Test {
 protected:
  // 24 x 14, columns 0..15 sea. Unit 1 our submarine (20 factors, move rate 14) at (3, 3); unit 2 the
  // enemy ship it hunts; unit 3 the enemy submarine two hexes north of it that evades its shot.
  void SetUp() override {
    MakeNavalWorld(24, 14, 16, {{0, 20, 1, 1, kSubmarine}, {0, 4, 2, 2, 1}, {0, 4, 2, 2, kSubmarine}});
    PutShip(kHunter, 3, 3, kSubmarine, 14);
    SetUnitFields(kHunter, {{UnitField::fuel, 50}, {UnitField::max_fuel, 50}});
    EvaderNear(kHunter, 3, 3, -2);
    // Chosen twice already: the orders' shot makes three, and the hunt leaves it to others.
    unit_table(kEvader, UnitField::times_targeted) = 2;
    SeedRandom(7);
  }
  void TearDown() override {
    class_ranges.Erase();
    ClearNavalWorld();
  }
};

// Where the hunter aims: beside an unseen ship in reach on the hunter's side; beside a spotted or
// distant one on its first free sea hex, never on a hex off the map.
TEST_F(Hunts, TheHunterSailsBesideItsPrey) {
  struct Case {
    std::string name;
    Hex prey;
    int spotted;
    std::function<Hex(Hex)> aim;
  };
  const std::vector<Case> cases = {
      {"an unseen ship in reach: the hex toward the hunter", {8, 6}, 0, [](Hex p) { return Toward(p, {3, 3}); }},
      {"a spotted ship: its first free sea neighbour", {8, 6}, 1, FirstFreeSeaBeside},
      {"a spotted ship on the last row: the neighbours off the map are passed over", {6, 13}, 1, FirstFreeSeaBeside},
      {"a spotted ship in the corner", {0, 13}, 1, FirstFreeSeaBeside},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    PutShip(kHunted, c.prey.x, c.prey.y, 1, 4);
    unit_table(kHunted, UnitField::spotted) = static_cast<int16_t>(c.spotted);
    const Hex aim = c.aim(c.prey);
    ASSERT_TRUE(OnMap(aim.x, aim.y));
    ASSERT_NE(aim, c.prey);
    BlockadePhase();
    EXPECT_EQ(unit_table(kEvader, UnitField::times_targeted), 3) << "shot at in the orders";
    EXPECT_EQ(unit_table(kHunted, UnitField::times_targeted), 1) << "chosen by the hunt";
    EXPECT_EQ(Where(kHunter), aim);
  }
}

// The prey is the nearest ship of the hunter's water body chosen fewer than three times.
TEST_F(Hunts, ThePreyIsTheNearestShipNotChosenThreeTimes) {
  PutShip(kHunted, 12, 3, 1, 4);
  unit_table(kHunted, UnitField::spotted) = 1;
  BlockadePhase();
  EXPECT_EQ(unit_table(kHunted, UnitField::times_targeted), 1);
  EXPECT_EQ(Dist(Where(kHunter), Hex{12, 3}), 1);

  TearDown();
  SetUp();
  PutShip(kHunted, 12, 3, 1, 4);
  SetUnitFields(kHunted, {{UnitField::spotted, 1}, {UnitField::times_targeted, 3}});
  BlockadePhase();
  EXPECT_EQ(Where(kHunter), (Hex{3, 3})) << "no ship left to hunt";
}

class PortBlockade : public testing::Test {
 protected:
  // columns x 16, the western columns sea up to the coast; an enemy port on the coast at (coast, 2).
  // Unit 1 a submarine of nation 3, an ally of the side that a person plays (the hunt leaves it alone,
  // the blockade does not), at full strength 8; unit 3 the enemy submarine near it that evades.
  void Make(int columns, int coast, Hex sub) {
    MakeNavalWorld(columns, 16, coast, {{0, 8, 3, 1, kSubmarine}, {0, 4, 2, 2, 1}, {0, 4, 2, 2, kSubmarine}});
    war_matrix(2, 3) = war_matrix(3, 2) = 1;
    NationRecord.ai_posture(3) = 0;
    PutShip(kHunter, sub.x, sub.y, kSubmarine, 90);
    SetUnitFields(kHunter, {{UnitField::fuel, 99}, {UnitField::max_fuel, 99}});
    EvaderNear(kHunter, sub.x, sub.y, 2);
    terrain_map.Cell(coast, 2, 0) = MoveTerrain::port;
    AddObjective(coast, 2, 2);
    SeedRandom(7);
  }
  void TearDown() override {
    class_ranges.Erase();
    ClearNavalWorld();
  }
};

TEST_F(PortBlockade, TheSubmarineSailsForTheEnemyPort) {
  Make(24, 16, {3, 8});
  BlockadePhase();
  ASSERT_EQ(unit_table(kEvader, UnitField::times_targeted), 1) << "shot at in the orders";
  EXPECT_EQ(Where(kHunter), (Hex{16, 2}));
  EXPECT_EQ(unit_table(kHunter, UnitField::order_target), 0) << "sent by the blockade, not by its orders";
}

TEST_F(PortBlockade, ASubmarineBesideThePortGetsNoFurtherOrders) {
  Make(24, 16, {15, 2});
  BlockadePhase();
  EXPECT_EQ(Where(kHunter), (Hex{15, 2}));
  EXPECT_EQ(unit_table(kHunter, UnitField::moved), 0) << "not held either";
}

// A port more than 50 hexes away sends the submarine to a base near it first: here an own island port
// 10 hexes from it, which the submarine reaches this turn.
TEST_F(PortBlockade, AFarPortSendsTheSubmarineToABaseFirst) {
  Make(80, 70, {2, 2});
  terrain_map.Cell(60, 9, 0) = MoveTerrain::port;
  AddObjective(60, 9, 1);
  BlockadePhase();
  ASSERT_EQ(unit_table(kEvader, UnitField::times_targeted), 1) << "shot at in the orders";
  EXPECT_EQ(Where(kHunter), (Hex{60, 9}));
}

}  // namespace
