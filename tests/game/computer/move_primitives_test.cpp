// The computer's one-step moves on a small clear map (8 x 6, every hex held by nation 1, the side to
// move, played by the computer): the step toward a hex, clearing a hex, the air defence beside its
// artillery, the headquarters' move, and the move itself.

#include "game/computer/move_primitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/computer/ai_step_log.h"
#include "game/computer/unit_tasks.h"
#include "game/dialogs/debug_switches.h"
#include "game/movement/mounting.h"
#include "tests/support/route_world.h"

namespace {

class MovePrimitives : public ::testing::Test {
 protected:
  // Units: 1 and 3 of nation 1 (the computer's, side 1), 2 of nation 1 too, 4 of nation 2 (side 2).
  void SetUp() override {
    MakeRouteWorld();
    MakeMoveWorld(8, 6, {WorldUnit{0, 5, 1, 1, 0}, WorldUnit{0, 5, 1, 1, 0}, WorldUnit{0, 5, 1, 1, 0}, WorldUnit{0, 5, 2, 2, 0}});
    land_mass.Redim(map_max_x, map_max_y);
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) land_mass(x, y) = 1;
    NationRecord.ai_posture(1) = 10;
    stack_limit = 30;
    for (int u = 1; u <= unit_count; ++u) unit_table(u, UnitField::EnterTurn) = 0;
    turn = 1;
    computer_busy = -1;
    RecordAiSteps(true);
  }
  void TearDown() override {
    RecordAiSteps(false);
    computer_busy = 0;
    debug_mode = 0;
    MakeRouteWorld();
  }
  static void Put(int u, int x, int y, int move_rate = 6) { PutRouteUnit(u, x, y, MoveMode::wheeled, move_rate); }
  static std::pair<int, int> At(int u) { return {unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)}; }
  static void Link(int x, int y) { terrain_map.Cell(x, y, HexDirection::north) = 1; }
  static std::pair<int, int> Neighbour(int x, int y, int16_t direction) {
    int16_t nx = static_cast<int16_t>(x), ny = static_cast<int16_t>(y);
    StepToNeighbourHex(nx, ny, direction);
    return {nx, ny};
  }
  static int Ran(const std::string& step) {
    const auto& steps = RecordedAiSteps();
    return static_cast<int>(std::count(steps.begin(), steps.end(), step));
  }
};

// The step toward (5, 2) from (2, 2): the nearer neighbours are those of directions 1 (south-east) and
// 6 (north-east).
TEST_F(MovePrimitives, TheStepTowardAHex) {
  struct Case { const char* why; void (*before)(); std::pair<int, int> to; };
  const Case cases[] = {
      {"no nearer passable neighbour: stays",
       [] {
         for (int16_t d = 1; d <= 6; ++d) {
           const auto [nx, ny] = Neighbour(2, 2, d);
           terrain_map.Cell(nx, ny, 0) = MoveTerrain::mountain;
         }
       },
       {2, 2}},
      {"two linked neighbours: the higher direction",
       [] {
         for (int16_t d : {1, 6}) {
           const auto [nx, ny] = Neighbour(2, 2, d);
           Link(nx, ny);
         }
       },
       Neighbour(2, 2, 6)},
      {"no link: the first nearer free neighbour", [] {}, Neighbour(2, 2, 1)},
      {"no link: an empty one before a stacked one",
       [] {
         const auto [nx, ny] = Neighbour(2, 2, 1);
         Put(3, nx, ny, 0);
       },
       Neighbour(2, 2, 6)},
  };
  for (const Case& c : cases) {
    SetUp();
    Put(1, 2, 2);
    c.before();
    StepUnitTowardHex(1, 5, 2);
    EXPECT_EQ(At(1), c.to) << c.why;
    EXPECT_EQ(cur_unit, 0) << c.why << ": cur_unit given back";
  }
}

// A unit on the map's edge: the neighbours off the map are never weighed, and it steps to one on it.
TEST_F(MovePrimitives, TheStepWeighsOnlyNeighboursOnTheMap) {
  Put(1, 0, 3);
  StepUnitTowardHex(1, 0, 0);
  const auto [x, y] = At(1);
  EXPECT_TRUE(x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y);
  EXPECT_LT(HexDistance(x, y, 0, 0), 3) << "one hex nearer";
}

// Clearing a hex: an empty hex gives 0; a hex of a person's units or of the other side moves nothing and
// leaves `remaining` as it was; the computer's own unit steps off, but never to column or row 0: from
// (1, 1) the first hex of its rings, and so its best, lies in row 0, and it stays.
TEST_F(MovePrimitives, ClearingAHex) {
  struct Case { const char* why; int unit, nation_posture, x, y; int remaining; bool moved_off; };
  const Case cases[] = {{"an empty hex", 0, 10, 3, 3, 0, false},
                        {"a person's unit", 2, 0, 3, 3, 77, false},
                        {"the other side's unit", 4, 10, 3, 3, 77, false},
                        {"the computer's own unit steps off", 2, 10, 3, 3, 0, true},
                        {"its best hex in row 0: it stays", 2, 10, 1, 1, 2, false}};
  for (const Case& c : cases) {
    SetUp();
    NationRecord.ai_posture(1) = static_cast<int16_t>(c.nation_posture);
    if (c.unit != 0) Put(c.unit, c.x, c.y);
    current_side = 1;
    int16_t remaining = 77;
    AiStepFromHex(static_cast<int16_t>(c.x), static_cast<int16_t>(c.y), 0, 0, remaining);
    EXPECT_EQ(remaining, c.remaining) << c.why;
    if (c.unit != 0) {
      EXPECT_EQ(At(c.unit) != std::make_pair(c.x, c.y), c.moved_off) << c.why;
    }
  }
}

