// The ground path solver and its step pickers.
//
// The field is the cost-to-target field the rule defines: each hex's value is the cheapest sum of step
// costs (and zone-of-control leaving charges) from it to the target, found within the solved box. It is
// built as a best-first flood from the target over the box, which settles each hex once, in place of
// repeated ring passes: the values are the ones the passes converge to, and a route of any length keeps
// its full cost (no value is flattened at a byte's range) so the walk can follow it to the end.

#include "game/movement/ground_path.h"

#include <algorithm>
#include <array>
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
#include "game/movement/hex_queries.h"
#include "game/movement/movement_range.h"
#include "game/movement/route_field.h"
#include "game/purchase/engineer_abilities.h"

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

bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y; }
bool IsRiver(int kind) { return kind == 2 || kind == 11 || kind == 12; }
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

// A rectangle of hexes, cut to the map.
struct HexBox {
  int x0, y0, x1, y1;
  bool Holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};
HexBox CutToMap(int x0, int y0, int x1, int y1) {
  return {std::max(x0, 0), std::max(y0, 0), std::min<int>(x1, map_max_x), std::min<int>(y1, map_max_y)};
}


// The map's grids read straight from their tables for the solver's sweeps; the sight, zone and weather
// grids may be missing (no hex seen, no zone, the map's ground condition everywhere).
struct MapGrids {
  int width = 0, height = 0;
  size_t count = 0;
  const uint8_t* terrain = nullptr;  // terrain_map: layer 0 the kind, layers 1..6 the links
  const uint8_t* control = nullptr;  // control_map layer 0
  const int16_t* ground = nullptr;   // ground_stack
  const int16_t* air = nullptr;      // air_stack
  const uint8_t* recon = nullptr;    // recon_map, two layers a hex
  const uint8_t* zoc = nullptr;      // zoc_map, two layers a hex
  const uint8_t* weather = nullptr;  // weather_map, under the weather rules

  size_t Index(int x, int y) const { return static_cast<size_t>(x) + static_cast<size_t>(width) * static_cast<size_t>(y); }
  bool Link(size_t i, int direction) const { return terrain[i + count * static_cast<size_t>(direction)] != 0; }
  bool Seen(size_t i) const { return recon != nullptr && recon[2 * i + 1] == 1; }
  bool Zone(int layer, size_t i) const { return zoc != nullptr && layer >= 0 && layer <= 1 && zoc[2 * i + static_cast<size_t>(layer)] != 0; }
  int GroundCondition(size_t i) const { return weather != nullptr ? weather[i] / 8 : ground_condition; }
};

template <class T>
bool SizedToMap(const VbTable<T>& table, int first_dimension) {
  const int x_dimension = first_dimension, y_dimension = first_dimension + 1;
  return table.Upper(x_dimension) == map_max_x && table.Upper(y_dimension) == map_max_y;
}

MapGrids ReadMapGrids() {
  MapGrids grids;
  grids.width = map_max_x + 1;
  grids.height = map_max_y + 1;
  grids.count = static_cast<size_t>(grids.width) * static_cast<size_t>(grids.height);
  grids.terrain = terrain_map.data();
  grids.control = control_map.data();
  grids.ground = ground_stack.data();
  grids.air = air_stack.data();
  if (recon_map.Dimensions() == 3 && recon_map.Upper(1) == 1 && SizedToMap(recon_map, 2)) grids.recon = recon_map.data();
  if (zoc_map.Dimensions() == 3 && zoc_map.Upper(1) == 1 && SizedToMap(zoc_map, 2)) grids.zoc = zoc_map.data();
  if (Weather_Rules == 1 && weather_map.Dimensions() == 2 && SizedToMap(weather_map, 1)) grids.weather = weather_map.data();
  return grids;
}

