// Bringing computer units into contact: the best cover near the nearest enemy, closing with the enemy,
// the attack loop's passes and the scouting of a unit that reached its go-to destination.

#include "game/computer/attack_loop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/computer/ai_phase.h"
#include "game/computer/unit_moves.h"
#include "game/computer/unit_tasks.h"
#include "game/data/hex_stacks.h"
#include "game/movement/hex_neighbours.h"
#include "tests/support/computer_move_world.h"

namespace {

constexpr int kUnit = 1, kFriend = 2, kEnemy = 3, kOther = 4;

struct Hex {
  int x, y;
  bool operator==(const Hex&) const = default;
};
Hex Where(int u) { return {unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)}; }
void PrintTo(const Hex& h, std::ostream* os) { *os << "(" << h.x << ", " << h.y << ")"; }
Hex Neighbour(const Hex& h, int16_t direction) {
  int16_t nx = static_cast<int16_t>(h.x), ny = static_cast<int16_t>(h.y);
  StepToNeighbourHex(nx, ny, direction);
  return {nx, ny};
}

class AttackLoop : public testing::Test {
 protected:
  // 16 x 12 clear land: unit 1 ours (5), 2 ours (5), 3 the enemy (5), 4 ours (5); forest gives cover 4,
  // a city 2, a mountain (impassable) 9.
  void SetUp() override {
    MakeComputerMoveWorld(16, 12, {{0, 5, 1, 1, 0}, {0, 5, 1, 1, 0}, {0, 5, 2, 2, 0}, {0, 5, 1, 1, 0}});
    terrain_values(MoveTerrain::forest, 1) = 4;
    terrain_values(MoveTerrain::city, 1) = 2;
    terrain_values(MoveTerrain::mountain, 1) = 9;
    computer_busy = -1;
    class_ranges.Redim(20, 20);
  }
  void TearDown() override {
    class_ranges.Erase();
    ClearComputerMoveWorld();
  }
};

struct CoverCase {
  std::string name;
  std::function<void()> build;
  Hex expected;
  int mark;
};

TEST_F(AttackLoop, TheNearestEnemyIsAwaitedOnTheBestCoverInReach) {
  const Hex home{6, 6};
  const Hex forest = Neighbour(home, HexDirection::south), city = Neighbour(home, HexDirection::north);
  const std::vector<CoverCase> cases = {
      {"the forest beats the city", [&] { terrain_map.Cell(forest.x, forest.y, 0) = terrain_map.Cell(city.x, city.y, 0) = 0,
                                          terrain_map.Cell(forest.x, forest.y, 0) = MoveTerrain::forest,
                                          terrain_map.Cell(city.x, city.y, 0) = MoveTerrain::city; },
       forest, 1},
      {"an empty city beats a forest held by a friend",
       [&] {
         terrain_map.Cell(forest.x, forest.y, 0) = MoveTerrain::forest;
         terrain_map.Cell(city.x, city.y, 0) = MoveTerrain::forest;
         terrain_values(MoveTerrain::forest, 1) = 3;
         PutComputerUnit(kFriend, forest.x, forest.y, MoveMode::wheeled, 4);
       },
       city, 1},
      {"a mountain out of reach is no candidate",
       [&] {
         terrain_map.Cell(forest.x, forest.y, 0) = MoveTerrain::forest;
         terrain_map.Cell(city.x, city.y, 0) = MoveTerrain::mountain;
       },
       forest, 1},
      {"an empty hex of the cover it has is not worth a move",
       [&] { terrain_values(MoveTerrain::clear, 1) = 2, terrain_map.Cell(city.x, city.y, 0) = MoveTerrain::city; }, home, 0},
      {"cover of 7 is held and the unit is done", [&] { terrain_values(MoveTerrain::clear, 1) = 7,
                                                        terrain_map.Cell(forest.x, forest.y, 0) = MoveTerrain::forest; },
       home, 9},
  };
  for (const CoverCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearComputerMoveWorld();
    SetUp();
    c.build();
    PutComputerUnit(kUnit, home.x, home.y, MoveMode::wheeled, 4);
    PutComputerUnit(kEnemy, 14, 6, MoveMode::wheeled, 4);
    cur_unit = kUnit;
    int16_t x = 3, y = 3, flag = 0;
    AiEngageNearestEnemy(x, y, flag);
    EXPECT_EQ(Where(kUnit), c.expected);
    EXPECT_EQ(unit_table(kUnit, UnitField::moved), c.mark);
    EXPECT_EQ(flag, 8) << "the distance to the nearest enemy";
    EXPECT_EQ((Hex{x, y}), (Hex{0, 0}));
    EXPECT_EQ(ai_phase, 99);
  }
  // No enemy within 16 hexes: -1, and the unit is left alone.
  ClearComputerMoveWorld();
  SetUp();
  MakeComputerMoveWorld(30, 12, {{0, 5, 1, 1, 0}, {0, 5, 2, 2, 0}});
  PutComputerUnit(1, 2, 6, MoveMode::wheeled, 4);
  PutComputerUnit(2, 27, 6, MoveMode::wheeled, 4);
  terrain_values.Redim(14, 2);
  terrain_values(MoveTerrain::forest, 1) = 4;
  terrain_map.Cell(2, 7, 0) = MoveTerrain::forest;
  cur_unit = 1;
  int16_t x = 3, y = 3, flag = 0;
  AiEngageNearestEnemy(x, y, flag);
  EXPECT_EQ(flag, -1);
  EXPECT_EQ(Where(1), (Hex{2, 6}));
  EXPECT_EQ((Hex{x, y}), (Hex{0, 0}));
}

