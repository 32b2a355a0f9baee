// The ground path solver and its step pickers.
//
// The field is the cost-to-target field the rule defines: each hex's value is the cheapest sum of step
// costs (and zone-of-control leaving charges) from it to the target, found within the solved box. It is
// built as a best-first flood from the target over the box, which settles each hex once, in place of
// repeated ring passes: the values are the ones the passes converge to, and a route of any length keeps
// its full cost (no value is flattened at a byte's range) so the walk can follow it to the end.

#include "game/movement/ground_path.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/dialogs/options_file.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/sight_and_reach_pending.h"

int16_t field_target_x = 0;
int16_t field_target_y = 0;

namespace {

// The tag of a path field.
constexpr int16_t kPathFieldKind = 2;
// The field kinds whose downhill steps have their own stacking rules.
constexpr int16_t kApproachFieldKind = 4;
constexpr int16_t kDistanceFieldKind = 5;
// The highest value a field hex holds.
constexpr int kFieldCap = 32000;
// Move modes with rules of their own.
constexpr int kAirMode = 5;
constexpr int kNavalMode = 6;
constexpr int kRailMode = 9;
// Terrain kinds the steps look at.
constexpr int kSea = 0;
constexpr int kRoadClass = 5;
constexpr int kPort = 14;
// Move costs: all the remaining points, and impassable.
constexpr int kCostsAll = 254;
constexpr int kImpassable = 255;
// The neighbour sweep: north-east, south-east, south, south-west, north-west, north, as directions.
constexpr int16_t kSweep[6] = {HexDirection::north_east, HexDirection::south_east, HexDirection::south,
                               HexDirection::south_west, HexDirection::north_west, HexDirection::north};

// Per-direction step costs of the last solve: element (x + y * columns) * 6 + direction - 1.
std::vector<int32_t> step_costs;
int step_columns = 0;
int step_rows = 0;

bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y; }
bool IsRiver(int kind) { return kind == 2 || kind == 11 || kind == 12; }
bool IsUnit(int u) { return u >= 1 && u <= unit_count; }
int16_t Field(int u, int field) { return unit_table(u, field); }

bool Allied(int a, int b) {
  return a >= 0 && b >= 0 && a <= alliance_matrix.Upper(1) && b <= alliance_matrix.Upper(2) &&
         alliance_matrix(a, b) == 1;
}
bool AtWar(int a, int b) {
  return a >= 0 && b >= 0 && a <= war_matrix.Upper(1) && b <= war_matrix.Upper(2) && war_matrix(a, b) == 1;
}

bool ZoneMarked(int layer, int x, int y) {
  return zoc_map.Dimensions() == 3 && layer >= 0 && layer <= zoc_map.Upper(1) && x <= zoc_map.Upper(2) &&
         y <= zoc_map.Upper(3) && zoc_map(layer, x, y) != 0;
}
bool Seen(int x, int y) {
  return recon_map.Dimensions() == 3 && recon_map.Upper(1) >= 1 && x <= recon_map.Upper(2) &&
         y <= recon_map.Upper(3) && recon_map(1, x, y) == 1;
}

// The ground condition a step into (x, y) pays: the hex's own under the weather rules, else the map's.
int GroundConditionAt(int x, int y) {
  if (Weather_Rules == 1 && weather_map.Dimensions() == 2 && x <= weather_map.Upper(1) && y <= weather_map.Upper(2))
    return weather_map(x, y) / 8;
  return ground_condition;
}

int MoveCost(int terrain, int mode, int condition) {
  if (move_costs.Dimensions() != 3 || terrain < 0 || mode < 0 || condition < 0 || terrain > move_costs.Upper(1) ||
      mode > move_costs.Upper(2) || condition > move_costs.Upper(3))
    return kImpassable;
  return move_costs(terrain, mode, condition);
}

bool Link(int x, int y, int direction) { return terrain_map(x, y, direction) != 0; }

// Walking the ground stack of (x, y) from the top through units allied with current_nation: true when
// one of them has assault boats before a unit that is not allied ends the walk.
bool AlliedBoatsInStack(int x, int y) {
  int steps = 0;
  for (int u = ground_stack(x, y); IsUnit(u) && steps <= unit_count; u = Field(u, UnitField::next_unit), ++steps) {
    if (!Allied(Field(u, UnitField::nation), current_nation)) return false;
    if (HasAssaultBoats(static_cast<int16_t>(u)) == 1) return true;
  }
  return false;
}

// The unit the seen-hex rule tests in (x, y) for a move mode; 0 for none.
int TopUnitForMode(int x, int y, int mode) {
  if (mode == kAirMode) return air_stack(x, y);
  if (mode == kRailMode) return 0;
  if (mode == kNavalMode) {
    int steps = 0;
    for (int u = ground_stack(x, y); IsUnit(u) && steps <= unit_count; u = Field(u, UnitField::next_unit), ++steps)
      if (Field(u, UnitField::spotted) == 1) return u;
    return 0;
  }
  return ground_stack(x, y);
}