// The price of entering each terrain kind under each ground condition for one move mode: -1 where
// impassable, a whole move (the rate + 1) where the table says it costs all the remaining points.
class CostTable {
 public:
  CostTable(int mode, int rate) {
    for (int kind = 0; kind < kKinds; ++kind)
      for (int condition = 0; condition < kConditions; ++condition) {
        int cost = MoveCost(kind, mode, condition);
        if (cost == kCostsAll) cost = rate + 1;
        if (cost == kImpassable) cost = -1;
        costs_[kind][condition] = cost;
      }
  }
  int Enter(int kind, int condition) const {
    return kind >= 0 && kind < kKinds && condition >= 0 && condition < kConditions ? costs_[kind][condition] : -1;
  }

 private:
  static constexpr int kKinds = 256;
  static constexpr int kConditions = 32;
  int costs_[kKinds][kConditions];
};

// Steps (x, y) to its neighbour in `direction` (the grid's parity rule, with no table read).
inline void StepOnGrid(int& x, int& y, int direction) {
  const bool even = x % 2 == 0;
  switch (direction) {
    case 1: ++x; if (even) ++y; break;
    case 2: ++y; break;
    case 3: --x; if (even) ++y; break;
    case 4: --x; if (!even) --y; break;
    case 5: --y; break;
    case 6: ++x; if (!even) --y; break;
    default: break;
  }
}

// The open hexes of the best-first sweep, by value: a ring of buckets at least as wide as the dearest
// step, so that each push and pop costs no more than a step along the ring. The ring's width is a power
// of two, so that a value finds its bucket without a division.
class Buckets {
 public:
  void Reset(int widest_step) {
    size_t width = 1;
    while (width < static_cast<size_t>(widest_step) + 1) width *= 2;
    rings_.resize(width);
    for (auto& ring : rings_) ring.clear();
    mask_ = width - 1;
    size_ = 0;
    current_ = 0;
    started_ = false;
  }
  void Push(int32_t value, uint32_t hex) {
    // The first hex sets where the ring starts; every later one lies within its width of the last taken.
    if (!started_) current_ = value;
    started_ = true;
    rings_[static_cast<size_t>(value) & mask_].push_back(hex);
    ++size_;
  }
  // Every open value lies within one ring's width of the current one, so the current bucket holds only
  // hexes of the current value.
  bool Pop(int32_t& value, uint32_t& hex) {
    if (size_ == 0) return false;
    while (rings_[static_cast<size_t>(current_) & mask_].empty()) ++current_;
    auto& ring = rings_[static_cast<size_t>(current_) & mask_];
    value = current_;
    hex = ring.back();
    ring.pop_back();
    --size_;
    return true;
  }

 private:
  std::vector<std::vector<uint32_t>> rings_;
  size_t mask_ = 0;
  size_t size_ = 0;
  int32_t current_ = 0;
  bool started_ = false;
};

// A hex of the sweep as the buckets hold it: its column and row side by side, so that taking it out
// needs no division.
uint32_t PackHex(int x, int y) { return static_cast<uint32_t>(x) | static_cast<uint32_t>(y) << 16; }

// The step costs a solve recorded for one hex toward each direction (0 none).
using StepCosts = std::array<int16_t, 6>;

// The best value of a hex the sweep may not value: blocked, the target, or beyond a computer-played
// nation's reach. No candidate is ever below it, so no step improves it.
constexpr int32_t kClosed = INT_MIN;

// What the sweep reads of one hex of the box, made for the whole box in the pass that clears the field,
// so that a step looks at one small record of the hex it reaches.
struct SweepCell {
  int32_t best;       // the best value found so far; kClosed where the sweep may not value it
  uint8_t links;      // its links, bit d - 1 for direction d
  uint8_t in_zone;    // 1 when marked in the unit's layer of the zones of control
  uint8_t terrain;    // its terrain kind
  uint8_t condition;  // the ground condition a step into it pays
};
// What a step into a hex the sweep settled costs, off a road and along one (-1 none), fixed as it settled.
struct EntryCosts {
  int16_t off_road;
  int16_t by_road;
};

