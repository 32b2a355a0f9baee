#include "game/movement/ground_path.h"

#include <gtest/gtest.h>

#include <functional>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/movement_range.h"
#include "game/movement/route_field.h"
#include "game/purchase/engineer_abilities.h"
#include "tests/support/move_world.h"

namespace {

using Hex = std::pair<int, int>;

// The hexes a walk down the field visits from `start` with the lowest recorded step cost each time, as
// the human move walks; it stops at `target`, where no direction is left, or after 400 steps.
std::vector<Hex> WalkDownField(Hex start, Hex target) {
  std::vector<Hex> walked;
  int16_t x = static_cast<int16_t>(start.first), y = static_cast<int16_t>(start.second);
  while (Hex{x, y} != target && walked.size() < 400) {
    int16_t spare = 0, direction = 0;
    PickLowestHexsideLink(x, y, spare, direction);
    if (direction == 0) break;
    StepToNeighbourHex(x, y, direction);
    walked.push_back({x, y});
  }
  return walked;
}

// Fewest steps from `start` to `target` over hexes that `open` allows, by a breadth-first walk.
int FewestSteps(Hex start, Hex target, const std::function<bool(int, int)>& open) {
  std::vector<int> steps(static_cast<size_t>((map_max_x + 1) * (map_max_y + 1)), -1);
  auto at = [](int x, int y) -> size_t { return static_cast<size_t>(x + y * (map_max_x + 1)); };
  std::queue<Hex> queue;
  steps[at(start.first, start.second)] = 0;
  queue.push(start);
  while (!queue.empty()) {
    const Hex hex = queue.front();
    queue.pop();
    for (int16_t d = 1; d <= 6; ++d) {
      int16_t nx = static_cast<int16_t>(hex.first), ny = static_cast<int16_t>(hex.second);
      StepToNeighbourHex(nx, ny, d);
      if (nx < 0 || ny < 0 || nx > map_max_x || ny > map_max_y || !open(nx, ny) || steps[at(nx, ny)] >= 0) continue;
      steps[at(nx, ny)] = steps[at(hex.first, hex.second)] + 1;
      queue.push({nx, ny});
    }
  }
  return steps[at(target.first, target.second)];
}

// Solves the mover's path from its hex to `target`; returns the start hex's value (mode) and sets
// `first` to the first step.
int Solve(Hex target, int16_t& first) {
  int16_t fx = unit_table(1, UnitField::mapx), fy = unit_table(1, UnitField::mapy);
  int16_t tx = static_cast<int16_t>(target.first), ty = static_cast<int16_t>(target.second), unit = 1, mode = 0;
  cur_unit = 1;
  SolveGroundPath(fx, fy, tx, ty, unit, mode, first);
  return mode;
}

class GroundPath : public testing::Test {
 protected:
  void TearDown() override {
    FreeGameArrays();
    cur_unit = 0;
    computer_busy = 0;
  }
};

// One solved route: a small world, the mover's start, the target, the value the start hex must get and
// the hexes the walk must pass (all of them in order, or only the number of steps when empty).
struct RouteCase {
  std::string name;
  std::function<void()> build;
  Hex start, target;
  int value;
  int steps;
  std::vector<Hex> passes;
};

// Wheeled units pay 2 a clear hex, 1 along a road, 6 into a river hex (1 where an allied unit with
// assault boats stands), and a whole move rate (12) for leaving a hex in an enemy zone of control.
TEST_F(GroundPath, RoutesAreTheCheapestAndTheWalkFollowsThem) {
  const std::vector<RouteCase> cases = {
      {"open ground", [] {}, {1, 2}, {6, 2}, 10, 5, {}},
      {"a road is taken",
       [] {
         // Four steps either way: 8 across the clear hexes, 4 along the road.
         LayRoad(1, 2, {HexDirection::north_east, HexDirection::north_east, HexDirection::south_east,
                        HexDirection::south_east});
       },
       {1, 2}, {5, 2}, 4, 4, {{2, 1}, {3, 1}, {4, 1}, {5, 2}}},
      {"a road needs both facing hexsides",
       [] {
         LayRoad(1, 2, {HexDirection::north_east, HexDirection::north_east, HexDirection::south_east,
                        HexDirection::south_east});
         // The hexside of (3, 1) that faces (2, 1) loses its link: that step is a clear one.
         terrain_map(3, 1, HexDirection::south_west) = 0;
       },
       {1, 2}, {5, 2}, 5, 4, {}},
      {"a river hex costs its price",
       [] { terrain_map(3, 2, 0) = MoveTerrain::river; terrain_map(3, 3, 0) = MoveTerrain::forest; },
       {2, 2}, {4, 2}, 5, 2, {{3, 3}, {4, 2}}},
      {"allied assault boats make a river hex cheap",
       [] {
         for (int y = 0; y <= map_max_y; ++y) terrain_map(3, y, 0) = MoveTerrain::river;
         unit_equipment(35, 2) = 4;
         PlaceUnitInHex(3, 2, 2);
       },
       {2, 2}, {4, 2}, 4, 2, {{3, 2}, {4, 2}}},
      {"leaving a hex in an enemy zone costs the whole move rate", [] { zoc_map(0, 1, 2) = 1; }, {1, 2}, {4, 2}, 18, 3,
       {}},
      {"a hex seen to hold an enemy is not entered",
       [] {
         unit_table(2, UnitField::nation) = 2;
         unit_table(2, UnitField::side) = 2;
         PlaceUnitInHex(2, 2, 2);
         recon_map(1, 2, 2) = 1;
       },
       {1, 2}, {3, 2}, 4, 2, {{2, 1}, {3, 2}}},
  };
  for (const RouteCase& c : cases) {
    SCOPED_TRACE(c.name);
    MakeMoveWorld(9, 6, {{}, {}});
    PlaceMover(1, c.start.first, c.start.second, 12);
    c.build();
    int16_t first = 0;
    EXPECT_EQ(Solve(c.target, first), c.value);
    EXPECT_NE(first, 0);
    EXPECT_EQ(maze(c.target.first, c.target.second), 0);
    const std::vector<Hex> walked = WalkDownField(c.start, c.target);
    ASSERT_FALSE(walked.empty());
    EXPECT_EQ(walked.back(), c.target);
    EXPECT_EQ(static_cast<int>(walked.size()), c.steps);
    if (!c.passes.empty()) {
      EXPECT_EQ(walked, c.passes);
    }
    FreeGameArrays();
  }
}

// A sea with one gap: the field leads through the gap by the fewest land hexes, never over water.
TEST_F(GroundPath, TheRouteGoesAroundWater) {
  MakeMoveWorld(12, 10, {{}});
  for (int y = 0; y <= 8; ++y) terrain_map(5, y, 0) = MoveTerrain::sea;
  terrain_map(6, 2, 0) = MoveTerrain::sea;
  PlaceMover(1, 2, 3, 20);
  int16_t first = 0;
  const int value = Solve({9, 3}, first);
  const auto land = [](int x, int y) { return terrain_map(x, y, 0) != MoveTerrain::sea; };
  const int fewest = FewestSteps({2, 3}, {9, 3}, land);
  EXPECT_EQ(value, 2 * fewest);
  const std::vector<Hex> walked = WalkDownField({2, 3}, {9, 3});
  EXPECT_EQ(static_cast<int>(walked.size()), fewest);
  for (const Hex& hex : walked) EXPECT_TRUE(land(hex.first, hex.second)) << hex.first << "," << hex.second;
  EXPECT_EQ(maze(5, 4), -2);
}

// A start more than the solved box away from the target still gets its real value (it never reads as
// the target), and a route dearer than 255 points is still walked to its end.
TEST_F(GroundPath, FarStartsAndLongRoutesKeepTheirRealValue) {
  MakeMoveWorld(60, 5, {{}});
  PlaceMover(1, 2, 2, 10);
  int16_t first = 0;
  EXPECT_EQ(Solve({30, 2}, first), 56);
  EXPECT_EQ(WalkDownField({2, 2}, {30, 2}).size(), 28u);
  FreeGameArrays();

  MakeMoveWorld(170, 4, {{}});
  PlaceMover(1, 0, 2, 6);
  EXPECT_EQ(Solve({160, 2}, first), 320);
  const std::vector<Hex> walked = WalkDownField({0, 2}, {160, 2});
  ASSERT_EQ(walked.size(), 160u);
  EXPECT_EQ(walked.back(), (Hex{160, 2}));
}

// A computer-played nation solves only within the reach of its rings: a detour beyond it leaves the
// start without a route, where a person's unit finds the way round.
TEST_F(GroundPath, AComputerPlayedNationStopsAtItsRingReach) {
  for (int16_t posture : {0, 1}) {
    SCOPED_TRACE(posture);
    MakeMoveWorld(10, 14, {{}});
    for (int y = 0; y <= 12; ++y) terrain_map(4, y, 0) = MoveTerrain::sea;
    PlaceMover(1, 2, 2, 4);
    NationRecord.ai_posture(1) = posture;
    int16_t first = 0;
    const int value = Solve({6, 2}, first);
    if (posture == 0) {
      EXPECT_GT(value, 0);
      EXPECT_NE(first, 0);
    } else {
      EXPECT_EQ(value, -1);
      EXPECT_EQ(first, 0);
    }
    FreeGameArrays();
  }
}

// The field's tags and cleared area: kind 2, no recorded target, the target 0 and the hexes of the
// solved box that no route leaves -1 or -2.
TEST_F(GroundPath, TheFieldIsTaggedAndCleared) {
  MakeMoveWorld(8, 6, {{}});
  terrain_map(7, 5, 0) = MoveTerrain::mountain;
  PlaceMover(1, 1, 1, 12);
  maze_kind = 0;
  field_target_x = field_target_y = 3;
  int16_t first = 0;
  Solve({4, 3}, first);
  EXPECT_EQ(maze_kind, 2);
  EXPECT_EQ(field_target_x, -1);
  EXPECT_EQ(field_target_y, -1);
  EXPECT_EQ(maze(7, 5), -2);
  EXPECT_EQ(cur_layer_air, 0);
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y)
      if (Hex{x, y} != Hex{4, 3} && Hex{x, y} != Hex{7, 5}) {
        EXPECT_GT(maze(x, y), 0) << x << "," << y;
      }
}

