#include "game/movement/reach_test.h"

#include <algorithm>

#include "game/data/hex_stacks.h"
#include "game/data/move_modes.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"
#include "game/purchase/engineer_abilities.h"
#include "platform/runtime/numbers.h"

namespace {

constexpr int kCityTerrain = 5;  // its cost serves for a road step
constexpr int kClearTerrain = 1;
constexpr int kTargetTypeWord = 9;
constexpr int kAirMode = MoveMode::air, kNavalMode = MoveMode::naval, kRailMode = MoveMode::rail, kLegMode = MoveMode::leg,
              kTowedMode = MoveMode::towed;
// The neighbour sweep: north-east, south-east, south, south-west, north-west, north.
constexpr int16_t kSweep[6] = {6, 1, 2, 3, 4, 5};

int Field(int u, int f) { return unit_table(u, f); }

bool IsRiver(int terrain) { return terrain == 2 || terrain == 11 || terrain == 12; }

// What the test reads of the moving unit, once.
struct Mover {
  int16_t unit = 0;
  int x = 0, y = 0;
  int nation = 0, side = 0, strength = 0;
  int mode = 0, move_rate = 0, layer = 0, target_type = 0;
  int reach = 0;      // rl: what is left of the move
  int allowance = 0;  // e: the whole allowance, for zone-of-control costs
};

Mover ReadMover(int16_t unit) {
  Mover m;
  m.unit = unit;
  m.x = Field(unit, UnitField::mapx);
  m.y = Field(unit, UnitField::mapy);
  m.nation = Field(unit, UnitField::nation);
  m.side = Field(unit, UnitField::side);
  m.strength = Field(unit, UnitField::strength);
  m.mode = Field(unit, UnitField::move_mode);
  m.move_rate = Field(unit, UnitField::move_rate);
  m.layer = Field(unit, UnitField::surface_or_air);
  m.target_type = UnitEquipmentWord(unit, kTargetTypeWord);
  const int fuel = Field(unit, UnitField::fuel);
  const bool burns_fuel = m.mode != kLegMode && m.mode != kTowedMode;
  m.reach = m.move_rate - Field(unit, UnitField::moves_used);
  m.allowance = m.move_rate;
  if (burns_fuel) {
    m.reach = std::min(m.reach, fuel);
    m.allowance = std::min(m.allowance, fuel);
  }
  return m;
}

// The cost of entering (x, y) from its cheapest priced neighbour; get(x, y) reads the field.
template <class Get>
int StepCost(int x, int y, const Mover& m, Get&& get) {
  int cost = -1;
  // Whether the hex lies next to the enemy: asked once, and only when a neighbour is priced.
  int enemy_here = -1;
  const int16_t cx = static_cast<int16_t>(x), cy = static_cast<int16_t>(y);
  for (int16_t d : kSweep) {
    int16_t nx = cx, ny = cy;
    StepToNeighbourHex(nx, ny, d);
    if (nx < 1 || nx > map_max_x - 1 || ny < 1 || ny > map_max_y - 1) continue;
    const int from = get(nx, ny);
    if (from < 0) continue;
    int k = 1;
    if (m.target_type < 2) {
      int t = terrain_map(cx, cy, 0);
      if (terrain_map(nx, ny, OppositeDirection(d)) == 1 && terrain_map(cx, cy, d) == 1) t = kCityTerrain;
      if (IsRiver(t)) {
        AnyUnitInChain(ground_stack(cx, cy), [&](int u) {
          if (Allied(Field(u, UnitField::nation), m.nation) != 1) return true;
          if (HasAssaultBoats(static_cast<int16_t>(u)) == 0) return false;
          t = kClearTerrain;
          return true;
        });
      }
      // The hex's own ground condition is read into a local: the map's, saved with the game, stays.
      k = MoveCost(t, m.mode, GroundConditionAt(cx, cy));
      if (k == kAllRemainingCost) k = m.move_rate;
    }
    if (enemy_here < 0) enemy_here = IsEnemyAdjacent(static_cast<int16_t>(m.layer), cx, cy, m.unit);
    if (enemy_here == 1) {
      const int z = IsEnemyAdjacent(static_cast<int16_t>(m.layer), nx, ny, m.unit) == 1 ? m.allowance
                                                                                       : m.allowance - from;
      k = std::max(k, z);
    }
    const int total = from + k;
    if (cost == -1 || total < cost) cost = total;
  }
  return cost;
}

// A window of the map that the flood writes into, 0 elsewhere.
struct Window {
  int x0, y0, x1, y1;
  int columns() const { return x1 - x0 + 1; }
  int rows() const { return y1 - y0 + 1; }
};

// What pricing a step reads, worked out once for every hex of the window: the cost of entering a hex
// by its terrain (a river crossed where allied boats wait priced as clear ground) and by road, its
// road hexsides, and whether it lies next to the unit's enemy. The step rule itself stays as above.
struct StepTables {
  const Mover* m = nullptr;
  int x0 = 0, y0 = 0, columns = 0, rows = 0;
  std::vector<int> terrain_cost, road_cost;
  std::vector<uint8_t> road_sides, next_to_enemy;
  // For each hex, its six neighbours in the sweep's order: their index in the window, -1 for one off
  // the strict inside of the map (never priced from), -2 for one outside the window.
  std::vector<int> neighbours;