// The solver's buffers by hex index (x fastest), kept from one solve to the next so that a solve
// touches only its box and the hexes it settles.
struct SolverScratch {
  std::vector<SweepCell> cells;      // the cells of the last solve's box (the rest are an older solve's)
  std::vector<EntryCosts> entries;   // the entry costs of the hexes it settled
  std::vector<uint32_t> recorded;    // the solve whose step costs a hex holds in `steps` (set by a relaxation)
  std::vector<StepCosts> steps;      // those step costs
  uint32_t solve = 0;                // the number of the last solve
  int columns = 0;                   // the map's size the buffers are laid out for
  int rows = 0;
  HexBox box = {0, 0, -1, -1};       // the last solve's box (none before the first), its target, and its
  size_t target = 0;                 // mover's rate and rail mode
  int rate = 0;
  bool rail = false;
  Buckets open;                      // the open hexes by value
};
SolverScratch scratch;

// Starts a new solve over a map of the loaded size.
void BeginSolve() {
  const int columns = map_max_x + 1, rows = map_max_y + 1;
  if (columns != scratch.columns || rows != scratch.rows) {
    const size_t count = static_cast<size_t>(columns) * static_cast<size_t>(rows);
    scratch.cells.assign(count, SweepCell{kClosed, 0, 0, 0, 0});
    scratch.entries.assign(count, EntryCosts{-1, -1});
    scratch.recorded.assign(count, 0);
    scratch.steps.assign(count, StepCosts{});
    scratch.columns = columns;
    scratch.rows = rows;
  }
  scratch.box = {0, 0, -1, -1};
  ++scratch.solve;
}

// True when the last solve settled hex (x, y): a hex of its box the sweep valued (each one it valued, it
// settled).
bool Settled(int x, int y, size_t i) {
  const int32_t value = scratch.cells[i].best;
  return scratch.box.Holds(x, y) && value != kClosed && value != INT_MAX;
}

// The step cost the last solve recorded for hex (x, y) toward `direction`: the sweep records one when
// it settles the neighbour there and (x, y) is open and may step into it; (x, y) is then settled too.
int SweptStepCost(int x, int y, int direction) {
  const size_t i = static_cast<size_t>(x) + static_cast<size_t>(scratch.columns) * static_cast<size_t>(y);
  if (i == scratch.target || !Settled(x, y, i)) return 0;
  int nx = x, ny = y;
  StepOnGrid(nx, ny, direction);
  if (nx < 0 || ny < 0 || nx >= scratch.columns || ny >= scratch.rows) return 0;
  const size_t n = static_cast<size_t>(nx) + static_cast<size_t>(scratch.columns) * static_cast<size_t>(ny);
  if (!Settled(nx, ny, n)) return 0;
  const SweepCell& hex = scratch.cells[i];
  const SweepCell& into = scratch.cells[n];
  const int back = direction > 3 ? direction - 3 : direction + 3;
  const bool road = (hex.links >> (direction - 1) & 1) != 0 && (into.links >> (back - 1) & 1) != 0;
  int step = road ? scratch.entries[n].by_road : scratch.entries[n].off_road;
  if (scratch.rail) step = road ? 1 : -1;
  if (step < 0) return 0;
  return std::min(step + into.best + (hex.in_zone != 0 && into.in_zone != 0 ? scratch.rate : 0), kFieldCap);
}

// The step costs of the hex at (x, y) in the current solve, for a relaxation to change; the first time
// a solve is asked for them they are the ones its sweep recorded.
StepCosts& SolveSteps(int x, int y) {
  const size_t i = static_cast<size_t>(x) + static_cast<size_t>(scratch.columns) * static_cast<size_t>(y);
  if (scratch.recorded[i] != scratch.solve) {
    scratch.recorded[i] = scratch.solve;
    for (int d = 1; d <= 6; ++d) scratch.steps[i][static_cast<size_t>(d - 1)] = static_cast<int16_t>(SweptStepCost(x, y, d));
  }
  return scratch.steps[i];
}

// Sets the field to 0 outside `kept`, as a fresh field is, without making it anew when it already has
// the map's size.
void ClearFieldOutside(const HexBox& kept) {
  if (maze.Dimensions() != 2 || maze.Upper(1) != map_max_x || maze.Upper(2) != map_max_y) {
    maze.Redim(map_max_x, map_max_y);
    return;
  }
  const size_t width = static_cast<size_t>(map_max_x) + 1;
  int16_t* field = maze.data();
  for (int y = 0; y <= map_max_y; ++y) {
    int16_t* row = field + width * static_cast<size_t>(y);
    if (y < kept.y0 || y > kept.y1) {
      std::fill_n(row, width, int16_t{0});
    } else {
      std::fill_n(row, kept.x0, int16_t{0});
      std::fill(row + kept.x1 + 1, row + width, int16_t{0});
    }
  }
}

}  // namespace