// The downhill step of the computer's fields: the lowest value above 0 wins; an occupied sea hex next
// to land is refused in a distance field (and keeps a value that shuns it); nothing acceptable gives
// 32000 and no direction.
TEST_F(GroundPath, NextStepDownFieldChoosesTheLowestAcceptableNeighbour) {
  MakeMoveWorld(5, 5, {{}, {}});
  PlaceMover(1, 2, 2, 6);
  cur_unit = 1;
  maze.Fill(9);
  maze(2, 1) = 4;  // north
  maze(3, 2) = 3;  // south-east of an even column: (3, 2)
  int16_t x = 2, y = 2, best = 0, direction = 0;
  maze_kind = 5;
  NextStepDownField(x, y, best, direction);
  EXPECT_EQ(best, 3);
  EXPECT_EQ(direction, HexDirection::north_east);

  terrain_map(3, 2, 0) = MoveTerrain::sea;
  PlaceUnitInHex(3, 2, 2);
  NextStepDownField(x, y, best, direction);
  EXPECT_EQ(best, 4);
  EXPECT_EQ(direction, HexDirection::north);
  EXPECT_EQ(maze(3, 2), 32001);

  maze.Fill(0);
  NextStepDownField(x, y, best, direction);
  EXPECT_EQ(best, 32000);
  EXPECT_EQ(direction, 0);
}

}  // namespace