  size_t Index(int x, int y) const { return static_cast<size_t>(y - y0) * columns + static_cast<size_t>(x - x0); }
  bool Inside(int x, int y) const { return x >= x0 && y >= y0 && x < x0 + columns && y < y0 + rows; }

  void Build(const Mover& mover, const Window& w) {
    m = &mover;
    x0 = w.x0;
    y0 = w.y0;
    columns = w.columns();
    rows = w.rows();
    const size_t count = static_cast<size_t>(columns) * rows;
    terrain_cost.assign(count, 1);
    road_cost.assign(count, 1);
    road_sides.assign(count, 0);
    next_to_enemy.assign(count, 0);
    neighbours.assign(count * 6, -1);
    for (int y = w.y0; y <= w.y1; ++y)
      for (int x = w.x0; x <= w.x1; ++x) {
        const size_t i = Index(x, y);
        uint8_t sides = 0;
        for (int d = 1; d <= 6; ++d)
          if (terrain_map(x, y, d) == 1) sides = static_cast<uint8_t>(sides | (1 << d));
        road_sides[i] = sides;
        for (int k = 0; k < 6; ++k) {
          int16_t nx = static_cast<int16_t>(x), ny = static_cast<int16_t>(y);
          StepToNeighbourHex(nx, ny, kSweep[k]);
          if (nx < 1 || nx > map_max_x - 1 || ny < 1 || ny > map_max_y - 1) continue;
          neighbours[i * 6 + k] = Inside(nx, ny) ? static_cast<int>(Index(nx, ny)) : -2;
        }
        next_to_enemy[i] = static_cast<uint8_t>(IsEnemyAdjacent(static_cast<int16_t>(mover.layer), static_cast<int16_t>(x),
                                                                static_cast<int16_t>(y), mover.unit) == 1);
        if (mover.target_type >= 2) continue;
        int t = terrain_map(x, y, 0);
        if (IsRiver(t)) {
          AnyUnitInChain(ground_stack(x, y), [&](int u) {
            if (Allied(Field(u, UnitField::nation), mover.nation) != 1) return true;
            if (HasAssaultBoats(static_cast<int16_t>(u)) == 0) return false;
            t = kClearTerrain;
            return true;
          });
        }
        const int condition = GroundConditionAt(x, y);
        auto priced = [&](int kind) {
          const int k = MoveCost(kind, mover.mode, condition);
          return k == kAllRemainingCost ? mover.move_rate : k;
        };
        terrain_cost[i] = priced(t);
        road_cost[i] = priced(kCityTerrain);
      }
  }

  // The same cost as StepCost, for a hex of the window, reading the window's values.
  int Cost(int cx, int cy, const ReachWindow& field) const {
    const size_t c = Index(cx, cy);
    int cost = -1;
    const int16_t sx = static_cast<int16_t>(cx), sy = static_cast<int16_t>(cy);
    for (int k = 0; k < 6; ++k) {
      const int n = neighbours[c * 6 + static_cast<size_t>(k)];
      if (n == -1) continue;
      const int16_t d = kSweep[k];
      const bool inside = n >= 0;
      int16_t nx = sx, ny = sy;
      if (!inside) StepToNeighbourHex(nx, ny, d);
      const int from = inside ? field.values[static_cast<size_t>(n)] : 0;
      if (from < 0) continue;
      int step = 1;
      if (m->target_type < 2) {
        const bool road = inside ? (road_sides[c] >> d & 1) && (road_sides[static_cast<size_t>(n)] >> OppositeDirection(d) & 1)
                                 : terrain_map(nx, ny, OppositeDirection(d)) == 1 && terrain_map(sx, sy, d) == 1;
        step = road ? road_cost[c] : terrain_cost[c];
      }
      if (next_to_enemy[c]) {
        const bool enemy_there = inside ? next_to_enemy[static_cast<size_t>(n)] != 0
                                        : IsEnemyAdjacent(static_cast<int16_t>(m->layer), nx, ny, m->unit) == 1;
        step = std::max(step, enemy_there ? m->allowance : m->allowance - from);
      }
      const int total = from + step;
      if (cost == -1 || total < cost) cost = total;
    }
    return cost;
  }
};

}  // namespace