int PathStepCost(int x, int y, int direction) {
  if (x < 0 || y < 0 || x >= scratch.columns || y >= scratch.rows || direction < 1 || direction > 6) return 0;
  const size_t i = static_cast<size_t>(x) + static_cast<size_t>(scratch.columns) * static_cast<size_t>(y);
  return scratch.recorded[i] == scratch.solve ? scratch.steps[i][static_cast<size_t>(direction - 1)]
                                              : SweptStepCost(x, y, direction);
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

  ClearFieldOutside(cleared);
  const MapGrids grids = ReadMapGrids();
  const CostTable costs(move_mode, rate);
  const bool computer_side_surface = computer_busy == -1 && layer == 0;
  // A computer-played nation solves only within the distance its rings would reach.
  const bool computer_nation = nation >= 0 && nation <= NationRecord.ai_posture.Upper() &&
                               NationRecord.ai_posture(nation) > 0;
  const int disk = std::max(distance, rate);
  const size_t target = grids.Index(to_x, to_y);
  BeginSolve();
  scratch.box = box;
  scratch.target = target;
  scratch.rate = rate;
  scratch.rail = move_mode == kRailMode;
  int16_t* field = maze.data();
  SweepCell* cells = scratch.cells.data();
  // The unit's layer of the zones of control, two layers a hex; none when the grid is missing.
  const uint8_t* zones = grids.zoc != nullptr && layer >= 0 && layer <= 1 ? grids.zoc + layer : nullptr;
  // Whether the sweep may value a hex of the box that is not blocked.
  const auto reachable = [&](int x, int y) { return !computer_nation || HexDistance(x, y, to_x, to_y) <= disk; };
  // One pass over the cleared rectangle: the field's blocked and unvalued hexes, and the sweep's start
  // value of each hex of the box.
  for (int y = cleared.y0; y <= cleared.y1; ++y)
    for (int x = cleared.x0; x <= cleared.x1; ++x) {
      const size_t i = grids.Index(x, y);
      bool blocked = false;
      int top = 0;
      const int terrain = grids.terrain[i];
      if (move_mode == kAirMode) {
        top = grids.air[i];
      } else if (move_mode == kNavalMode) {
        blocked = costs.Enter(terrain, 0) < 0;
        top = TopUnitForMode(x, y, move_mode);
      } else if (move_mode == kRailMode) {
        blocked = !Allied(grids.control[i], nation) || grids.Zone(0, i);
      } else {
        blocked = costs.Enter(terrain, grids.GroundCondition(i)) < 0;
        top = grids.ground[i];
      }
      if (top != 0 && grids.Seen(i) && IsUnit(top) && !Allied(Field(top, UnitField::nation), nation)) blocked = true;
      const int controller = grids.control[i];
      if (computer_side_surface && controller != 0 && !Allied(nation, controller) && !AtWar(nation, controller))
        blocked = true;
      field[i] = static_cast<int16_t>(blocked ? -2 : -1);
      if (!box.Holds(x, y)) continue;
      SweepCell& cell = cells[i];
      cell.best = blocked || !reachable(x, y) ? kClosed : INT_MAX;
      int links = 0;
      for (int d = 1; d <= 6; ++d) links |= grids.Link(i, d) ? 1 << (d - 1) : 0;
      cell.links = static_cast<uint8_t>(links);
      cell.in_zone = zones != nullptr && zones[2 * i] != 0 ? 1 : 0;
      cell.terrain = static_cast<uint8_t>(terrain);
      // A condition past the cost table's stays past it (every step into the hex impassable).
      const int condition = grids.GroundCondition(i);
      cell.condition = static_cast<uint8_t>(condition >= 0 && condition < 255 ? condition : 255);
    }
  field[target] = 0;
  cells[target].best = 0;
  const int ux = Field(u, UnitField::mapx), uy = Field(u, UnitField::mapy);
  if (OnMap(ux, uy) && maze(ux, uy) < 0) {
    // The mover's own hex is never blocked to it.
    maze(ux, uy) = -1;
    if (box.Holds(ux, uy) && grids.Index(ux, uy) != target && reachable(ux, uy)) cells[grids.Index(ux, uy)].best = INT_MAX;
  }

  // The neighbour steps in sweep order for an even column [0] and an odd one [1], as column and row
  // offsets and as index offsets.
  int step_x[2][6], step_y[2][6];
  ptrdiff_t step_index[2][6];
  for (int parity = 0; parity <= 1; ++parity)
    for (int k = 0; k < 6; ++k) {
      int x = parity, y = 1;
      StepOnGrid(x, y, kSweep[k]);
      step_x[parity][k] = x - parity;
      step_y[parity][k] = y - 1;
      step_index[parity][k] = static_cast<ptrdiff_t>(step_y[parity][k]) * grids.width + step_x[parity][k];
    }
  const bool flat_cost = move_mode == kAirMode || move_mode == kNavalMode || move_mode == kRailMode;

  // Best-first from the target: each hex is settled once at its cheapest value; settling a hex records
  // the step cost of each neighbour toward it and offers the neighbour its value through it. What a
  // step into the settled hex costs (off a road and along one) is worked out as it settles.
  Buckets& open = scratch.open;
  open.Reset(std::max(kCostsAll, rate + 1) + rate + 1);
  open.Push(0, PackHex(to_x, to_y));
  int32_t order = 0;
  uint32_t packed = 0;
  while (open.Pop(order, packed)) {
    const int nx = static_cast<int>(packed & 0xFFFF), ny = static_cast<int>(packed >> 16);
    const size_t n = grids.Index(nx, ny);
    const SweepCell settled = cells[n];
    const int32_t value = settled.best;
    if (order != value) continue;
    if (n != target) field[n] = static_cast<int16_t>(std::min(value, kFieldCap));
    int off_road = 1, by_road = 1;
    if (!flat_cost) {
      int terrain = settled.terrain;
      if (IsRiver(terrain) && AlliedBoatsInStack(nx, ny)) terrain = 1;
      off_road = costs.Enter(terrain, settled.condition);
      by_road = costs.Enter(kRoadClass, settled.condition);
    }
    scratch.entries[n] = {static_cast<int16_t>(off_road), static_cast<int16_t>(by_road)};
    const int parity = nx % 2;
    // Away from the box's edges every neighbour lies in the box.
    const bool inside = nx > box.x0 && nx < box.x1 && ny > box.y0 && ny < box.y1;
    for (int k = 0; k < 6; ++k) {
      const int x = nx + step_x[parity][k], y = ny + step_y[parity][k];
      if (!inside && !box.Holds(x, y)) continue;
      const size_t i = n + static_cast<size_t>(step_index[parity][k]);
      SweepCell& hex = cells[i];
      if (hex.best == kClosed || i == target) continue;
      const int toward = kSweep[k];
      const int d = toward > 3 ? toward - 3 : toward + 3;
      const bool road = (hex.links >> (d - 1) & 1) != 0 && (settled.links >> (toward - 1) & 1) != 0;
      int step = road ? by_road : off_road;
      if (move_mode == kRailMode) step = road ? 1 : -1;
      if (step < 0) continue;
      const int32_t candidate = step + (hex.in_zone != 0 ? rate : 0) + value;
      if (candidate < hex.best) {
        hex.best = candidate;
        open.Push(candidate, PackHex(x, y));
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
  if (scratch.columns != map_max_x + 1 || scratch.rows != map_max_y + 1) BeginSolve();
  StepCosts& record = SolveSteps(x, y);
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
    record[static_cast<size_t>(d - 1)] =
        static_cast<int16_t>(std::min(step + value + (in_zone && ZoneMarked(layer, nx, ny) ? rate : 0), kFieldCap));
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