TEST_F(AttackLoop, ClosingWithTheEnemyTakesALinkedNeighbourFirstElseTheLastEmptyOne) {
  const Hex home{6, 6};
  struct Case {
    std::string name;
    std::function<void()> build;
    Hex expected;
  };
  const std::vector<Case> cases = {
      {"a linked neighbour to the south beats the empty ones after it",
       [&] { LayRoad(Neighbour(home, HexDirection::south).x, Neighbour(home, HexDirection::south).y,
                     {HexDirection::south}); },
       Neighbour(home, HexDirection::south)},
      {"without links the empty neighbour in the highest direction", [] {}, Neighbour(home, HexDirection::north_east)},
      {"a full neighbour is passed over",
       [&] { PutComputerUnit(kFriend, Neighbour(home, HexDirection::north_east).x,
                             Neighbour(home, HexDirection::north_east).y, MoveMode::wheeled, 4); },
       Neighbour(home, HexDirection::north)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearComputerMoveWorld();
    SetUp();
    c.build();
    PutComputerUnit(kUnit, home.x, home.y, MoveMode::wheeled, 4);
    cur_unit = kOther;
    AiCloseWithEnemy(kUnit);
    EXPECT_EQ(Where(kUnit), c.expected);
    EXPECT_EQ(cur_unit, kOther);
  }
}

// With every neighbour taken: a unit of the side to move goes on to the nearest hex of its reach, a unit
// of another side stops after the target and neighbour steps. A target left over from an earlier step
// has no hex, so nobody heads for (0, 0).
TEST_F(AttackLoop, OnlyTheSideToMoveGoesBeyondTheNeighbours) {
  for (const int side : {1, 2}) {
    SCOPED_TRACE(side == 1 ? "the side to move" : "another side");
    ClearComputerMoveWorld();
    SetUp();
    MakeComputerMoveWorld(16, 12, std::vector<WorldUnit>(9, WorldUnit{0, 2, 1, 1, 0}));
    const Hex home{6, 6};
    for (int16_t d = 1; d <= 6; ++d) {
      const Hex n = Neighbour(home, d);
      PutComputerUnit(1 + d, n.x, n.y, MoveMode::wheeled, 0);
    }
    SetUnitFields(8, {{UnitField::nation, 2}, {UnitField::side, 2}});
    PutComputerUnit(8, 14, 10, MoveMode::wheeled, 4);
    target_unit = 8;
    SetUnitFields(1, {{UnitField::side, side}});
    PutComputerUnit(1, home.x, home.y, MoveMode::wheeled, 4);
    AiCloseWithEnemy(1);
    if (side == 1) {
      EXPECT_EQ(HexDistance(Where(1).x, Where(1).y, home.x, home.y), 1);
    } else {
      EXPECT_EQ(Where(1), home);
    }
    target_unit = 0;
  }
}

// Surrounded in a hostile zone of control with no target: below strength 10 the unit retreats, and the
// retreat takes it onto the cover in reach (a forest two hexes east, not the first hex two away in the
// scan); at 10 it stays to close with the enemy, on the first hex two away in the scan.
TEST_F(AttackLoop, InAHostileZoneOnlyAUnitBelowStrengthTenRetreats) {
  const Hex home{6, 6}, cover{8, 6};
  Hex first_two_away{-1, -1};
  for (int x = 0; x <= 15 && first_two_away.x < 0; ++x)
    for (int y = 0; y <= 11 && first_two_away.x < 0; ++y)
      if (HexDistance(x, y, home.x, home.y) == 2) first_two_away = {x, y};
  ASSERT_NE(first_two_away, cover);
  const struct {
    int16_t strength;
    Hex expected;
  } cases[] = {{9, cover}, {10, first_two_away}};
  for (const auto& c : cases) {
    SCOPED_TRACE("strength " + std::to_string(c.strength));
    ClearComputerMoveWorld();
    SetUp();
    MakeComputerMoveWorld(16, 12, std::vector<WorldUnit>(9, WorldUnit{0, 2, 1, 1, 0}));
    for (int16_t d = 1; d <= 6; ++d) {
      const Hex n = Neighbour(home, d);
      PutComputerUnit(1 + d, n.x, n.y, MoveMode::wheeled, 0);
    }
    SetUnitFields(8, {{UnitField::nation, 2}, {UnitField::side, 2}});
    PutComputerUnit(8, 14, 10, MoveMode::wheeled, 4);
    terrain_values(MoveTerrain::forest, 1) = 4;
    terrain_map.Cell(cover.x, cover.y, 0) = MoveTerrain::forest;
    SetUnitFields(1, {{UnitField::strength, c.strength}, {UnitField::full_strength, c.strength}});
    PutComputerUnit(1, home.x, home.y, MoveMode::wheeled, 6);
    zoc_map(0, home.x, home.y) = 1;
    target_unit = 0;
    AiCloseWithEnemy(1);
    EXPECT_EQ(Where(1), c.expected);
  }
}

TEST_F(AttackLoop, ThePassesEndAndNeverFireAtAUnitNotAtWar) {
  // Unit 2 is armed (soft attack 3, range 1), three hexes from the enemy: it may be chosen but cannot
  // fire from where it stands.
  PutComputerUnit(kUnit, 2, 2, MoveMode::wheeled, 4);
  PutComputerUnit(kFriend, 5, 6, MoveMode::wheeled, 4);
  PutComputerUnit(kEnemy, 8, 6, MoveMode::wheeled, 4);
  PutComputerUnit(kOther, 3, 3, MoveMode::wheeled, 4);
  unit_equipment(2, kFriend) = 3;
  unit_table(kFriend, UnitField::soft_attack) = 3;
  unit_table(kFriend, UnitField::weapon_range) = 1;
  struct Case {
    std::string name;
    std::function<void()> build;
  };
  const std::vector<Case> cases = {
      {"an enemy the chosen firer cannot reach: it is not chosen twice", [] { target_unit = kEnemy; }},
      {"a friendly target left over", [] { target_unit = kOther; }},
      {"a destroyed enemy", [] { target_unit = kEnemy, unit_table(kEnemy, UnitField::strength) = 0; }},
      {"an enemy at peace", [] { target_unit = kEnemy, war_matrix(1, 2) = war_matrix(2, 1) = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.build();
    cur_unit = kUnit;
    AiAttackLoop();
    EXPECT_EQ(cur_unit, kUnit);
    for (int u = 1; u <= unit_count; ++u) EXPECT_EQ(unit_table(u, UnitField::fired), 0) << "unit " << u;
    EXPECT_EQ(Where(kFriend), (Hex{5, 6})) << "a firer sent nowhere stays where it stands";
    EXPECT_EQ(Where(kUnit), (Hex{2, 2}));
    unit_table(kEnemy, UnitField::strength) = 5;
    war_matrix(1, 2) = war_matrix(2, 1) = 1;
  }
}

// A unit that reached its go-to destination with an unseen enemy within its reach scouts the hexes it
// could reach: the units there are revealed, and the unit stays on its own hex and in its chain.
TEST_F(AttackLoop, EngagingScoutsTheReachAndLeavesTheUnitInPlace) {
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) recon_map(1, x, y) = recon_map(0, x, y) = 0;
  PutComputerUnit(kUnit, 6, 6, MoveMode::wheeled, 6);
  PutComputerUnit(kEnemy, 8, 6, MoveMode::wheeled, 4);
  unit_table(kEnemy, UnitField::spotted) = 0;
  cur_unit = kOther;
  EngageNearbyEnemy(kUnit);
  EXPECT_EQ(cur_unit, kOther);
  EXPECT_EQ(Where(kUnit), (Hex{6, 6}));
  EXPECT_EQ(ChainFrom(ground_stack(6, 6)), (std::vector<int>{kUnit}));
  EXPECT_GT(unit_table(kEnemy, UnitField::spotted), 0) << "the enemy was revealed";
  EXPECT_EQ(recon_map(1, 9, 6), 1) << "a neighbour of a scouted hex is seen";
  EXPECT_EQ(recon_map(1, 0, 0), 0) << "the map's edge is never scouted";

  // Every enemy within reach already spotted: nothing is scouted.
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) recon_map(1, x, y) = 0;
  EngageNearbyEnemy(kUnit);
  EXPECT_EQ(recon_map(1, 9, 6), 0);
  EXPECT_EQ(Where(kUnit), (Hex{6, 6}));
}

}  // namespace