// True when the unit's move mode forbids (x, y) before anyone stands in it.
bool ForbiddenByMode(int x, int y, int mode, int nation) {
  if (mode == kAirMode) return false;
  if (mode == kNavalMode) return MoveCost(terrain_map(x, y, 0), kNavalMode, 0) == kImpassable;
  if (mode == kRailMode) return !Allied(control_map(x, y, 0), nation) || ZoneMarked(0, x, y);
  return MoveCost(terrain_map(x, y, 0), mode, GroundConditionAt(x, y)) == kImpassable;
}

// The cost of a step of cur_unit from (x, y) into its neighbour (nx, ny) in `direction`, as the field
// counts it; -1 when the step cannot be taken.
int FieldStepCost(int x, int y, int nx, int ny, int direction, int mode, int rate) {
  if (mode == kAirMode || mode == kNavalMode) return 1;
  const int back = OppositeDirection(static_cast<int16_t>(direction));
  const bool road = Link(x, y, direction) && Link(nx, ny, back);
  if (mode == kRailMode) return road ? 1 : -1;
  int terrain = road ? kRoadClass : terrain_map(nx, ny, 0);
  if (IsRiver(terrain) && AlliedBoatsInStack(nx, ny)) terrain = 1;
  int cost = MoveCost(terrain, mode, GroundConditionAt(nx, ny));
  if (cost == kImpassable) return -1;
  if (cost == kCostsAll) cost = rate + 1;
  return cost;
}

int32_t& StepCostCell(int x, int y, int direction) {
  return step_costs[static_cast<size_t>((x + y * step_columns) * 6 + direction - 1)];
}

// A rectangle of hexes, cut to the map.
struct HexBox {
  int x0, y0, x1, y1;
  bool Holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};
HexBox CutToMap(int x0, int y0, int x1, int y1) {
  return {std::max(x0, 0), std::max(y0, 0), std::min<int>(x1, map_max_x), std::min<int>(y1, map_max_y)};
}

}  // namespace

int PathStepCost(int x, int y, int direction) {
  if (x < 0 || y < 0 || x >= step_columns || y >= step_rows || direction < 1 || direction > 6) return 0;
  return StepCostCell(x, y, direction);
}