namespace {

// The reach of `unit` into its window; `plain` prices every step from the tables as the step rule
// reads them, otherwise from tables worked out once for the window.
ReachWindow ComputeWindow(int16_t unit, bool plain) {
  const Mover m = ReadMover(unit);
  const int rl = m.reach;
  const int box_x0 = std::max(1, m.x - rl), box_x1 = std::min<int>(map_max_x, m.x + rl);
  const int box_y0 = std::max(1, m.y - rl), box_y1 = std::min<int>(map_max_y, m.y + rl);
  auto clamp_to = [](int v, int hi) { return std::clamp(v, 1, std::max(1, hi)); };
  const int px = clamp_to(m.x < map_max_x / 2 ? m.x + rl : m.x - rl, map_max_x);
  const int py = clamp_to(m.y < map_max_y / 2 ? m.y + rl : m.y - rl, map_max_y);
  const int frame_x0 = std::max(0, box_x0 - 2), frame_x1 = std::min<int>(map_max_x, box_x1 + 2);
  const int frame_y0 = std::max(0, box_y0 - 2), frame_y1 = std::min<int>(map_max_y, box_y1 + 2);

  // Everything the test writes lies in the frame, the unit's hex or the far point.
  Window w{std::min({frame_x0, m.x, px}), std::min({frame_y0, m.y, py}), std::max({frame_x1, m.x, px}),
           std::max({frame_y1, m.y, py})};
  w.x0 = std::max(0, w.x0);
  w.y0 = std::max(0, w.y0);
  w.x1 = std::min<int>(map_max_x, w.x1);
  w.y1 = std::min<int>(map_max_y, w.y1);
  ReachWindow out;
  out.reach = ClampToInt16(rl);
  if (w.x1 < w.x0 || w.y1 < w.y0) return out;
  out.x0 = w.x0;
  out.y0 = w.y0;
  out.columns = w.columns();
  out.rows = w.rows();
  out.values.assign(static_cast<size_t>(out.columns) * static_cast<size_t>(out.rows), 0);
  auto at = [&](int x, int y) -> int16_t& {
    return out.values[static_cast<size_t>(y - out.y0) * static_cast<size_t>(out.columns) +
                      static_cast<size_t>(x - out.x0)];
  };
  auto get = [&](int x, int y) -> int { return out.At(x, y); };
  auto in_box = [&](int x, int y) { return x >= box_x0 && x <= box_x1 && y >= box_y0 && y <= box_y1; };
  StepTables tables;
  if (!plain) tables.Build(m, w);

  for (int y = frame_y0; y <= frame_y1; ++y)
    for (int x = frame_x0; x <= frame_x1; ++x) at(x, y) = -2;
  for (int y = box_y0; y <= box_y1; ++y)
    for (int x = box_x0; x <= box_x1; ++x) {
      const int terrain = terrain_map(x, y, 0);
      const int ground = StackHead(ground_stack.Table(), x, y);
      const bool hostile_ground = IsGameUnit(ground) && Allied(Field(ground, UnitField::nation), m.nation) != 1;
      int16_t value = -1;
      switch (m.mode) {
        case kAirMode: {
          const int air = StackHead(air_stack, x, y);
          if (IsGameUnit(air) && Allied(Field(air, UnitField::nation), m.nation) != 1) value = -2;
          break;
        }
        case kNavalMode:
          if (MoveCost(terrain, kNavalMode, 0) == kImpassableCost || hostile_ground) value = -2;
          break;
        case kRailMode: {
          const int controller = control_map(x, y, 0);
          const bool own = controller <= NationRecord.side.Upper() && NationRecord.side(controller) == m.side;
          if (!own) value = -2;
          break;
        }
        default: {
          if (MoveCost(terrain, m.mode, 0) == kImpassableCost || hostile_ground) value = -2;
          const int controller = control_map(x, y, 0);
          if (computer_busy == -1 && controller != 0 && Allied(controller, m.nation) == 0 &&
              AtWar(controller, m.nation) == 0)
            value = -2;
          break;
        }
      }
      at(x, y) = value;
    }
  if (OnMap(m.x, m.y)) at(m.x, m.y) = 0;

  int16_t far_distance = 0;
  DistanceInHexes(static_cast<int16_t>(px), static_cast<int16_t>(py), static_cast<int16_t>(m.x),
                  static_cast<int16_t>(m.y), far_distance);
  int R = far_distance;
  // Rings further out than every hex of the box hold nothing to price: walking them changes nothing.
  int furthest = 0;
  for (int y = box_y0; y <= box_y1; ++y)
    for (int x : {box_x0, box_x1}) furthest = std::max(furthest, HexDistance(m.x, m.y, x, y));
  for (int x = box_x0; x <= box_x1; ++x)
    for (int y : {box_y0, box_y1}) furthest = std::max(furthest, HexDistance(m.x, m.y, x, y));
  for (;;) {
    bool sweep_changed = false;
    for (int r = 1; r <= R;) {
      if (r > furthest) break;
      bool ring_changed = false;
      WalkHexRing(static_cast<int16_t>(m.x), static_cast<int16_t>(m.y), r, RingOrder::kVisitThenStep,
                  [&](int16_t cx, int16_t cy) {
                    if (!in_box(cx, cy)) return false;
                    int16_t& old = at(cx, cy);
                    if (old <= -2) return false;
                    const int v = plain ? StepCost(cx, cy, m, get) : tables.Cost(cx, cy, out);
                    if ((old == -1 && v >= 0) || (old >= 0 && v < old)) {
                      old = ClampToInt16(v);
                      ring_changed = true;
                    }
                    return false;
                  });
      if (ring_changed) {
        sweep_changed = true;
        r = std::max(1, r - 1);
      } else {
        ++r;
      }
    }
    const int far = get(px, py);
    if ((far != -1 && far <= R) || !sweep_changed) break;
    ++R;
  }

  // Stacking: a reached hex whose allied stack cannot take the unit is closed again.
  const bool air_layer = m.layer == 1;
  for (int y = box_y0; y <= box_y1; ++y)
    for (int x = box_x0; x <= box_x1; ++x) {
      if ((x == m.x && y == m.y) || at(x, y) < 0) continue;
      const int head = StackHead(air_layer ? air_stack : ground_stack.Table(), x, y);
      if (!IsGameUnit(head) || Allied(Field(head, UnitField::nation), m.nation) != 1) continue;
      int16_t sx = static_cast<int16_t>(x), sy = static_cast<int16_t>(y);
      int sum = 0;
      SumStackStrengthInHex(sx, sy, sum);
      if (m.strength + sum > stack_limit) at(x, y) = -1;
    }
  return out;
}

}  // namespace

ReachWindow ComputeReachWindow(int16_t unit) { return ComputeWindow(unit, false); }

ReachWindow ComputeReachWindowByThePlainRules(int16_t unit) { return ComputeWindow(unit, true); }

void CanUnitReachHex(int16_t unit, VbTable<int16_t>& field) {
  const ReachWindow window = ComputeReachWindow(unit);
  range_limit = window.reach;
  field.Redim(map_max_x, map_max_y);
  original_terrain_map.Redim(map_max_x, map_max_y, kTerrainLayerMax);
  for (int y = 0; y < window.rows; ++y)
    for (int x = 0; x < window.columns; ++x)
      field(window.x0 + x, window.y0 + y) = window.values[static_cast<size_t>(y) * window.columns + x];
}

void ExpandReachTestStep(int16_t& x, int16_t& y, int16_t& cost, int16_t& unit, VbTable<int16_t>& field) {
  const Mover m = ReadMover(unit);
  auto get = [&](int fx, int fy) -> int {
    return fx <= field.Upper(1) && fy <= field.Upper(2) ? field(fx, fy) : -2;
  };
  cost = ClampToInt16(StepCost(x, y, m, get));
}