// The computer mounts a rider on its horses as a person does, and asks the rider to move: the horses move,
// carrying the rider in their load, and the rider gets down where they stop.
TEST_F(MovePrimitives, ARiderThatMountsIsCarriedByItsHorses) {
  constexpr int kRider = 1, kHorses = 2;
  constexpr int kMoveModeWord = 16, kAnimationWord = 25, kMountedIconWord = 41;
  Put(kRider, 2, 2);
  Put(kHorses, 2, 2);
  unit_table(kHorses, UnitField::clss) = 15;
  SetEquipmentWords(kHorses, {{kMoveModeWord, 3}, {kAnimationWord, 1501}});
  SetEquipmentWords(kRider, {{kMountedIconWord, 77}});
  current_side = 1;
  current_nation = 1;
  MountDismount(kRider);
  ASSERT_EQ(unit_table(kHorses, UnitField::trans2), kRider);
  AiMoveUnitTo(kRider, 4, 2);
  EXPECT_EQ(At(kHorses), std::make_pair(4, 2));
  EXPECT_EQ(unit_table(kHorses, UnitField::trans2), kRider) << "the rider rides on";
  EXPECT_EQ(unit_table(kRider, UnitField::status), -1);
  EXPECT_EQ(ChainFrom(ground_stack(4, 2)), std::vector<int>{kHorses});
  EXPECT_EQ(ground_stack(2, 2), 0) << "nobody is left behind";
  MountDismount(kHorses);
  EXPECT_EQ(At(kRider), std::make_pair(4, 2));
  EXPECT_EQ(unit_table(kRider, UnitField::status), 0);
  EXPECT_EQ(unit_table(kRider, UnitField::trans1), kHorses);
}

TEST_F(MovePrimitives, TheMoveItself) {
  // To its own hex: nothing, not even the fire mark.
  Put(1, 2, 2);
  AiMoveUnitTo(1, 2, 2);
  EXPECT_EQ(unit_table(1, UnitField::fired), 0);
  EXPECT_EQ(Ran("AiMoveUnitTo"), 1);
  // A unit that moved already is not moved again, but is marked as fired.
  unit_table(1, UnitField::moved) = 1;
  AiMoveUnitTo(1, 3, 2);
  EXPECT_EQ(At(1), std::make_pair(2, 2));
  EXPECT_EQ(unit_table(1, UnitField::fired), 9);
}

// An artillery unit whose attached air defence already stands on a linked hex leaves its other attached
// units where they are; the step beside the artillery leaves debug mode as it was.
TEST_F(MovePrimitives, TheAirDefenceBesideItsArtillery) {
  Put(2, 4, 2);
  unit_table(2, UnitField::clss) = 4;
  Put(1, 5, 4);
  Put(3, 1, 1);
  for (int u : {1, 3}) {
    unit_table(u, UnitField::clss) = 5;
    unit_table(u, UnitField::cmdr) = 2;
  }
  Link(5, 4);
  int16_t placed = -1;
  MoveAttachedAirDefence(2, placed);
  EXPECT_EQ(placed, 1);
  EXPECT_EQ(At(3), std::make_pair(1, 1));

  debug_mode = 13;
  AiStepToBestNeighbour(3, 2);
  EXPECT_EQ(debug_mode, 13);
  EXPECT_EQ(HexDistance(At(3).first, At(3).second, 4, 2) < HexDistance(1, 1, 4, 2), true) << "closer to its artillery";
}

// A headquarters regroups its division, then goes to its first living, arrived unit; without one it only
// regroups; standing with it already it counts as moved.
TEST_F(MovePrimitives, TheHeadquartersGoesToItsDivision) {
  // moves: the moves asked for, the division's unit sent toward the hex by the regrouping first, then
  // the headquarters to it.
  struct Case { const char* why; int unit_x, unit_strength; int moves; int moved; };
  const Case cases[] = {{"no living unit: only the regrouping", 5, 0, 0, 0},
                        {"its unit two hexes away", 4, 5, 2, 1},
                        {"its unit on its own hex: the unit leaves it, the headquarters follows", 2, 5, 2, 1}};
  for (const Case& c : cases) {
    SetUp();
    Put(1, 2, 2);
    Put(3, c.unit_x, 2);
    unit_table(3, UnitField::cmdr) = 1;
    unit_table(3, UnitField::strength) = static_cast<int16_t>(c.unit_strength);
    AiMoveHqGroup(1, 6, 2);
    EXPECT_EQ(Ran("RegroupDivisionPhase"), 1) << c.why;
    EXPECT_EQ(Ran("AiMoveUnitTo"), c.moves) << c.why;
    EXPECT_EQ(unit_table(1, UnitField::moved), c.moved) << c.why;
  }
}

}  // namespace
