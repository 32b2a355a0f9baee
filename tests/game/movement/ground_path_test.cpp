#include "game/movement/ground_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <queue>
#include <random>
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
#include "tests/support/sight_and_reach_world.h"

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
  void TearDown() override { EndSightAndReachWorld(); }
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
         terrain_map.Cell(3, 1, HexDirection::south_west) = 0;
       },
       {1, 2}, {5, 2}, 5, 4, {}},
      {"a river hex costs its price",
       [] { terrain_map.Cell(3, 2, 0) = MoveTerrain::river; terrain_map.Cell(3, 3, 0) = MoveTerrain::forest; },
       {2, 2}, {4, 2}, 5, 2, {{3, 3}, {4, 2}}},
      {"allied assault boats make a river hex cheap",
       [] {
         for (int y = 0; y <= map_max_y; ++y) terrain_map.Cell(3, y, 0) = MoveTerrain::river;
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

// A negative move rate is an immobilized vehicle's: it has no points to pay for leaving an enemy zone of
// control, so its field is that of a unit with none left, and no hex is valued below the hex it is
// reached from. (Both have no points left, so that they solve the same box.)
TEST_F(GroundPath, AnImmobilizedUnitPaysNothingToLeaveAZone) {
  auto field = [](int rate) {
    MakeMoveWorld(12, 7, {{}});
    PlaceMover(1, 2, 3, rate);
    unit_table(1, UnitField::moves_used) = static_cast<int16_t>(rate);
    for (int x = 4; x <= 7; ++x)
      for (int y = 1; y <= 5; ++y) zoc_map(0, x, y) = 1;
    int16_t first = 0;
    Solve({10, 3}, first);
    std::vector<int16_t> values(maze.data(), maze.data() + maze.size());
    FreeGameArrays();
    return values;
  };
  EXPECT_EQ(field(-6), field(0));
}

// A sea with one gap: the field leads through the gap by the fewest land hexes, never over water.
TEST_F(GroundPath, TheRouteGoesAroundWater) {
  MakeMoveWorld(12, 10, {{}});
  for (int y = 0; y <= 8; ++y) terrain_map.Cell(5, y, 0) = MoveTerrain::sea;
  terrain_map.Cell(6, 2, 0) = MoveTerrain::sea;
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

// A unit that has spent more points than its rate gets a box narrower than the rectangle of start and
// target, which can leave the target outside it: the field still leads into the target and the walk
// ends there.
TEST_F(GroundPath, ASpentAllowanceStillLeadsIntoTheTarget) {
  MakeMoveWorld(10, 5, {{}});
  PlaceMover(1, 2, 2, 6);
  unit_table(1, UnitField::moves_used) = 7;
  int16_t first = 0;
  EXPECT_EQ(Solve({4, 2}, first), 4);
  const std::vector<Hex> walked = WalkDownField({2, 2}, {4, 2});
  EXPECT_EQ(walked, (std::vector<Hex>{{3, 2}, {4, 2}}));
}

// A computer-played nation solves only within the reach of its rings: a detour beyond it leaves the
// start without a route, where a person's unit finds the way round.
TEST_F(GroundPath, AComputerPlayedNationStopsAtItsRingReach) {
  for (int16_t posture : {0, 1}) {
    SCOPED_TRACE(posture);
    MakeMoveWorld(10, 14, {{}});
    for (int y = 0; y <= 12; ++y) terrain_map.Cell(4, y, 0) = MoveTerrain::sea;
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
  terrain_map.Cell(7, 5, 0) = MoveTerrain::mountain;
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

  terrain_map.Cell(3, 2, 0) = MoveTerrain::sea;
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

// ---- The plain field, written straight from the rule over the map's own tables ----------------------
//
// The field as repeated relaxations of every hex through its neighbours settle it: each hex of the solved
// box gets the cheapest sum of step costs and zone-of-control leaving charges to the target. The box is
// the rule's (around the target, or the rectangle of start and target widened by the points left for a
// target more than three turns' moves away), with the start always in it; a computer-played nation values
// only the hexes within its ring reach (the larger of the distance and the move rate).

struct PlainField {
  std::vector<int> value;  // by hex, x fastest; INT_MAX where the field holds no route value
  int columns = 0;
  int At(int x, int y) const { return value[static_cast<size_t>(x + y * columns)]; }
};

bool PlainAllied(int a, int b) {
  return a >= 0 && b >= 0 && a <= alliance_matrix.Upper(1) && b <= alliance_matrix.Upper(2) && alliance_matrix(a, b) == 1;
}
bool PlainAtWar(int a, int b) {
  return a >= 0 && b >= 0 && a <= war_matrix.Upper(1) && b <= war_matrix.Upper(2) && war_matrix(a, b) == 1;
}
bool OnTheMap(int x, int y) { return x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y; }
int PlainCondition(int x, int y) { return Weather_Rules == 1 ? weather_map(x, y) / 8 : ground_condition; }
int PlainMoveCost(int terrain, int mode, int condition) {
  if (terrain > move_costs.Upper(1) || mode < 0 || mode > move_costs.Upper(2) || condition > move_costs.Upper(3)) return 255;
  return move_costs(terrain, mode, condition);
}
bool InZone(int x, int y) {
  const int layer = unit_table(cur_unit, UnitField::surface_or_air);
  return layer >= 0 && layer <= 1 && zoc_map(layer, x, y) != 0;
}
bool BoatsAhead(int x, int y) {
  for (int u = ground_stack(x, y); u != 0; u = unit_table(u, UnitField::next_unit)) {
    if (!PlainAllied(unit_table(u, UnitField::nation), current_nation)) return false;
    if (HasAssaultBoats(static_cast<int16_t>(u)) == 1) return true;
  }
  return false;
}

// The field's cost of the step from (x, y) into its neighbour toward d, -1 when it cannot be taken.
int PlainStep(int x, int y, int d) {
  int16_t nx = static_cast<int16_t>(x), ny = static_cast<int16_t>(y);
  StepToNeighbourHex(nx, ny, static_cast<int16_t>(d));
  const int mode = unit_table(cur_unit, UnitField::move_mode), rate = unit_table(cur_unit, UnitField::move_rate);
  if (mode == 5 || mode == 6) return 1;
  const bool road = terrain_map(x, y, d) != 0 && terrain_map(nx, ny, OppositeDirection(static_cast<int16_t>(d))) != 0;
  if (mode == 9) return road ? 1 : -1;
  int kind = road ? 5 : terrain_map(nx, ny, 0);
  if ((kind == 2 || kind == 11 || kind == 12) && BoatsAhead(nx, ny)) kind = 1;
  const int cost = PlainMoveCost(kind, mode, PlainCondition(nx, ny));
  if (cost == 255) return -1;
  return cost == 254 ? rate + 1 : cost;
}

// Builds the plain field of cur_unit from (fx, fy) to (tx, ty) into `maze` and returns the route values.
PlainField PlainSolve(int fx, int fy, int tx, int ty) {
  const int u = cur_unit;
  const int rate = unit_table(u, UnitField::move_rate), mode = unit_table(u, UnitField::move_mode);
  const int nation = unit_table(u, UnitField::nation), layer = unit_table(u, UnitField::surface_or_air);
  auto cut = [](int x0, int y0, int x1, int y1) {
    return std::array<int, 4>{std::max(x0, 0), std::max(y0, 0), std::min<int>(x1, map_max_x), std::min<int>(y1, map_max_y)};
  };
  const int o = rate > 19 ? rate + 1 : 20;
  std::array<int, 4> box = cut(tx - o, ty - o, tx + o, ty + o);
  const std::array<int, 4> around = box;
  const int distance = HexDistance(fx, fy, tx, ty);
  int left = rate - unit_table(u, UnitField::moves_used);
  if (move_mode_uses_fuel(mode) == 1) left = std::min<int>(left, unit_table(u, UnitField::fuel));
  if (3 * left < distance)
    box = cut(std::min(fx, tx) - left, std::min(fy, ty) - left, std::max(fx, tx) + left, std::max(fy, ty) + left);
  box = {std::min(box[0], fx), std::min(box[1], fy), std::max(box[2], fx), std::max(box[3], fy)};
  const std::array<int, 4> cleared = cut(std::min(box[0], around[0]) - 1, std::min(box[1], around[1]) - 1,
                                         std::max(box[2], around[2]) + 1, std::max(box[3], around[3]) + 1);
  const auto in = [](const std::array<int, 4>& b, int x, int y) { return x >= b[0] && x <= b[2] && y >= b[1] && y <= b[3]; };

  maze.Redim(map_max_x, map_max_y);
  for (int x = cleared[0]; x <= cleared[2]; ++x)
    for (int y = cleared[1]; y <= cleared[3]; ++y) {
      bool blocked = false;
      int top = ground_stack(x, y);
      if (mode == 5) {
        top = air_stack(x, y);
      } else if (mode == 6) {
        blocked = PlainMoveCost(terrain_map(x, y, 0), 6, 0) == 255;
        top = 0;
        for (int v = ground_stack(x, y); v != 0 && top == 0; v = unit_table(v, UnitField::next_unit))
          if (unit_table(v, UnitField::spotted) == 1) top = v;
      } else if (mode == 9) {
        blocked = !PlainAllied(control_map(x, y, 0), nation) || zoc_map(0, x, y) == 1;
        top = 0;
      } else {
        blocked = PlainMoveCost(terrain_map(x, y, 0), mode, PlainCondition(x, y)) == 255;
      }
      if (recon_map(1, x, y) == 1 && top != 0 && !PlainAllied(unit_table(top, UnitField::nation), nation)) blocked = true;
      const int controller = control_map(x, y, 0);
      if (computer_busy == -1 && layer == 0 && controller != 0 && !PlainAllied(nation, controller) &&
          !PlainAtWar(nation, controller))
        blocked = true;
      maze(x, y) = static_cast<int16_t>(blocked ? -2 : -1);
    }
  maze(tx, ty) = 0;
  const int ux = unit_table(u, UnitField::mapx), uy = unit_table(u, UnitField::mapy);
  if (maze(ux, uy) < 0) maze(ux, uy) = -1;

  const bool computer = NationRecord.ai_posture(nation) > 0;
  const int reach = std::max(distance, rate);
  PlainField field;
  field.columns = map_max_x + 1;
  field.value.assign(static_cast<size_t>((map_max_x + 1) * (map_max_y + 1)), INT_MAX);
  field.value[static_cast<size_t>(tx + ty * field.columns)] = 0;
  for (bool changed = true; changed;) {
    changed = false;
    for (int y = box[1]; y <= box[3]; ++y)
      for (int x = box[0]; x <= box[2]; ++x) {
        if ((x == tx && y == ty) || maze(x, y) == -2 || (computer && HexDistance(x, y, tx, ty) > reach)) continue;
        int& here = field.value[static_cast<size_t>(x + y * field.columns)];
        for (int d = 1; d <= 6; ++d) {
          int16_t nx = static_cast<int16_t>(x), ny = static_cast<int16_t>(y);
          StepToNeighbourHex(nx, ny, static_cast<int16_t>(d));
          // The target leads even where a short allowance leaves it outside the box.
          const bool target = nx == tx && ny == ty;
          if (!OnTheMap(nx, ny) || (!in(box, nx, ny) && !target) || field.At(nx, ny) == INT_MAX) continue;
          const int step = PlainStep(x, y, d);
          if (step < 0) continue;
          const int candidate = step + (InZone(x, y) ? rate : 0) + field.At(nx, ny);
          if (candidate < here) {
            here = candidate;
            changed = true;
          }
        }
      }
  }
  for (int y = box[1]; y <= box[3]; ++y)
    for (int x = box[0]; x <= box[2]; ++x)
      if (field.At(x, y) != INT_MAX && !(x == tx && y == ty)) maze(x, y) = static_cast<int16_t>(std::min(field.At(x, y), 32000));
  return field;
}

// The step cost the plain field gives for leaving (x, y) toward d and following the field: 0 unless both
// hexes hold a route value (the target's 0 counts; the target itself records none).
int PlainStepCost(const PlainField& field, int x, int y, int d, int tx, int ty) {
  int16_t nx = static_cast<int16_t>(x), ny = static_cast<int16_t>(y);
  StepToNeighbourHex(nx, ny, static_cast<int16_t>(d));
  if ((x == tx && y == ty) || field.At(x, y) == INT_MAX || !OnTheMap(nx, ny) || field.At(nx, ny) == INT_MAX) return 0;
  const int step = PlainStep(x, y, d);
  if (step < 0) return 0;
  const int charge = InZone(x, y) && InZone(nx, ny) ? unit_table(cur_unit, UnitField::move_rate) : 0;
  return std::min(step + field.At(nx, ny) + charge, 32000);
}

// A random world for the path: every terrain kind at random prices (free, dear, a whole move, closed),
// links one-sided and two-sided, roads and railways, control by four nations (nation 4 neither allied
// with nor at war with the others), sight, zones, weather, stacks with and without assault boats; unit 1
// the mover, of any move mode, with any allowance; sometimes computer-played, sometimes in computer play.
void MakeRandomPathWorld(std::mt19937& random) {
  auto roll = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const bool large = roll(4) == 0;
  const int columns = large ? 40 + roll(40) : 4 + roll(20), rows = large ? 30 + roll(40) : 4 + roll(20);
  const int count = 1 + roll(14);
  std::vector<WorldUnit> units;
  for (int i = 0; i < count; ++i) {
    const int nation = i == 0 ? 1 : 1 + roll(4);
    units.push_back({static_cast<int16_t>(i > 0 && roll(5) == 0 ? 1 : 0), static_cast<int16_t>(1 + roll(12)),
                     static_cast<int16_t>(nation), static_cast<int16_t>(nation == 3 ? 2 : 1), 0});
  }
  MakeSightAndReachWorld(columns, rows, units);
  // The move worlds' nations: 1 and 2 allied, 3 their enemy, 4 at peace with everybody and allied with none.
  nation_count = 4;
  alliance_matrix.Redim(4, 4);
  war_matrix.Redim(4, 4);
  for (int a = 1; a <= 4; ++a)
    for (int b = 1; b <= 4; ++b) {
      const bool friends = a == b || (a <= 2 && b <= 2);
      alliance_matrix(a, b) = friends ? 1 : 0;
      war_matrix(a, b) = !friends && a != 4 && b != 4 ? 1 : 0;
    }
  NationRecord.ai_posture.Redim(4);
  NationRecord.ai_posture(1) = static_cast<int16_t>(roll(3) == 0 ? 1 : 0);
  for (int t = 0; t < kTerrainKinds; ++t)
    for (int m = 0; m < kMoveModes; ++m)
      for (int c = 0; c <= 2; ++c) {
        const int pick = roll(20);
        move_costs(t, m, c) = static_cast<uint8_t>(pick == 0 ? 255 : pick == 1 ? 254 : pick == 2 ? 0 : 1 + roll(6));
      }
  for (int m = 0; m < kMoveModes; ++m) move_mode_uses_fuel(m) = static_cast<uint8_t>(roll(2));
  Weather_Rules = static_cast<uint8_t>(roll(3) == 0 ? 1 : 0);
  ground_condition = static_cast<int16_t>(roll(3));
  computer_busy = static_cast<int16_t>(roll(3) == 0 ? -1 : 0);
  current_nation = static_cast<int16_t>(roll(4) == 0 ? 2 : 1);
  const int sea_share = 1 + roll(6);
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) {
      terrain_map.Cell(x, y, 0) = static_cast<uint8_t>(roll(sea_share + 3) == 0 ? 0 : roll(2) == 0 ? roll(kTerrainKinds) : 1);
      control_map.Cell(x, y, 0) = static_cast<uint8_t>(roll(5));
      recon_map(1, x, y) = static_cast<uint8_t>(roll(3));
      zoc_map(0, x, y) = static_cast<uint8_t>(roll(7) == 0);
      zoc_map(1, x, y) = static_cast<uint8_t>(roll(7) == 0);
      weather_map(x, y) = static_cast<uint8_t>(8 * roll(3) + roll(8));
      for (int links = roll(4); links > 0; --links) {
        const int16_t d = static_cast<int16_t>(1 + roll(6));
        if (roll(5) == 0) {
          terrain_map.Cell(x, y, d) = static_cast<uint8_t>(1 + roll(2));  // one-sided
        } else {
          LinkHexes(static_cast<int16_t>(x), static_cast<int16_t>(y), d, static_cast<uint8_t>(1 + roll(2)));
        }
      }
    }
  static const int16_t kModes[] = {0, 1, 2, 5, 6, 8, 9};
  for (int u = 1; u <= unit_count; ++u) {
    const bool air = unit_table(u, UnitField::surface_or_air) != 0;
    PlaceTestUnit(u, roll(columns), roll(rows),
                  {{UnitField::move_mode, air ? 5 : kModes[roll(7)]}, {UnitField::move_rate, roll(30)},
                   {UnitField::moves_used, roll(8)}, {UnitField::fuel, roll(40)}, {UnitField::spotted, roll(2)}});
    unit_equipment(35, u) = static_cast<int16_t>(roll(3) == 0 ? roll(9) : 0);
  }
  if (roll(6) == 0) unit_table(1, UnitField::surface_or_air) = 1;
}

// Solves the mover's (unit 1's) path from its hex to (tx, ty) with the fast field and the plain rule,
// and expects them equal hex for hex, with the same step costs for every hex and direction, the same
// start value and first step.
void ExpectFastFieldEqualsThePlainRule(int tx, int ty) {
  cur_unit = 1;
  const int fx = unit_table(1, UnitField::mapx), fy = unit_table(1, UnitField::mapy);
  const PlainField plain = PlainSolve(fx, fy, tx, ty);
  const VbTable<int16_t> expected = maze;
  std::vector<int> expected_steps;
  for (int y = 0; y <= map_max_y; ++y)
    for (int x = 0; x <= map_max_x; ++x)
      for (int d = 1; d <= 6; ++d) expected_steps.push_back(PlainStepCost(plain, x, y, d, tx, ty));
  int16_t expected_cost = -1, expected_first = 0, spare = 0;
  int16_t sx = static_cast<int16_t>(fx), sy = static_cast<int16_t>(fy);
  cur_layer_air = static_cast<int16_t>(unit_table(1, UnitField::surface_or_air) == 1 || unit_table(1, UnitField::move_mode) == 5 ? -1 : 0);
  PickNextPathStep(sx, sy, expected_cost, expected_first, spare);

  maze.Fill(7);
  int16_t from_x = static_cast<int16_t>(fx), from_y = static_cast<int16_t>(fy), to_x = static_cast<int16_t>(tx),
          to_y = static_cast<int16_t>(ty), unit = 1, mode = 0, first = 0;
  SolveGroundPath(from_x, from_y, to_x, to_y, unit, mode, first);
  EXPECT_EQ(mode, expected(fx, fy));
  EXPECT_EQ(first, expected_cost == -1 ? 0 : expected_first);
  int differences = 0;
  size_t k = 0;
  for (int y = 0; y <= map_max_y; ++y)
    for (int x = 0; x <= map_max_x; ++x) {
      if (maze(x, y) != expected(x, y) && ++differences <= 3)
        ADD_FAILURE() << "field at " << x << "," << y << ": " << maze(x, y) << ", plain " << expected(x, y);
      for (int d = 1; d <= 6; ++d, ++k)
        if (PathStepCost(x, y, d) != expected_steps[k] && ++differences <= 3)
          ADD_FAILURE() << "step cost at " << x << "," << y << " toward " << d << ": " << PathStepCost(x, y, d)
                        << ", plain " << expected_steps[k];
    }
  ASSERT_EQ(differences, 0) << "a " << map_max_x + 1 << " x " << map_max_y + 1 << " map from " << fx << "," << fy
                            << " to " << tx << "," << ty << ", move mode " << unit_table(1, UnitField::move_mode)
                            << ", rate " << unit_table(1, UnitField::move_rate) << ", points used "
                            << unit_table(1, UnitField::moves_used) << ", fuel " << unit_table(1, UnitField::fuel);
}

// The fast field must be the plain rule's on worlds of every kind, whichever columns lie lower (every
// other world's map is numbered from an odd world column, as a world's window of odd sectors may be).
TEST_F(GroundPath, FastFieldEqualsThePlainRuleOnRandomWorlds) {
  std::mt19937 random(33);
  for (int world = 0; world < 800; ++world) {
    SCOPED_TRACE("world " + std::to_string(world));
    MakeRandomPathWorld(random);
    column_parity = static_cast<int16_t>(world % 2);
    const int tx = static_cast<int>(random() % static_cast<unsigned>(map_max_x + 1));
    const int ty = static_cast<int>(random() % static_cast<unsigned>(map_max_y + 1));
    ExpectFastFieldEqualsThePlainRule(tx, ty);
    FreeGameArrays();
  }
}

// Routes dearer than the field's cap of 32000: the field holds the cap, and the step costs beside those
// hexes (the sum of a step and the cap, capped again) are still the plain rule's, in enemy zones too.
TEST_F(GroundPath, RoutesDearerThanTheFieldsCapKeepThePlainRulesStepCosts) {
  MakeMoveWorld(170, 3, {{}});
  PlaceMover(1, 0, 1, 6);
  for (int c = 0; c <= 2; ++c) {
    move_costs(MoveTerrain::clear, MoveMode::wheeled, c) = 250;
    move_costs(MoveTerrain::forest, MoveMode::wheeled, c) = 0;
  }
  for (int x = 30; x < 50; ++x) terrain_map.Cell(x, 1, 0) = MoveTerrain::forest;
  for (int x = 20; x < 60; x += 3) zoc_map(0, x, 0) = zoc_map(0, x, 1) = 1;
  ExpectFastFieldEqualsThePlainRule(169, 1);
  EXPECT_EQ(maze(0, 1), 32000);
  EXPECT_LT(maze(150, 1), 32000);
}

}  // namespace