void SolveGroundPath(int16_t& from_x, int16_t& from_y, int16_t& to_x, int16_t& to_y, int16_t& unit, int16_t& mode,
                     int16_t& direction) {
  (void)unit;
  direction = 0;
  const int u = cur_unit;
  if (!IsUnit(u) || !OnMap(to_x, to_y)) return;
  const int rate = Field(u, UnitField::move_rate), move_mode = Field(u, UnitField::move_mode);
  const int nation = Field(u, UnitField::nation), layer = Field(u, UnitField::surface_or_air);
  cur_layer_air = static_cast<int16_t>(layer == 1 || move_mode == kAirMode ? -1 : 0);
  maze_kind = kPathFieldKind;
  field_target_x = field_target_y = -1;

  // The solved box: around the target, or, for a target more than three turns' moves away, the
  // rectangle of start and target widened by the points left.
  const int o = rate > 19 ? rate + 1 : 20;
  HexBox box = CutToMap(to_x - o, to_y - o, to_x + o, to_y + o);
  const int distance = HexDistance(from_x, from_y, to_x, to_y);
  int left = rate - Field(u, UnitField::moves_used);
  if (move_mode >= 0 && move_mode <= move_mode_uses_fuel.Upper() && move_mode_uses_fuel(move_mode) == 1)
    left = std::min<int>(left, Field(u, UnitField::fuel));
  const HexBox around_target = box;
  if (3 * left < distance)
    box = CutToMap(std::min<int>(from_x, to_x) - left, std::min<int>(from_y, to_y) - left,
                   std::max<int>(from_x, to_x) + left, std::max<int>(from_y, to_y) + left);
  // The start always lies in the box, so that it gets its real value and never reads as a target.
  if (OnMap(from_x, from_y))
    box = {std::min<int>(box.x0, from_x), std::min<int>(box.y0, from_y), std::max<int>(box.x1, from_x),
           std::max<int>(box.y1, from_y)};
  const HexBox cleared = CutToMap(std::min(box.x0, around_target.x0) - 1, std::min(box.y0, around_target.y0) - 1,
                                  std::max(box.x1, around_target.x1) + 1, std::max(box.y1, around_target.y1) + 1);

  maze.Redim(map_max_x, map_max_y);
  const bool computer_side_surface = computer_busy == -1 && layer == 0;
  for (int y = cleared.y0; y <= cleared.y1; ++y)
    for (int x = cleared.x0; x <= cleared.x1; ++x) {
      bool blocked = ForbiddenByMode(x, y, move_mode, nation);
      const int top = TopUnitForMode(x, y, move_mode);
      if (Seen(x, y) && IsUnit(top) && !Allied(Field(top, UnitField::nation), nation)) blocked = true;
      const int controller = control_map(x, y, 0);
      if (computer_side_surface && controller != 0 && !Allied(nation, controller) && !AtWar(nation, controller))
        blocked = true;
      maze(x, y) = static_cast<int16_t>(blocked ? -2 : -1);
    }
  maze(to_x, to_y) = 0;
  const int ux = Field(u, UnitField::mapx), uy = Field(u, UnitField::mapy);
  if (OnMap(ux, uy) && maze(ux, uy) < 0) maze(ux, uy) = -1;

  // A computer-played nation solves only within the distance its rings would reach.
  const bool computer_nation = nation >= 0 && nation <= NationRecord.ai_posture.Upper() &&
                               NationRecord.ai_posture(nation) > 0;
  const int disk = std::max(distance, rate);

  step_columns = map_max_x + 1;
  step_rows = map_max_y + 1;
  step_costs.assign(static_cast<size_t>(step_columns) * static_cast<size_t>(step_rows) * 6, 0);
  std::vector<int32_t> best(static_cast<size_t>(step_columns) * static_cast<size_t>(step_rows), INT_MAX);
  using Entry = std::pair<int32_t, int32_t>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
  const int target_index = to_x + to_y * step_columns;
  best[static_cast<size_t>(target_index)] = 0;
  open.push({0, target_index});
  while (!open.empty()) {
    const auto [value, index] = open.top();
    open.pop();
    if (value != best[static_cast<size_t>(index)]) continue;
    const int nx = index % step_columns, ny = index / step_columns;
    if (index != target_index) maze(nx, ny) = static_cast<int16_t>(std::min(value, kFieldCap));
    const bool neighbour_in_zone = ZoneMarked(layer, nx, ny);
    for (int16_t toward_x : kSweep) {
      int16_t x = static_cast<int16_t>(nx), y = static_cast<int16_t>(ny);
      StepToNeighbourHex(x, y, toward_x);
      const int xi = x + y * step_columns;
      if (!box.Holds(x, y) || xi == target_index || maze(x, y) == -2) continue;
      if (computer_nation && HexDistance(x, y, to_x, to_y) > disk) continue;
      const int d = OppositeDirection(toward_x);
      const int step = FieldStepCost(x, y, nx, ny, d, move_mode, rate);
      if (step < 0) continue;
      const bool in_zone = ZoneMarked(layer, x, y);
      StepCostCell(x, y, d) = std::min(step + value + (in_zone && neighbour_in_zone ? rate : 0), kFieldCap);
      const int32_t candidate = step + (in_zone ? rate : 0) + value;
      if (candidate < best[static_cast<size_t>(xi)]) {
        best[static_cast<size_t>(xi)] = candidate;
        open.push({candidate, xi});
      }
    }
  }

  int16_t cost = -1, chosen = 0, spare = 0;
  PickNextPathStep(from_x, from_y, cost, chosen, spare);
  direction = cost == -1 ? 0 : chosen;
  mode = OnMap(from_x, from_y) ? maze(from_x, from_y) : 0;
}

void RelaxNeighbourCosts(int16_t& x, int16_t& y, int16_t& cost) {
  cost = -1;
  if (!IsUnit(cur_unit) || !OnMap(x, y)) return;
  const int rate = Field(cur_unit, UnitField::move_rate), move_mode = Field(cur_unit, UnitField::move_mode);
  const int layer = Field(cur_unit, UnitField::surface_or_air);
  const bool in_zone = ZoneMarked(layer, x, y);
  if (step_columns != map_max_x + 1 || step_rows != map_max_y + 1) {
    step_columns = map_max_x + 1;
    step_rows = map_max_y + 1;
    step_costs.assign(static_cast<size_t>(step_columns) * static_cast<size_t>(step_rows) * 6, 0);
  }
  const int present = maze(x, y);
  int result = -1;
  for (int16_t d : kSweep) {
    int16_t nx = x, ny = y;
    StepToNeighbourHex(nx, ny, d);
    if (!OnMap(nx, ny) || maze(nx, ny) < 0) continue;
    const int step = FieldStepCost(x, y, nx, ny, d, move_mode, rate);
    if (step < 0) continue;
    const int value = maze(nx, ny);
    const int candidate = std::min(step + (in_zone ? rate : 0) + value, kFieldCap);
    StepCostCell(x, y, d) = std::min(step + value + (in_zone && ZoneMarked(layer, nx, ny) ? rate : 0), kFieldCap);
    if ((result == -1 || candidate < result) && (present == -1 || candidate < present)) result = candidate;
  }
  cost = static_cast<int16_t>(result);
}

void PickNextPathStep(int16_t& x, int16_t& y, int16_t& cost, int16_t& direction, int16_t& unit) {
  (void)unit;
  cost = -1;
  if (!IsUnit(cur_unit) || !OnMap(x, y)) return;
  const int rate = Field(cur_unit, UnitField::move_rate), move_mode = Field(cur_unit, UnitField::move_mode);
  const int zone_layer = cur_layer_air == -1 ? 1 : 0;
  const bool in_zone = ZoneMarked(zone_layer, x, y);
  // A long route's sums run past any fixed bound, so the first qualifying neighbour always counts.
  int best = INT_MAX;
  for (int16_t d : kSweep) {
    int16_t nx = x, ny = y;
    StepToNeighbourHex(nx, ny, d);
    if (!OnMap(nx, ny) || maze(nx, ny) < 0) continue;
    const int value = maze(nx, ny);
    int step = 1;
    if (move_mode != kAirMode && move_mode != kNavalMode) {
      const int back = OppositeDirection(d);
      // On a road step the neighbour's terrain is not looked at: the road's class holds.
      int leaving = kRoadClass, entering = -1;
      if (terrain_map(nx, ny, back) != 1 || terrain_map(x, y, d) != 1) {
        leaving = terrain_map(x, y, 0);
        entering = terrain_map(nx, ny, 0);
        bool bridge = false;
        for (int side = 1; side <= 6; ++side) bridge = bridge || terrain_map(x, y, side) == 1;
        if (IsRiver(leaving) && bridge) leaving = kRoadClass;
        if (IsRiver(leaving) && AlliedBoatsInStack(x, y)) leaving = 1;
        if (IsRiver(entering) && AlliedBoatsInStack(nx, ny)) entering = 1;
      }
      const int terrain = IsRiver(entering) ? entering : leaving;
      step = MoveCost(terrain, move_mode, GroundConditionAt(x, y));
      if (step == kCostsAll) step = rate;
    }
    if (in_zone) {
      const int charge = ZoneMarked(zone_layer, nx, ny) ? rate : rate - value;
      if (charge > step) step = charge;
    }
    if (step < 999 && step + value < best) {
      best = step + value;
      cost = static_cast<int16_t>(std::min(best, kFieldCap));
      direction = d;
    }
  }
}

void PickLowestHexsideLink(int16_t& x, int16_t& y, int16_t& spare, int16_t& direction) {
  (void)spare;
  direction = 0;
  int best = 0;
  for (int16_t d = 1; d <= 6; ++d) {
    const int cost = PathStepCost(x, y, d);
    if (cost != 0 && (best == 0 || cost <= best)) {
      best = cost;
      direction = d;
    }
  }
}

void NextStepDownField(int16_t& x, int16_t& y, int16_t& best, int16_t& direction) {
  best = 32000;
  direction = 0;
  if (!IsUnit(cur_unit) || !OnMap(x, y)) return;
  const int rate = Field(cur_unit, UnitField::move_rate);
  const int strength = Field(cur_unit, UnitField::strength);
  for (int16_t d : kSweep) {
    int16_t nx = x, ny = y;
    StepToNeighbourHex(nx, ny, d);
    if (!OnMap(nx, ny)) continue;
    const int value = maze(nx, ny);
    if (value <= 0 || value >= best) continue;
    const int top = ground_stack(nx, ny);
    bool accepted = true;
    if (maze_kind == kApproachFieldKind) {
      int sum = 0;
      if (top != 0) SumStackStrengthInHex(nx, ny, sum);
      accepted = top == 0 || sum + strength <= stack_limit;
    } else if (maze_kind == kDistanceFieldKind) {
      const int here = terrain_map(x, y, 0);
      if (terrain_map(nx, ny, 0) == kSea && top != 0 && here != kSea && here != kPort) {
        // The field keeps the raised value, so later steps shun the occupied sea hex too.
        maze(nx, ny) = static_cast<int16_t>(best + 1);
        accepted = false;
      } else if (rate == 1 && top != 0 && direction != 0) {
        accepted = false;
      }
    } else if (rate < 2) {
      accepted = top == 0 || (IsUnit(top) && Field(top, UnitField::moved) == 0 &&
                              Field(top, UnitField::nation) == current_nation);
    } else if (rate - Field(cur_unit, UnitField::moves_used) == 1) {
      accepted = top == 0;
    }
    if (accepted) {
      best = static_cast<int16_t>(value);
      direction = d;
    }
  }
}
