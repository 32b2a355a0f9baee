#include "game/movement/computer_routes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/computer/unit_index.h"
#include "game/computer/unit_moves.h"
#include "game/computer/unit_tasks.h"
#include "game/data/game_state.h"
#include "game/data/move_modes.h"
#include "game/data/tables.h"
#include "game/dialogs/debug_switches.h"
#include "game/movement/ground_path.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"
#include "game/movement/route_field.h"
#include "platform/runtime/numbers.h"

namespace {

constexpr int kSea = 0;
constexpr int kPort = 14;
constexpr int kAirMode = MoveMode::air;
constexpr int kNavalMode = MoveMode::naval;
constexpr int kRailMode = MoveMode::rail;
constexpr int kArtilleryClass = 4;
// A stack this strong together with the mover is full for the approach field.
constexpr int kFullStack = 16;

// Off only while a test compares the fields and moves with those of the plain rule.
bool route_field_shortcuts = true;

int U(int u, int field) { return IsGameUnit(u) ? unit_table(u, field) : 0; }
int Terrain(int x, int y) { return terrain_map(x, y, 0); }
int Controller(int x, int y) { return control_map(x, y, 0); }
// The terrain and control grids hold the loaded map (layer 0 first, columns fastest), as `maze` does.
bool MapGridsFitMap() {
  return SizedToMap(terrain_map, 1) && SizedToMap(control_map, 1);
}
bool GridsFitMap() { return MapGridsFitMap() && SizedToMap(maze, 1); }
bool MazeFitsMap() { return maze.Dimensions() == 2 && SizedToMap(maze, 1); }

// A nation neither allied with nor at war with the current nation: its hexes are closed.
bool NeutralToCurrent(int controller) {
  return Allied(current_nation, controller) == 0 && AtWar(current_nation, controller) == 0;
}
bool TreatyLive(int a, int b) {
  if (a < 0 || b < 0 || a > treaty_until_turn.Upper(1) || b > treaty_until_turn.Upper(2)) return false;
  const int until = treaty_until_turn(a, b);
  return until != 0 && until >= turn;
}
bool HexHasRoad(int x, int y) {
  for (int layer = 1; layer <= kTerrainLayerMax; ++layer)
    if (terrain_map(x, y, layer) == 1) return true;
  return false;
}

// HexHasRoad on a terrain grid read straight: `at` the hex's place in layer 0, `hexes` a layer's size.
bool RoadAt(const uint8_t* terrain, size_t at, size_t hexes) {
  for (size_t layer = 1; layer <= kTerrainLayerMax; ++layer)
    if (terrain[at + layer * hexes] == 1) return true;
  return false;
}

// The ring walk, which visits nothing for a radius of 0 or less.
template <class Visit>
void Ring(int16_t x, int16_t y, int radius, RingOrder order, Visit&& visit) {
  if (radius <= 0) return;
  WalkHexRing(x, y, radius, order, [&](int16_t hx, int16_t hy) {
    visit(hx, hy);
    return false;
  });
}
// The six neighbours in the sweep order north-east, south-east, south, south-west, north-west, north.
template <class Visit>
void NeighbourSweep(int16_t x, int16_t y, Visit&& visit) {
  Ring(x, y, 1, RingOrder::kStepThenVisit, visit);
}

// The lowest value above 0 among the neighbours of (x, y) on the map, 0 when none holds one. `maze`
// is the map's size (every solver starts it so); its grid is read straight.
int LowestReachedNeighbour(int x, int y) {
  const int16_t* const field = maze.data();
  const int columns = map_max_x + 1;
  const bool even = IsEvenColumn(x);
  // North-east, south-east, south, south-west, north-west, north: the column and row steps.
  const int steps[6][2] = {{1, even ? 0 : -1}, {1, even ? 1 : 0}, {0, 1}, {-1, even ? 1 : 0}, {-1, even ? 0 : -1}, {0, -1}};
  // Away from the map's edge every neighbour is on the map: the six are read at once, the lowest above 0
  // found as the lowest less 1 and read as unsigned (a value of 0 or less, so read, lies above every
  // value above 0: the fields' values keep to 16 bits).
  if (x >= 1 && y >= 1 && x < map_max_x && y < map_max_y) {
    const int at = x + columns * y, diagonal = at + (even ? 0 : -columns);
    auto key = [&](int place) { return static_cast<unsigned>(field[place] - 1); };
    const unsigned east = std::min(key(diagonal + 1), key(diagonal + 1 + columns));
    const unsigned west = std::min(key(diagonal - 1 + columns), key(diagonal - 1));
    const unsigned low = std::min(std::min(east, west), std::min(key(at + columns), key(at - columns)));
    return low >= 0x80000000u ? 0 : static_cast<int>(low) + 1;
  }
  int lowest = 0;
  for (const auto& step : steps) {
    const int nx = x + step[0], ny = y + step[1];
    if (!OnMap(nx, ny)) continue;
    const int v = field[nx + columns * ny];
    if (v > 0 && (lowest == 0 || v < lowest)) lowest = v;
  }
  return lowest;
}

// The start check shared by the three fields: a ship off the water, or a surface unit on the sea, gets
// no field at all.
bool UnitMayHaveField(int unit) {
  const int ux = U(unit, UnitField::mapx), uy = U(unit, UnitField::mapy);
  if (!IsGameUnit(unit) || !OnMap(ux, uy)) return false;
  const int t = Terrain(ux, uy);
  if (U(unit, UnitField::move_mode) == kNavalMode) return t == kSea || t == kPort;
  return !(U(unit, UnitField::surface_or_air) == 0 && t == kSea);
}

void ShowSolvingCaption(int16_t x, int16_t y, int16_t distance) {
  if (debug_mode != 13 || !Form1.Loaded()) return;
  Form1->Label3->SetCaption("solving for " + Str(x) + ", " + Str(y) + "\r" + "range " + Str(distance));
  Form1->Label3->Refresh();
}

// The box of the cost and approach passes: a hex is inside when lo < c <= hi. The low bounds stop at -1,
// not 0, so that the first column and row take part like any other hex when the box reaches the edge.
struct PassBox {
  int lo_x, hi_x, lo_y, hi_y;
  bool Inside(int x, int y) const { return lo_x < x && x <= hi_x && lo_y < y && y <= hi_y; }
};
PassBox BoxAround(int ux, int uy, int tx, int ty, int margin) {
  return {std::max(std::min(ux, tx) - margin, -1), std::min(std::max(ux, tx) + margin, static_cast<int>(map_max_x)),
          std::max(std::min(uy, ty) - margin, -1), std::min(std::max(uy, ty) + margin, static_cast<int>(map_max_y))};
}

int16_t Clamp16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

// A change count no grid reaches: what is kept with it was worked out from grids other than the game's.
constexpr uint64_t kNotCounted = ~uint64_t{0};

// The blocks of the ground alone, hex by hex as the grids lie: -2 where the hex's terrain kind or its
// controller is closed to the mover (`closed_terrain`, `closed_controller`), else 0. They are the same
// for every field while the terrain, the controllers and those rules stand, so they are kept with copies
// of what they were worked out from. While the two grids' change counts stand as they stood when the
// copies last matched them nothing can differ; else the copies are compared whole. The approach and
// cost fields keep one each.
struct GroundBlocks {
  std::vector<uint8_t> terrain, control;
  uint64_t terrain_changes = kNotCounted, control_changes = kNotCounted;
  std::array<bool, 256> closed_terrain{}, closed_controller{};
  std::vector<int16_t> field;
  unsigned generation = 0;  // counts the times the field was worked out afresh
};
GroundBlocks approach_ground_blocks;
// The cost fields' blocks differ by the mover's mode: one set kept for each of the last few rules met.
constexpr size_t kKeptCostBlocks = 4;
std::array<GroundBlocks, kKeptCostBlocks> cost_ground_blocks;
size_t next_cost_blocks = 0;

const std::vector<int16_t>& KeptGroundBlocks(GroundBlocks& kept, const uint8_t* terrain, const uint8_t* control,
                                             size_t hexes, const std::array<bool, 256>& closed_terrain,
                                             const std::array<bool, 256>& closed_controller) {
  const bool counted = terrain == terrain_map.data() && control == control_map.data();
  const uint64_t terrain_changes = counted ? terrain_map.Changes() : kNotCounted;
  const uint64_t control_changes = counted ? control_map.Changes() : kNotCounted;
  if (route_field_shortcuts && kept.field.size() == hexes && kept.closed_terrain == closed_terrain &&
      kept.closed_controller == closed_controller && kept.terrain.size() == hexes &&
      kept.control.size() == hexes) {
    if (counted && kept.terrain_changes == terrain_changes && kept.control_changes == control_changes)
      return kept.field;
    if (std::memcmp(terrain, kept.terrain.data(), hexes) == 0 && std::memcmp(control, kept.control.data(), hexes) == 0) {
      kept.terrain_changes = terrain_changes;
      kept.control_changes = control_changes;
      return kept.field;
    }
  }
  kept.terrain.assign(terrain, terrain + hexes);
  kept.control.assign(control, control + hexes);
  kept.terrain_changes = terrain_changes;
  kept.control_changes = control_changes;
  kept.closed_terrain = closed_terrain;
  kept.closed_controller = closed_controller;
  ++kept.generation;
  kept.field.assign(hexes, 0);
  for (size_t at = 0; at < hexes; ++at)
    if (closed_terrain[terrain[at]] || closed_controller[control[at]]) kept.field[at] = -2;
  return kept.field;
}

// The places (x + columns y) whose ground stack holds a unit, in no order, with the unit heading each
// (read in turn, not hex by hex across the grid), kept with a copy of the stack grid as last seen and
// brought up to date where the grid changed since: at the cells the grid tells were changed one by one,
// else where a comparison with the copy finds them.
struct OccupiedHexes {
  std::vector<int16_t> stacks;
  uint64_t changes = kNotCounted;
  std::vector<int> places;
  std::vector<int16_t> tops;  // the unit heading the stack of each place
  std::vector<int> slot;      // each place's index in `places`, -1 for none
};
OccupiedHexes occupied_hexes;

const OccupiedHexes& OccupiedPlaces(const int16_t* stacks, size_t hexes) {
  OccupiedHexes& kept = occupied_hexes;
  const uint64_t changes = stacks == ground_stack.data() ? ground_stack.Changes() : kNotCounted;
  auto update = [&](size_t at) {
    const bool was = kept.stacks[at] != 0, is = stacks[at] != 0;
    kept.stacks[at] = stacks[at];
    if (was && is) kept.tops[static_cast<size_t>(kept.slot[at])] = stacks[at];
    if (was == is) return;
    const int place = static_cast<int>(at);
    if (is) {
      kept.slot[at] = static_cast<int>(kept.places.size());
      kept.places.push_back(place);
      kept.tops.push_back(stacks[at]);
      return;
    }
    const int s = kept.slot[at], moved = kept.places.back();
    kept.places[static_cast<size_t>(s)] = moved;
    kept.tops[static_cast<size_t>(s)] = kept.tops.back();
    kept.slot[static_cast<size_t>(moved)] = s;
    kept.places.pop_back();
    kept.tops.pop_back();
    kept.slot[at] = -1;
  };
  // The stacks changed since the last look are told by the grid, while it can tell them.
  if (kept.stacks.size() == hexes && changes != kNotCounted && kept.changes != kNotCounted &&
      ground_stack.ForEachCellChangedSince(kept.changes, [&](size_t at) {
        if (at < hexes) update(at);
      })) {
    kept.changes = changes;
    return kept;
  }
  kept.changes = changes;
  if (kept.stacks.size() != hexes) {
    kept.stacks.assign(hexes, 0);
    kept.places.clear();
    kept.tops.clear();
    kept.slot.assign(hexes, -1);
  }
  // Few hexes change between two fields: large stretches are compared whole, and only a stretch that
  // differs is looked at hex by hex.
  constexpr size_t kChunk = 1024;
  for (size_t from = 0; from < hexes; from += kChunk) {
    const size_t n = std::min(kChunk, hexes - from);
    if (std::memcmp(kept.stacks.data() + from, stacks + from, n * sizeof(int16_t)) == 0) continue;
    for (size_t at = from; at < from + n; ++at)
      if (kept.stacks[at] != stacks[at]) update(at);
  }
  return kept;
}

// (x, y) moved `steps` steps in `direction` at once, as that many StepToNeighbourHex calls would: the
// diagonals gain or lose a row on each step taken from a column of one parity.
void StepManyHexes(int16_t& x, int16_t& y, int16_t direction, int steps) {
  const int evens = IsEvenColumn(x) ? (steps + 1) / 2 : steps / 2, odds = steps - evens;
  switch (direction) {
    case HexDirection::south_east: x = static_cast<int16_t>(x + steps); y = static_cast<int16_t>(y + evens); break;
    case HexDirection::south: y = static_cast<int16_t>(y + steps); break;
    case HexDirection::south_west: x = static_cast<int16_t>(x - steps); y = static_cast<int16_t>(y + evens); break;
    case HexDirection::north_west: x = static_cast<int16_t>(x - steps); y = static_cast<int16_t>(y - odds); break;
    case HexDirection::north: y = static_cast<int16_t>(y - steps); break;
    case HexDirection::north_east: x = static_cast<int16_t>(x + steps); y = static_cast<int16_t>(y - odds); break;
    default: break;
  }
}

// The ring walk of WalkHexRing (kStepThenVisit: r rows north of the centre, then r steps in each
// direction 1 to 6, each hex after its step) for the hexes inside `box` alone: visit(i, side, k, x, y)
// with the walk position i (from 0), the side (0 to 5) and the steps k along it (1 to r). Along a side
// the column and the row each change one way only, so a side whose first and last hexes lie beyond
// the same edge of the box lies wholly outside it and is passed at once, and a side whose first and
// last hexes both lie inside it lies wholly inside and is walked with no test.
template <class Visit>
__attribute__((always_inline)) inline void WalkRingInBox(int16_t x, int16_t y, int r, const PassBox& box, Visit&& visit) {
  int16_t cx = x, cy = static_cast<int16_t>(y - r);
  for (int side = 0; side < 6; ++side) {
    const int16_t direction = static_cast<int16_t>(side + 1);
    int16_t fx = cx, fy = cy, lx = cx, ly = cy;
    StepToNeighbourHex(fx, fy, direction);
    StepManyHexes(lx, ly, direction, r);
    const bool outside = (fx <= box.lo_x && lx <= box.lo_x) || (fx > box.hi_x && lx > box.hi_x) ||
                         (fy <= box.lo_y && ly <= box.lo_y) || (fy > box.hi_y && ly > box.hi_y);
    if (outside) {
      cx = lx;
      cy = ly;
      continue;
    }
    const bool inside = box.Inside(fx, fy) && box.Inside(lx, ly);
    // The side's step: its column change, and its row change from an even and from an odd column.
    static constexpr int kStepX[6] = {1, 0, -1, -1, 0, 1};
    static constexpr int kStepYEven[6] = {1, 1, 1, 0, -1, 0};
    static constexpr int kStepYOdd[6] = {0, 1, 0, -1, -1, -1};
    const int step_x = kStepX[side], step_y_even = kStepYEven[side], step_y_odd = kStepYOdd[side];
    if (inside) {
      for (int k = 1; k <= r; ++k) {
        const int step_y = IsEvenColumn(cx) ? step_y_even : step_y_odd;
        cx = static_cast<int16_t>(cx + step_x);
        cy = static_cast<int16_t>(cy + step_y);
        visit(side * r + k - 1, side, k, cx, cy);
      }
      continue;
    }
    // The hexes of a side inside the box follow each other (the column and the row each change one way
    // only). The steps first..last are those whose column lies inside (whose row, going straight south
    // or north, where the column stays inside): the steps before them are taken at once, and the walk
    // leaves the side after them or at the first hex past the box within them.
    const int16_t start_x = cx, start_y = cy;
    int first = 1, last = r;
    if (step_x > 0) first = box.lo_x - cx + 1, last = box.hi_x - cx;
    else if (step_x < 0) first = cx - box.hi_x, last = cx - box.lo_x - 1;
    else if (side == 1) first = box.lo_y - cy + 1, last = box.hi_y - cy;
    else first = cy - box.hi_y, last = cy - box.lo_y - 1;
    first = std::max(first, 1);
    last = std::min(last, r);
    if (first > 1) StepManyHexes(cx, cy, direction, std::min(first - 1, r));
    if (step_x == 0) {
      // Straight south or north: every step first..last lies inside.
      for (int k = first; k <= last; ++k) {
        cy = static_cast<int16_t>(cy + step_y_even);
        visit(side * r + k - 1, side, k, cx, cy);
      }
    } else {
      // A slanting side changes its row on every other step alone, those taken from a column of one
      // parity (even going south, odd going north): after k steps it has changed by `moved(k)` rows,
      // and its row lies inside for the k whose count lies in low..high.
      const bool south = step_y_even + step_y_odd > 0;
      const bool first_counts = IsEvenColumn(start_x) == south;
      const int low = south ? box.lo_y - start_y + 1 : start_y - box.hi_y;
      const int high = south ? box.hi_y - start_y : start_y - box.lo_y - 1;
      // The fewest steps after which the count reaches t.
      auto steps_to = [&](int t) { return t <= 0 ? 0 : first_counts ? 2 * t - 1 : 2 * t; };
      const int from = std::max(first, steps_to(low)), to = std::min(last, steps_to(high + 1) - 1);
      if (from > first && from <= to) StepManyHexes(cx, cy, direction, from - first);
      for (int k = from; k <= to; ++k) {
        const int step_y = IsEvenColumn(cx) ? step_y_even : step_y_odd;
        cx = static_cast<int16_t>(cx + step_x);
        cy = static_cast<int16_t>(cy + step_y);
        visit(side * r + k - 1, side, k, cx, cy);
      }
    }
    cx = lx;
    cy = ly;
  }
}


// The lists the ring walks keep from field to field for their room (the approach rings, the distance
// field's rings, the full stacks elsewhere): kept searches, forgotten with the kept fields.
// A hex of the distance flood's ring and the direction (0 to 5, 6 for none) of the step that reached it.
struct FloodHex {
  int16_t x, y;
  int8_t from;
};
struct RingLists {
  std::vector<int> parts, places, value;
  std::vector<uint8_t> joined;
  std::vector<int16_t> inner;
  std::vector<FloodHex> ring, next;
  std::vector<int> full_elsewhere, full;
};
RingLists ring_lists;

// The approach field's passes around the target (x, y), whose hex holds 1: the rings 1, 2 ... in turn,
// each swept in the walk's order again and again until a sweep changes nothing; a hex of the ring in
// the box and not closed takes one more than its lowest reached neighbour when that is lower than
// what it holds. The field is done after the sweep that gives the unit's hex a value, or when the first
// sweep of a ring changes nothing.
//
// The sweeps of a ring read the rings inside it (settled) and the ring itself; the ring outside is
// still empty. Repeated until nothing changes they end at the ring's shortest distances, whatever the
// order, so every ring but the unit's own is worked out at once: each hex's offer from the ring inside,
// then spread along the ring (whose hexes neighbour only the ones before and after them in the walk)
// both ways. The unit's ring is swept exactly as the rule says: the field stops after the sweep that
// reaches the unit's hex, which may leave that ring unsettled.
//
// Only the ring inside holds values when a ring's offers are made (the field holds nothing above 0
// but the target and what the passes set), so the offers are read from that ring's values as the walk
// left them, by position, rather than from the field around each hex.
//
// The values of a ring are worked out wide, with a mark far above every value for none, and held to
// 16 bits once, as they are set: holding each step's value to 16 bits along the way gives the same,
// since a value past the limit stays past it one step further on.
//
// `whole_when_unreached` false: the caller replaces the field whenever the unit's hex stays unreached,
// so the passes end after the unit's ring when that ring did not reach it (the rings outside it could
// no longer change the unit's value).
void RelaxApproachRings(int16_t x, int16_t y, int ux, int uy, const PassBox& box, bool whole_when_unreached) {
  const int columns = map_max_x + 1;
  int16_t* const field = maze.data();
  int16_t& unit_value = field[ux + columns * uy];
  const int unit_ring = std::max(HexDistance(ux, uy, x, y), 1);
  // No value: far above every value a ring can reach (below 32768 plus a step for each hex of the
  // ring), and so high still with a ring's steps added that the two never meet.
  constexpr int kNone = 1 << 24, kReached = 1 << 23;
  // The ring's walk positions that take part (in the box, not closed), in the walk's order, with their
  // places in the field and their values, and whether each follows the one listed before it on the
  // ring (the first never: across the walk's start see below). `inner` holds the values the ring inside
  // ended with (0 for none), by position: position j at j + 1, between copies of the last position
  // (before) and the first (after), so that a neighbour across the walk's start needs no test. The
  // lists keep their room from field to field.
  std::vector<int>& parts = ring_lists.parts;
  std::vector<int>& places = ring_lists.places;
  std::vector<int>& value = ring_lists.value;
  std::vector<uint8_t>& joined = ring_lists.joined;
  std::vector<int16_t>& inner = ring_lists.inner;
  inner.assign(2, std::max<int16_t>(field[x + columns * y], 0));
  for (int r = 1;; ++r) {
    const int n = 6 * r;
    // Room for the whole ring; `count` of them are listed.
    if (parts.size() < static_cast<size_t>(n)) {
      parts.resize(static_cast<size_t>(n));
      places.resize(static_cast<size_t>(n));
      value.resize(static_cast<size_t>(n));
      joined.resize(static_cast<size_t>(n));
    }
    int* const part_list = parts.data();
    int* const place_list = places.data();
    int* const values = value.data();
    uint8_t* const join_list = joined.data();
    size_t count = 0;
    if (r == unit_ring) {
      WalkRingInBox(x, y, r, box, [&](int i, int, int, int16_t cx, int16_t cy) __attribute__((always_inline)) {
        const int place = cx + columns * cy;
        if (field[place] < 0) return;
        part_list[count] = i;
        place_list[count] = place;
        ++count;
      });
      bool changed_before = false;
      for (;;) {
        bool changed = false;
        for (size_t j = 0; j < count; ++j) {
          const int place = place_list[j];
          int16_t& c = field[place];
          const int lowest = LowestReachedNeighbour(place % columns, place / columns);
          if (lowest > 0 && (c == 0 || lowest + 1 < c)) {
            c = Clamp16(lowest + 1);
            changed = true;
          }
        }
        if (unit_value > 0) return;
        if (!changed) {
          if (!changed_before || !whole_when_unreached) return;
          break;
        }
        changed_before = true;
      }
      inner.assign(static_cast<size_t>(n) + 2, 0);
      for (size_t j = 0; j < count; ++j)
        inner[static_cast<size_t>(part_list[j]) + 1] = std::max<int16_t>(field[place_list[j]], 0);
      inner[0] = inner[static_cast<size_t>(n)];
      inner[static_cast<size_t>(n) + 1] = inner[1];
      continue;
    }
    // An edge hex of ring r touches the positions (s, k) and (s, k - 1) of the ring inside (k - 1 = 0
    // being the corner that ends side s - 1); a corner touches the corner (s, r - 1) alone; ring 1
    // touches the target. With i = s r + k - 1 those are the positions i - s and i - s - 1 (the
    // corner's the latter alone; the target's copy for ring 1).
    //
    // The sweep forward goes with the walk: each hex takes its offer, or one more than the hex before
    // it on the ring when that is listed and lower (a position the walk passed, or a closed hex, is a
    // wall between the two).
    //
    // The lower of two values less 1 and read as unsigned, where a value of 0 or less (none) lies
    // above every value above 0, and one more than that value (kNone past 16 bits for none).
    const int16_t* const in = inner.data();
    auto key = [](int v) { return static_cast<unsigned>(v - 1); };
    auto above = [](unsigned low) { return low >= 0x80000000u ? kNone : static_cast<int>(low) + 2; };
    int carry = kNone, previous = -2;
    WalkRingInBox(x, y, r, box, [&](int i, int side, int k, int16_t cx, int16_t cy) __attribute__((always_inline)) {
      const int place = cx + columns * cy;
      if (field[place] < 0) return;
      const int a = i - side;
      const int offer = above(k == r ? key(in[a]) : std::min(key(in[a]), key(in[a + 1])));
      const bool follows = i == previous + 1;
      carry = std::min(offer, (follows ? carry : kNone) + 1);
      previous = i;
      join_list[count] = follows;
      part_list[count] = i;
      place_list[count] = place;
      values[count] = carry;
      ++count;
    });
    // Across the walk's start the run that ends the list goes on into the one that begins it: the sweep
    // forward carries on there while it lowers a value (past the first value it leaves as it is, none
    // can be lowered: each lies at most one above the one before it), and the sweep back likewise.
    const bool round = count > 0 && part_list[0] == 0 && part_list[count - 1] == n - 1;
    if (round) {
      carry = values[count - 1];
      for (size_t k = 0; k < count && (k == 0 || join_list[k]); ++k) {
        if (carry + 1 >= values[k]) break;
        values[k] = ++carry;
      }
    }
    // The sweep back sets each value reached in the field as it leaves it (the others are left as they
    // are), and in the ring inside of the next.
    inner.assign(static_cast<size_t>(n) + 2, 0);
    int16_t* const out = inner.data() + 1;
    auto set = [&](size_t k, int v) {
      const int16_t held = static_cast<int16_t>(std::min(v, 32767));
      field[place_list[k]] = held;
      out[part_list[k]] = held;
    };
    bool reached = false;
    carry = kNone;
    for (size_t k = count; k-- > 0;) {
      carry = std::min(values[k], carry + 1);
      values[k] = carry;
      if (carry < kReached) {
        set(k, carry);
        reached = true;
      }
      if (join_list[k] == 0) carry = kNone;
    }
    // None took an offer: the first sweep of this ring changed nothing (and the field stands as it was).
    if (!reached) return;
    if (round && values[0] < kReached) {
      carry = values[0];
      for (size_t k = count; k-- > 0 && (k + 1 == count || join_list[k + 1]);) {
        if (carry + 1 >= values[k]) break;
        values[k] = ++carry;
        set(k, carry);
      }
    }
    inner[0] = inner[static_cast<size_t>(n)];
    inner[static_cast<size_t>(n) + 1] = inner[1];
  }
}

// visit(u) for each unit 1..unit_count of class first or class second (the same class twice for one),
// in index order.
template <class Visit>
void ForUnitsOfClasses(int first, int second, Visit&& visit) {
  const std::vector<int16_t>* const listed_a = UnitsOfClass(first);
  const std::vector<int16_t>* const listed_b = first == second ? listed_a : UnitsOfClass(second);
  if (listed_a == nullptr || listed_b == nullptr) {
    for (int j = 1; j <= unit_count; ++j)
      if (unit_table(j, UnitField::clss) == first || unit_table(j, UnitField::clss) == second) visit(j);
    return;
  }
  const std::vector<int16_t>& a = *listed_a;
  const std::vector<int16_t>& b = *listed_b;
  if (&a == &b) {
    for (const int16_t j : a) visit(j);
    return;
  }
  for (size_t i = 0, k = 0; i < a.size() || k < b.size();)
    visit(k >= b.size() || (i < a.size() && a[i] < b[k]) ? a[i++] : b[k++]);
}

// A hex and a reach around it: an enemy gun's place and range, or a seen fire zone's centre and radius.
struct Reach {
  int16_t x, y, range;
  bool operator==(const Reach&) const = default;
};

// The enemy guns whose reach the approach field closes (-2): artillery of a nation at war with the
// current one, on the map and in strength, in index order.
std::vector<Reach> HostileArtilleryReaches() {
  std::vector<Reach> guns;
  // The fields of the units the table holds are read straight from its columns, and each nation's war
  // with the current one is looked up once.
  constexpr int kLastField = std::max({UnitField::nation, UnitField::status, UnitField::strength, UnitField::mapx,
                                       UnitField::mapy, UnitField::weapon_range});
  const int last = unit_table.Dimensions() == 2 && unit_table.Upper(2) >= kLastField ? unit_table.Upper(1) : -1;
  auto column = [](int field) {
    return unit_table.data() + static_cast<size_t>(unit_table.Upper(1) + 1) * static_cast<size_t>(field);
  };
  const int16_t* const nation = last >= 0 ? column(UnitField::nation) : nullptr;
  const int16_t* const status = last >= 0 ? column(UnitField::status) : nullptr;
  const int16_t* const strength = last >= 0 ? column(UnitField::strength) : nullptr;
  const int16_t* const mapx = last >= 0 ? column(UnitField::mapx) : nullptr;
  const int16_t* const mapy = last >= 0 ? column(UnitField::mapy) : nullptr;
  const int16_t* const range = last >= 0 ? column(UnitField::weapon_range) : nullptr;
  std::array<int8_t, 64> war{};
  war.fill(-1);
  auto at_war = [&](int n) {
    if (n < 0 || n >= static_cast<int>(war.size())) return AtWar(n, current_nation);
    int8_t& known = war[static_cast<size_t>(n)];
    if (known < 0) known = static_cast<int8_t>(AtWar(n, current_nation));
    return static_cast<int>(known);
  };
  ForUnitsOfClasses(kArtilleryClass, kArtilleryClass, [&](int j) {
    if (j < 1 || j > last) {
      if (AtWar(unit_table(j, UnitField::nation), current_nation) != 1 || unit_table(j, UnitField::status) < 0 ||
          unit_table(j, UnitField::strength) <= 0)
        return;
      guns.push_back({unit_table(j, UnitField::mapx), unit_table(j, UnitField::mapy), unit_table(j, UnitField::weapon_range)});
      return;
    }
    if (at_war(nation[j]) != 1 || status[j] < 0 || strength[j] <= 0) return;
    guns.push_back({mapx[j], mapy[j], range[j]});
  });
  return guns;
}

// Calls close(x, y) for the gun's hex and the rings within its range, on the map.
template <class Close>
void CloseArtilleryReach(const Reach& gun, Close&& close) {
  if (OnMap(gun.x, gun.y)) close(gun.x, gun.y);
  // Rings past the map's farthest hex hold none to close.
  const int rings = std::min<int>(gun.range, FarthestMapRing(gun.x, gun.y));
  for (int r = 1; r <= rings; ++r)
    Ring(gun.x, gun.y, r, RingOrder::kVisitThenStep, [&](int16_t hx, int16_t hy) {
      if (OnMap(hx, hy)) close(hx, hy);
    });
}

// The seen fire zones of `kind` (see MarkHostileFireZones), in index order.
std::vector<Reach> HostileFireZones(int16_t kind) {
  std::vector<Reach> zones;
  if (kind != 0 && kind != 6 && kind != 7) return zones;
  auto consider = [&](int j) {
    if (AtWar(unit_table(j, UnitField::nation), current_nation) != 1) return;
    if (unit_table(j, UnitField::strength) <= 0 || unit_table(j, UnitField::EnterTurn) > turn ||
        unit_table(j, UnitField::status) < 0)
      return;
    const int cls = unit_table(j, UnitField::clss), range = unit_table(j, UnitField::weapon_range);
    if (kind == 6 && cls != 5 && cls != 6) return;
    if (kind == 7 && (cls != 7 || range < 2)) return;
    if (unit_table(j, UnitField::ammo) <= 0) return;
    const int jx = unit_table(j, UnitField::mapx), jy = unit_table(j, UnitField::mapy);
    if (!OnMap(jx, jy) || SightAt(1, jx, jy) != 1) return;
    zones.push_back({static_cast<int16_t>(jx), static_cast<int16_t>(jy), static_cast<int16_t>(range)});
  };
  // The class first: it rules out most units at once (the tests read and change nothing).
  if (kind == 0) {
    for (int j = 1; j <= unit_count; ++j) consider(j);
  } else if (kind == 6) {
    ForUnitsOfClasses(5, 6, consider);
  } else {
    ForUnitsOfClasses(7, 7, consider);
  }
  return zones;
}

// Calls mark(x, y) for each hex within the zone's radius on the map.
template <class Mark>
void MarkFireZone(const Reach& zone, Mark&& mark) {
  const int range = zone.range;
  for (int hx = std::max(zone.x - range, 0); hx <= std::min(zone.x + range, static_cast<int>(map_max_x)); ++hx)
    for (int hy = std::max(zone.y - range, 0); hy <= std::min(zone.y + range, static_cast<int>(map_max_y)); ++hy)
      if (HexDistance(hx, hy, zone.x, zone.y) <= range) mark(hx, hy);
}

// What the approach field of a unit on the ground holds before its stacks: the ground's blocks, the
// enemy guns' reach closed, the seen fire zones of its kind marked -1. The same for every such field
// while the ground, the guns and the zones stand, so it is kept with what it was worked out from.
struct ApproachBase {
  unsigned ground_generation = 0;
  int columns = -1;
  int16_t zone_kind = -1;
  std::vector<Reach> guns, zones;
  std::vector<int16_t> field;
};
ApproachBase approach_base;

const std::vector<int16_t>& KeptApproachBase(const std::vector<int16_t>& blocks, int16_t zone_kind) {
  ApproachBase& kept = approach_base;
  std::vector<Reach> guns = HostileArtilleryReaches(), zones = HostileFireZones(zone_kind);
  if (route_field_shortcuts && kept.ground_generation == approach_ground_blocks.generation && kept.columns == map_max_x + 1 &&
      kept.field.size() == blocks.size() && kept.zone_kind == zone_kind && kept.guns == guns && kept.zones == zones)
    return kept.field;
  kept.ground_generation = approach_ground_blocks.generation;
  kept.columns = map_max_x + 1;
  kept.zone_kind = zone_kind;
  kept.guns = std::move(guns);
  kept.zones = std::move(zones);
  kept.field = blocks;
  const int columns = map_max_x + 1;
  for (const Reach& gun : kept.guns)
    CloseArtilleryReach(gun, [&](int hx, int hy) { kept.field[static_cast<size_t>(hx + columns * hy)] = -2; });
  for (const Reach& zone : kept.zones)
    MarkFireZone(zone, [&](int hx, int hy) { kept.field[static_cast<size_t>(hx + columns * hy)] = -1; });
  return kept.field;
}

// The cost that ground off the roads adds to a step on the ground, hex by hex: 0 where a hexside holds
// a road (link kind 1), else 1 on clear ground, a city or a port and 8 elsewhere. The same for every
// cost field while the terrain stands, so it is kept with a copy of the terrain grid (every layer) it
// was worked out from. While the grid's change count stands as it stood when the whole copy last matched
// it, every cost stands. Else the terrain is compared with the copy row by row, and a row's stretch that
// differs is worked out afresh: over the whole map when the count is known, over the box alone (the
// costs a cost field reads) when it is not, and then a hex outside the box may keep the cost of an older
// terrain until a later box takes it in.
struct OffRoadCosts {
  std::vector<uint8_t> terrain, cost;
  uint64_t changes = kNotCounted;  // the terrain's change count when the whole copy last matched it
};
OffRoadCosts off_road_costs;

const std::vector<uint8_t>& KeptOffRoadCosts(const uint8_t* terrain, size_t hexes, size_t columns, const PassBox& box) {
  OffRoadCosts& kept = off_road_costs;
  const size_t layers = static_cast<size_t>(kTerrainLayerMax) + 1, cells = hexes * layers;
  auto work_out = [&](size_t from, size_t to) {
    for (size_t at = from; at < to; ++at) {
      const int t = terrain[at];
      kept.cost[at] = RoadAt(terrain, at, hexes) ? 0 : (t == 1 || t == 5 || t == kPort ? 1 : 8);
    }
  };
  const uint64_t changes = terrain == terrain_map.data() ? terrain_map.Changes() : kNotCounted;
  if (!route_field_shortcuts || kept.cost.size() != hexes || kept.terrain.size() != cells) {
    kept.terrain.assign(terrain, terrain + cells);
    kept.cost.resize(hexes);
    work_out(0, hexes);
    kept.changes = changes;
    return kept.cost;
  }
  if (changes != kNotCounted && kept.changes == changes) return kept.cost;
  // The box's hexes on the map (a hex is inside when lo < c <= hi), row by row; every hex of the map
  // when the count is known.
  const PassBox rows = changes != kNotCounted
                           ? PassBox{-1, static_cast<int>(columns) - 1, -1, static_cast<int>(hexes / columns) - 1}
                           : box;
  kept.changes = changes;
  if (rows.hi_x < rows.lo_x + 1 || rows.hi_y < rows.lo_y + 1) return kept.cost;
  const size_t x0 = static_cast<size_t>(rows.lo_x + 1), width = static_cast<size_t>(rows.hi_x) + 1 - x0;
  for (size_t y = static_cast<size_t>(rows.lo_y + 1); y <= static_cast<size_t>(rows.hi_y); ++y) {
    const size_t from = y * columns + x0;
    bool same = true;
    for (size_t layer = 0; layer < layers && same; ++layer)
      same = std::memcmp(terrain + layer * hexes + from, kept.terrain.data() + layer * hexes + from, width) == 0;
    if (same) continue;
    for (size_t layer = 0; layer < layers; ++layer)
      std::memcpy(kept.terrain.data() + layer * hexes + from, terrain + layer * hexes + from, width);
    work_out(from, from + width);
  }
  return kept.cost;
}

// field[at] = -2 for each of the `hexes` hexes that is closed, else 0: closed where its controller is
// (`closed`), and, with `terrain` and `mass` given, where it is sea or of a land mass other than
// `wanted_mass`. Sixteen hexes at a time where the controllers ruled one way are few, each of them
// compared in turn; hex by hex through the rule's table elsewhere.
void WriteControllerBlocks(int16_t* field, size_t hexes, const uint8_t* terrain, const int16_t* mass, int wanted_mass,
                           const uint8_t* control, const std::array<bool, 256>& closed) {
  auto blocked_at = [&](size_t at) {
    const bool shut = closed[control[at]] || (terrain != nullptr && (terrain[at] == kSea || mass[at] != wanted_mass));
    return static_cast<int16_t>(shut ? -2 : 0);
  };
  using Bytes16 = uint8_t __attribute__((vector_size(16)));
  using Flags16 = int8_t __attribute__((vector_size(16)));
  using Words8 = int16_t __attribute__((vector_size(16)));
  constexpr size_t kFew = 8;
  const size_t closed_count = static_cast<size_t>(std::count(closed.begin(), closed.end(), true));
  // The controllers listed are the closed ones, or the open ones when fewer.
  const bool list_open = closed_count > closed.size() / 2;
  Bytes16 listed[kFew];
  size_t count = 0;
  for (size_t c = 0; c < closed.size(); ++c)
    if (closed[c] != list_open) {
      if (count == kFew) {
        count = kFew + 1;
        break;
      }
      listed[count++] = Bytes16{} + static_cast<uint8_t>(c);
    }
  // The flags of the first and of the last eight hexes, as words.
  auto low_words = [](Flags16 f) {
    return __builtin_convertvector(__builtin_shufflevector(f, f, 0, 1, 2, 3, 4, 5, 6, 7), Words8);
  };
  auto high_words = [](Flags16 f) {
    return __builtin_convertvector(__builtin_shufflevector(f, f, 8, 9, 10, 11, 12, 13, 14, 15), Words8);
  };
  size_t at = 0;
  if (count <= kFew) {
    const Words8 minus_two = Words8{} - 2, wanted = Words8{} + static_cast<int16_t>(wanted_mass);
    const Bytes16 sea = Bytes16{} + static_cast<uint8_t>(kSea);
    for (; at + 16 <= hexes; at += 16) {
      Bytes16 c;
      std::memcpy(&c, control + at, sizeof c);
      Flags16 hit = Flags16{};
      for (size_t j = 0; j < count; ++j) hit |= c == listed[j];
      if (list_open) hit = ~hit;
      if (terrain != nullptr) {
        Bytes16 t;
        std::memcpy(&t, terrain + at, sizeof t);
        hit |= t == sea;
      }
      Words8 low = low_words(hit), high = high_words(hit);
      if (terrain != nullptr) {
        Words8 m[2];
        std::memcpy(m, mass + at, sizeof m);
        low |= m[0] != wanted;
        high |= m[1] != wanted;
      }
      const Words8 out[2] = {low & minus_two, high & minus_two};
      std::memcpy(field + at, out, sizeof out);
    }
  }
  for (; at < hexes; ++at) field[at] = blocked_at(at);
}

// Units inside FindFreeHexNearUnit now: the computer's moves may hand the same transport back to it.
std::vector<int16_t> units_seeking_free_hex;

// A hex of a ring of the cost field (BuildBoxedCostField). A ring's list is made room for whole and
// filled as the ring is walked: the room is left as it comes, not cleared first.
struct CostRingHex {
  CostRingHex() {}
  CostRingHex(int at_, int index_, int16_t step_, uint8_t side_, uint8_t penalty_)
      : at(at_), index(index_), step(step_), side(side_), penalty(penalty_) {}
  int at;        // the hex's place in the field
  int index;     // its walk position (from 0)
  int16_t step;  // its steps along its side (1 to r; r is the corner)
  uint8_t side;  // its side (0 to 5)
  uint8_t penalty;
};
// The cost field's lists by ring, kept from field to field for their room (what each holds is listed
// afresh by each field).
struct CostRings {
  std::vector<std::vector<CostRingHex>> rings;
  std::vector<size_t> sizes;
  std::vector<std::vector<int16_t>> set_values;
  std::vector<bool> listed;
  // By ring: the hexes the field's passes set there so far, and, after a pass that set none, 1 + the
  // count of the two rings beside it then (0 after a pass that set some).
  std::vector<size_t> set_counts, quiet;
};
CostRings cost_rings;

// A cost field over the whole map on the ground, kept as its passes worked it out: the hexes they set,
// in order, and how far each pass had gone. Up to the pass that reaches the unit (or the last ring its
// distance allows) the passes do the same whatever the unit, so a unit bound for the same target while
// the blocks, the off-road costs and the zones stand takes the field as it stood after that pass. When
// it lies further out than they went, the passes go on from where they stopped if the ring lists are
// still as they left them (no other cost field was worked out since), else start again. The lists are
// the one set every cost field works in: kept apart for each target they took several times the room,
// and a fresh program paid for it.
struct CostProgress {
  // What the field was worked out from.
  int16_t x = -1, y = -1;
  const GroundBlocks* blocks = nullptr;
  unsigned blocks_generation = 0;
  uint64_t terrain_changes = kNotCounted, zones_version = 0;
  size_t hexes = 0;
  // The hexes set and their values, in the order set, `set` of them so far (room for every hex, each
  // set once at most, left as it comes until written); after each pass the count set so far and the
  // pass's ring.
  std::unique_ptr<int32_t[]> set_at;
  std::unique_ptr<int16_t[]> set_value;
  size_t room = 0, set = 0;
  std::vector<uint32_t> pass_end;
  std::vector<int> pass_ring;
  // The next pass's ring, and whether it goes back over the rings inside.
  int next_ring = 1;
  bool next_retry = false;
  uint64_t used = 0;  // when it was last taken, to let the longest unused go
};
constexpr size_t kKeptCostProgress = 4;
std::array<CostProgress, kKeptCostProgress> cost_progress;
uint64_t cost_progress_clock = 0;
// The kept passes whose lists `cost_rings` holds as they were left, if any.
const CostProgress* cost_rings_owner = nullptr;

// The zone grid as last seen, and a count that grows each time it is found to differ: the zones are
// written in many places, so they are compared whole (a small part of a field's cost).
struct ZoneCopy {
  std::vector<uint8_t> zones;
  uint64_t version = 0;
};
ZoneCopy zone_copy;

uint64_t ZonesVersion() {
  const size_t size = zoc_map.size();
  if (zone_copy.zones.size() != size || std::memcmp(zone_copy.zones.data(), zoc_map.data(), size) != 0) {
    zone_copy.zones.assign(zoc_map.data(), zoc_map.data() + size);
    ++zone_copy.version;
  }
  return zone_copy.version;
}

// What entering each hex on the ground adds to a cost field's step: 3 in a zone of control, and the
// off-road cost. Kept while the zones and the terrain stand, so that a pass reads one grid, not two.
struct GroundPenalties {
  std::vector<uint8_t> penalty;
  uint64_t zones_version = 0, terrain_changes = kNotCounted;
};
GroundPenalties ground_penalties;

// `zones` the ground layer first, `zone_layers` a hex; `off_road` worked out over the whole map from
// the game's terrain grid.
const uint8_t* KeptGroundPenalties(uint64_t zones_version, const uint8_t* zones, size_t zone_layers,
                                   const std::vector<uint8_t>& off_road, size_t hexes) {
  GroundPenalties& kept = ground_penalties;
  if (kept.penalty.size() != hexes || kept.zones_version != zones_version || kept.terrain_changes != terrain_map.Changes()) {
    kept.penalty.resize(hexes);
    for (size_t at = 0; at < hexes; ++at)
      kept.penalty[at] = static_cast<uint8_t>((zones[at * zone_layers] == 1 ? 3 : 0) + off_road[at]);
    kept.zones_version = zones_version;
    kept.terrain_changes = terrain_map.Changes();
  }
  return kept.penalty.data();
}

template <class T>
size_t Room(const std::vector<T>& list) {
  return list.capacity() * sizeof(T);
}
template <class T>
size_t Room(const std::vector<std::vector<T>>& lists) {
  size_t room = lists.capacity() * sizeof(std::vector<T>);
  for (const std::vector<T>& list : lists) room += Room(list);
  return room;
}
size_t Room(const GroundBlocks& blocks) { return Room(blocks.terrain) + Room(blocks.control) + Room(blocks.field); }
size_t Room(const CostRings& lists) {
  return Room(lists.rings) + Room(lists.sizes) + Room(lists.set_values) + lists.listed.capacity() / 8 +
         Room(lists.set_counts) + Room(lists.quiet);
}

}  // namespace

void BuildTargetDistanceField(int16_t& x, int16_t& y, int16_t& result) {
  result = -1;
  const int16_t unit = cur_unit;
  if (!UnitMayHaveField(unit) || !OnMap(x, y)) return;
  RouteSolverScope solving;
  const int16_t ux = unit_table(unit, UnitField::mapx), uy = unit_table(unit, UnitField::mapy);
  int16_t d = 0;
  DistanceInHexes(ux, uy, x, y, d);
  const int target_type = UnitEquipmentWord(unit, 9);
  if (target_type == 3 && ShareSeaRegion(x, y, ux, uy) != 1) return;
  if ((target_type == 0 || target_type == 1) && land_mass(ux, uy) != land_mass(x, y)) return;
  ShowSolvingCaption(x, y, d);
  const size_t map_hexes = (static_cast<size_t>(map_max_x) + 1) * (static_cast<size_t>(map_max_y) + 1);
  const bool surface = unit_table(unit, UnitField::surface_or_air) == 0;
  // A surface unit off the air has every hex written below when the grids hold the loaded map.
  const bool written_whole = surface && unit_table(unit, UnitField::move_mode) != kAirMode && MapGridsFitMap() &&
                             land_mass.size() == map_hexes && route_field_shortcuts;
  StartRouteField(MazeKind::distance_flood, !written_whole);
  if (surface) {
    const int mode = unit_table(unit, UnitField::move_mode);
    const int own_mass = land_mass(ux, uy), target_mass = land_mass(x, y);
    const int nation = unit_table(unit, UnitField::nation);
    const bool treaty = TreatyLive(nation, Controller(x, y));
    // Whole-map blocks, read straight from the grids hex after hex; the controller's rule is looked up
    // once per nation.
    std::array<bool, 256> closed{};
    for (int c = 0; c < 256; ++c) {
      if (mode == kRailMode) closed[static_cast<size_t>(c)] = Allied(c, nation) != 1;
      else closed[static_cast<size_t>(c)] = c != 0 && NeutralToCurrent(c) && !treaty;
    }
    const size_t hexes = (static_cast<size_t>(map_max_x) + 1) * (static_cast<size_t>(map_max_y) + 1);
    const uint8_t* const terrain = terrain_map.data();
    const uint8_t* const control = control_map.data();
    const int16_t* const mass = land_mass.data();
    int16_t* const field = maze.data();
    if (written_whole) {
      // Every hex -2 or 0, each rule in a loop of its own without branches.
      if (mode == kNavalMode)
        for (size_t at = 0; at < hexes; ++at) field[at] = static_cast<int16_t>(-2 * (mass[at] != own_mass));
      else if (mode == kRailMode)
        WriteControllerBlocks(field, hexes, nullptr, nullptr, 0, control, closed);
      else if (std::find(closed.begin(), closed.end(), true) == closed.end())
        // No controller closed: a loop over the terrain and the land masses alone, in wide steps.
        for (size_t at = 0; at < hexes; ++at)
          field[at] = static_cast<int16_t>(-2 * ((terrain[at] == kSea) | (mass[at] != target_mass)));
      else
        WriteControllerBlocks(field, hexes, terrain, mass, target_mass, control, closed);
    } else if (GridsFitMap() && land_mass.size() == hexes && mode != kAirMode)
      for (size_t at = 0; at < hexes; ++at) {
        bool blocked;
        if (mode == kNavalMode) blocked = mass[at] != own_mass;
        else if (mode == kRailMode) blocked = closed[control[at]];
        else blocked = terrain[at] == kSea || mass[at] != target_mass || closed[control[at]];
        if (blocked) field[at] = -2;
      }
    else if (mode != kAirMode)
      for (int hx = 0; hx <= map_max_x; ++hx)
        for (int hy = 0; hy <= map_max_y; ++hy) {
          const int c = Controller(hx, hy);
          bool blocked;
          if (mode == kNavalMode) blocked = land_mass(hx, hy) != own_mass;
          else if (mode == kRailMode) blocked = closed[static_cast<size_t>(c)];
          else blocked = Terrain(hx, hy) == kSea || land_mass(hx, hy) != target_mass || closed[static_cast<size_t>(c)];
          if (blocked) maze(hx, hy) = -2;
        }
    field_target_x = x;
    field_target_y = y;
  }
  maze_kind = MazeKind::distance_flood;
  maze(x, y) = 1;
  maze(ux, uy) = 0;
  // The flood reads and writes the field straight (it is the map's size since the start above).
  int16_t* const flood = maze.data();
  const int columns = map_max_x + 1;
  const int16_t& unit_value = flood[ux + columns * uy];
  // The rings' lists keep their room from flood to flood.
  std::vector<FloodHex>& ring = ring_lists.ring;
  std::vector<FloodHex>& next = ring_lists.next;
  ring.assign(1, {x, y, 6});
  // A hex off the map's edges has its six neighbours on the map, at fixed offsets in the field by its
  // column's parity (directions 1 to 6 in turn, as below).
  static constexpr int kDx[6] = {1, 0, -1, -1, 0, 1};
  static constexpr int kDy[2][6] = {{1, 1, 1, 0, -1, 0}, {0, 1, 0, -1, -1, -1}};
  int offsets[2][6];
  for (int odd = 0; odd < 2; ++odd)
    for (int k = 0; k < 6; ++k) offsets[odd][k] = kDx[k] + columns * kDy[odd][k];
  // A hex off the edges reached by the step k from a hex h shares its neighbours k + 2 and k + 4 with h,
  // and its neighbour k + 3 is h: when h's ring was flooded, every neighbour of h was no longer 0 (the
  // ones it did not look at had been set before, by the same reasoning), so only the three ahead of the
  // step, k - 1, k and k + 1, can still be 0. A hex on an edge may be reached by a step the edge cut
  // short, and looks at all six.
  static constexpr int kAhead[6][3] = {{5, 0, 1}, {0, 1, 2}, {1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {4, 5, 0}};
  for (int number = 1; unit_value <= 0 && !ring.empty(); ++number) {
    next.clear();
    const int16_t value = Clamp16(number + 1);
    for (const FloodHex& hex : ring) {
      const int16_t cx = hex.x, cy = hex.y;
      const int from = hex.from;
      if (cx >= 1 && cx < map_max_x && cy >= 1 && cy < map_max_y) {
        const int odd = IsEvenColumn(cx) ? 0 : 1;
        const int place = cx + columns * cy;
        auto look = [&](int k) __attribute__((always_inline)) {
          int16_t& c = flood[place + offsets[odd][k]];
          if (c != 0) return;
          c = value;
          next.push_back({static_cast<int16_t>(cx + kDx[k]), static_cast<int16_t>(cy + kDy[odd][k]), static_cast<int8_t>(k)});
        };
        if (from < 6) {
          for (const int k : kAhead[from]) look(k);
          continue;
        }
#pragma GCC unroll 6
        for (int k = 0; k < 6; ++k) look(k);
        continue;
      }
      for (int16_t direction = 1; direction <= 6; ++direction) {
        int16_t nx = cx, ny = cy;
        StepToNeighbourHex(nx, ny, direction);
        nx = std::clamp<int16_t>(nx, 0, map_max_x);
        ny = std::clamp<int16_t>(ny, 0, map_max_y);
        int16_t& c = flood[nx + columns * ny];
        if (c != 0) continue;
        c = value;
        next.push_back({nx, ny, static_cast<int8_t>(direction - 1)});
      }
    }
    ring.swap(next);
  }
  result = unit_value;
}

void BuildBoxedCostField(int16_t& x, int16_t& y, int16_t margin) {
  const int16_t unit = cur_unit;
  if (!UnitMayHaveField(unit) || !OnMap(x, y)) return;
  RouteSolverScope solving;
  const int16_t ux = unit_table(unit, UnitField::mapx), uy = unit_table(unit, UnitField::mapy);
  // Reuse only a cost field of this kind whose target lies within 3 hexes, and never one in which the
  // unit's own hex is closed.
  int r0 = 4;
  if (MazeFitsMap()) {
    if (maze(ux, uy) == -2) field_target_x = -1;
    if (field_target_x != -1 && maze(ux, uy) != -2) r0 = HexDistance(x, y, field_target_x, field_target_y);
    if (maze_kind != MazeKind::boxed_costs) {
      field_target_x = -1;
      r0 = 4;
    }
    if (maze(ux, uy) < 0) r0 = 4;
  }
  maze_kind = MazeKind::boxed_costs;
  // The kept blocks copied over the field, when they were.
  const GroundBlocks* used_blocks = nullptr;
  const PassBox box = margin < 1 ? PassBox{-1, map_max_x, -1, map_max_y} : BoxAround(ux, uy, x, y, margin);
  if (r0 > 3) {
    const int mode = unit_table(unit, UnitField::move_mode);
    // The kept blocks below are copied over the whole field.
    StartRouteField(MazeKind::boxed_costs, !(mode != kAirMode && MapGridsFitMap()));
    const bool computer = computer_busy == -1;
    // The terrain's and the controller's rules are looked up once per value, and the grids read
    // straight, hex after hex, when they hold the loaded map.
    std::array<bool, 256> impassable{}, closed{};
    for (int v = 0; v < 256; ++v) {
      impassable[static_cast<size_t>(v)] = MoveCost(v, mode, 0) == kImpassableCost;
      closed[static_cast<size_t>(v)] = computer && v != 0 && NeutralToCurrent(v);
    }
    if (mode != kAirMode && GridsFitMap()) {
      const size_t columns = static_cast<size_t>(map_max_x) + 1;
      const size_t hexes = columns * (static_cast<size_t>(map_max_y) + 1);
      const uint8_t* const terrain = terrain_map.data();
      const uint8_t* const control = control_map.data();
      int16_t* const field = maze.data();
      // The set kept for these rules, else the oldest one is worked out afresh for them.
      GroundBlocks* kept = nullptr;
      for (GroundBlocks& b : cost_ground_blocks)
        if (b.field.size() == hexes && b.closed_terrain == impassable && b.closed_controller == closed) kept = &b;
      if (kept == nullptr) {
        kept = &cost_ground_blocks[next_cost_blocks];
        next_cost_blocks = (next_cost_blocks + 1) % kKeptCostBlocks;
      }
      const std::vector<int16_t>& blocks = KeptGroundBlocks(*kept, terrain, control, hexes, impassable, closed);
      std::copy(blocks.begin(), blocks.end(), field);
      used_blocks = kept;
      for (size_t at = 0; at < hexes && computer && mode == kNavalMode; ++at) {
        if (field[at] == -2) continue;
        const int g = ground_stack(static_cast<int>(at % columns), static_cast<int>(at / columns));
        if (IsGameUnit(g) && unit_table(g, UnitField::move_mode) != kNavalMode &&
            Allied(unit_table(g, UnitField::nation), current_nation) == 0)
          field[at] = -2;
      }
    } else if (mode != kAirMode)
      for (int hx = 0; hx <= map_max_x; ++hx)
        for (int hy = 0; hy <= map_max_y; ++hy) {
          if (MoveCost(Terrain(hx, hy), mode, 0) == kImpassableCost) {
            maze(hx, hy) = -2;
            continue;
          }
          if (!computer) continue;
          const int c = Controller(hx, hy);
          if (c != 0 && NeutralToCurrent(c)) {
            maze(hx, hy) = -2;
            continue;
          }
          if (mode == kNavalMode) {
            const int g = ground_stack(hx, hy);
            if (IsGameUnit(g) && unit_table(g, UnitField::move_mode) != kNavalMode &&
                Allied(unit_table(g, UnitField::nation), current_nation) == 0)
              maze(hx, hy) = -2;
          }
        }
    field_target_x = x;
    field_target_y = y;
  }
  const int d = HexDistance(ux, uy, x, y);
  const int mode = unit_table(unit, UnitField::move_mode);
  maze(x, y) = 1;
  const size_t columns = static_cast<size_t>(map_max_x) + 1;
  const size_t hexes = columns * (static_cast<size_t>(map_max_y) + 1);
  // The terrain and the ground zones are read straight when their grids hold the loaded map.
  const uint8_t* const terrain =
      GridsFitMap() && terrain_map.Upper(3) >= kTerrainLayerMax ? terrain_map.data() : nullptr;
  const size_t zone_layers = static_cast<size_t>(zoc_map.Upper(1)) + 1;
  const uint8_t* const zones = zoc_map.Dimensions() == 3 && SizedToMap(zoc_map, 2) ? zoc_map.data() : nullptr;
  // Each ring's hexes that take part (on the map, in the box, still empty), in the walk's order, listed
  // at the ring's first pass. A hex once set is never visited again, so it leaves its list; the passes
  // that go back over a ring visit only the hexes still empty, in the same order.
  using RingHex = CostRingHex;
  // The cost of entering a hex besides its neighbour's: a zone of control, ground off the roads. The
  // passes stop after the ring d + 11 at the latest, so the costs are read no further from the target
  // than that, in columns or rows.
  const int reach = d + 11;
  const PassBox read_box{std::max(box.lo_x, x - reach - 1), std::min(box.hi_x, x + reach),
                         std::max(box.lo_y, y - reach - 1), std::min(box.hi_y, y + reach)};
  const std::vector<uint8_t>* off_road = mode != kAirMode && mode != kNavalMode && terrain != nullptr
                                             ? &KeptOffRoadCosts(terrain, hexes, columns, read_box)
                                             : nullptr;
  auto penalty_at = [&](int16_t cx, int16_t cy, size_t at) {
    int penalty = 0;
    if (mode == kAirMode) {
      if (ZoneAt(1, cx, cy) == 1) penalty = 3;
    } else {
      if ((zones != nullptr ? zones[at * zone_layers] : ZoneAt(0, cx, cy)) == 1) penalty = 3;
      if (off_road != nullptr) {
        penalty += (*off_road)[at];
      } else if (mode != kNavalMode && !HexHasRoad(cx, cy)) {
        const int t = Terrain(cx, cy);
        penalty += t == 1 || t == 5 || t == kPort ? 1 : 8;
      }
    }
    return penalty;
  };
  // A field started afresh holds nothing above 0 but the target and what these passes set, so a hex's
  // neighbours are read from the values the passes set, kept by ring and walk position (ring 0 the
  // target), rather than from the field around it. A field kept from an earlier target is read whole.
  // A ring's values hold position j at j + 1, between copies of its last position (before) and its
  // first (after), so that a neighbour across the walk's start needs no test.
  const bool fresh = r0 > 3 && route_field_shortcuts;
  // On the ground with both grids read straight (the terrain then the game's, whose off-road costs are
  // worked out over the whole map) the penalty is the zone's and the off-road cost, kept together.
  const uint64_t zones_version = off_road != nullptr && zones != nullptr ? ZonesVersion() : 0;
  const uint8_t* const penalties =
      off_road != nullptr && zones != nullptr && terrain == terrain_map.data() && off_road->size() == hexes
          ? KeptGroundPenalties(zones_version, zones, zone_layers, *off_road, hexes)
          : nullptr;
  int16_t* const field = maze.data();
  const int16_t& unit_value = field[static_cast<size_t>(ux) + columns * static_cast<size_t>(uy)];
  // A whole-map field on the ground follows the kept passes for its target as far as they go.
  CostProgress* progress = nullptr;
  if (fresh && margin < 1 && penalties != nullptr && used_blocks != nullptr) {
    for (CostProgress& kept : cost_progress)
      if (kept.x == x && kept.y == y && kept.blocks == used_blocks && kept.blocks_generation == used_blocks->generation &&
          kept.terrain_changes == terrain_map.Changes() && kept.zones_version == zones_version && kept.hexes == hexes)
        progress = &kept;
    if (progress == nullptr) {
      progress = &*std::min_element(cost_progress.begin(), cost_progress.end(),
                                    [](const CostProgress& a, const CostProgress& b) { return a.used < b.used; });
      progress->x = x;
      progress->y = y;
      progress->blocks = used_blocks;
      progress->blocks_generation = used_blocks->generation;
      progress->terrain_changes = terrain_map.Changes();
      progress->zones_version = zones_version;
      progress->hexes = hexes;
      if (progress->room != hexes) {
        progress->set_at = std::make_unique_for_overwrite<int32_t[]>(hexes);
        progress->set_value = std::make_unique_for_overwrite<int16_t[]>(hexes);
        progress->room = hexes;
      }
      progress->set = 0;
      progress->pass_end.clear();
      progress->pass_ring.clear();
      progress->next_ring = 1;
      progress->next_retry = false;
    }
    progress->used = ++cost_progress_clock;
    size_t applied = 0;
    for (size_t p = 0; p < progress->pass_end.size(); ++p) {
      for (; applied < progress->pass_end[p]; ++applied) field[progress->set_at[applied]] = progress->set_value[applied];
      if (progress->pass_ring[p] > d + 10 || unit_value > 0) return;
    }
    if (cost_rings_owner != progress && !progress->pass_end.empty()) {
      // The lists went to another field since: the passes start again, over the field as the blocks
      // left it (each hex set had been empty).
      for (size_t k = 0; k < applied; ++k) field[progress->set_at[k]] = 0;
      progress->set = 0;
      progress->pass_end.clear();
      progress->pass_ring.clear();
      progress->next_ring = 1;
      progress->next_retry = false;
    }
  }
  cost_rings_owner = progress;
  const bool resumed = progress != nullptr && !progress->pass_end.empty();
  // The lists live on from field to field so that their room is not asked for again each time; none is
  // listed at the start. Each list has room for its whole ring, and `ring_sizes` tells how much of it
  // holds the ring's hexes still empty.
  CostRings& lists = cost_rings;
  int32_t* const set_at = progress != nullptr ? progress->set_at.get() : nullptr;
  int16_t* const set_value = progress != nullptr ? progress->set_value.get() : nullptr;
  size_t set_so_far = progress != nullptr ? progress->set : 0;
  std::vector<std::vector<RingHex>>& rings = lists.rings;
  std::vector<size_t>& ring_sizes = lists.sizes;
  std::vector<std::vector<int16_t>>& set_values = lists.set_values;
  std::vector<bool>& listed = lists.listed;
  std::vector<size_t>& set_counts = lists.set_counts;
  std::vector<size_t>& quiet = lists.quiet;
  if (!route_field_shortcuts) {
    rings.clear();
    ring_sizes.clear();
    set_values.clear();
    listed.clear();
  }
  if (!resumed) {
    listed.assign(listed.size(), false);
    set_counts.assign(listed.size() + 1, 0);
    quiet.assign(listed.size(), 0);
    if (set_values.empty()) set_values.resize(1);
    set_values[0].assign(2, maze(x, y));
  }
  int r = progress != nullptr ? progress->next_ring : 1;
  bool retry = progress != nullptr && progress->next_retry;
  while (true) {
    bool changed = false, unreached = false;
    // A radius of 0 or less visits nothing.
    if (r >= 1) {
      const size_t k = static_cast<size_t>(r);
      if (rings.size() <= k) {
        rings.resize(k + 1);
        ring_sizes.resize(k + 1, 0);
        listed.resize(k + 1, false);
        set_values.resize(k + 1);
        set_counts.resize(k + 2, 0);
        quiet.resize(k + 1, 0);
      }
      if (rings[k].size() < 6 * k) rings[k].resize(6 * k);
      // The ring's first pass lists the ring as it goes: a hex still empty is passed over at once and
      // listed only when it stays empty. The ring's hexes all differ, so none is set by this pass
      // before its turn: the pass looks at the same hexes in the same order as one over a list made
      // beforehand.
      const bool first = !listed[k];
      if (first) {
        listed[k] = true;
        // Cleared as bytes: a fill of 16-bit values is done value by value.
        std::vector<int16_t>& values = set_values[k];
        values.resize(6 * k + 2);
        std::memset(values.data(), 0, values.size() * sizeof(int16_t));
      }
      RingHex* const ring = rings[k].data();
      // Position j of ring k at set_values[k][j + 1] (see above).
      int16_t* const here = set_values[k].data() + 1;
      const int16_t* const inside = set_values[k - 1].data() + 1;
      const int16_t* const outside =
          k + 1 < listed.size() && listed[k + 1] ? set_values[k + 1].data() + 1 : nullptr;
      const int n = 6 * r, big = r + 1;
      // The pass over one hex: true when it was set.
      auto settle = [&](const RingHex& hex) __attribute__((always_inline)) {
        const size_t at = static_cast<size_t>(hex.at);
        int lowest;
        if (fresh) {
          // The hex's neighbours: the hexes before and after it on its ring; on the ring inside the
          // positions (s, k) and (s, k - 1) of an edge hex (k - 1 = 0 being the corner that ends side
          // s - 1), the corner (s, r - 1) of a corner, the target for ring 1; on the ring outside
          // (s, k) and (s, k + 1), and (s + 1, 1) too for a corner.
          const int i = hex.index, side = hex.side, step = hex.step;
          // The lowest of them all at once: each less 1 and read as unsigned, so that 0 and below lie above all.
          auto key = [](int v) { return static_cast<unsigned>(v - 1); };
          // With i = s r + k - 1 those of the ring inside are the positions i - s and i - s - 1 (the
          // corner's the latter alone; the target's copy for ring 1).
          unsigned low = std::min(key(here[i - 1]), key(here[i + 1]));
          const int a = i - side;
          low = std::min(low, step == r ? key(inside[a - 1]) : std::min(key(inside[a]), key(inside[a - 1])));
          if (outside != nullptr) {
            const int a = side * big + step - 1;
            unsigned out = std::min(key(outside[a]), key(outside[a + 1]));
            if (step == r) out = std::min(out, key(outside[side == 5 ? 0 : (side + 1) * big]));
            low = std::min(low, out);
          }
          lowest = low >= 0x80000000u ? 0 : static_cast<int>(low) + 1;
        } else {
          lowest = LowestReachedNeighbour(hex.at % static_cast<int>(columns), hex.at / static_cast<int>(columns));
        }
        const int best = lowest > 0 ? lowest + 1 + hex.penalty : 0;
        if (best <= 0) return false;
        const int16_t v = Clamp16(best);
        field[at] = v;
        if (set_at != nullptr) {
          set_at[set_so_far] = static_cast<int32_t>(at);
          set_value[set_so_far] = v;
          ++set_so_far;
        }
        here[hex.index] = v;
        if (hex.index == 0) here[n] = v;
        if (hex.index == n - 1) here[-1] = v;
        return true;
      };
      size_t kept = 0, set = 0;
      auto pass = [&](const RingHex& hex) __attribute__((always_inline)) {
        if (settle(hex)) {
          changed = true;
          ++set;
        } else {
          unreached = true;
          ring[kept++] = hex;
        }
      };
      if (first) {
        // The box lies on the map.
        WalkRingInBox(x, y, r, box, [&](int i, int side, int step, int16_t cx, int16_t cy) __attribute__((always_inline)) {
          const size_t at = static_cast<size_t>(cx) + columns * static_cast<size_t>(cy);
          if (field[at] != 0) return;
          const int penalty =
              penalties != nullptr ? penalties[at] : penalty_at(cx, cy, at);
          pass({static_cast<int>(at), i, static_cast<int16_t>(step), static_cast<uint8_t>(side),
                static_cast<uint8_t>(penalty)});
        });
      } else {
        // A hex still empty is reached only through a neighbour set since it was looked at, and its
        // neighbours lie on its own ring and the two beside it. After a pass that set none, while those
        // two set none either, another pass would set none: it is skipped.
        const size_t listed_hexes = ring_sizes[k];
        const size_t beside = set_counts[k - 1] + set_counts[k + 1];
        if (route_field_shortcuts && quiet[k] == beside + 1) {
          kept = listed_hexes;
          unreached = listed_hexes > 0;
        } else {
          for (size_t j = 0; j < listed_hexes; ++j) pass(ring[j]);
        }
      }
      ring_sizes[k] = kept;
      set_counts[k] += set;
      quiet[k] = set == 0 ? set_counts[k - 1] + set_counts[k + 1] + 1 : 0;
    }
    // A pass that set some hexes and left some empty sends the passes two rings back; the pass after
    // such a step back, when it does the same, is made again; else the passes go out one ring.
    const int next_ring = changed && unreached && !retry ? r - 2 : changed && unreached ? r : r + 1;
    const bool next_retry = changed && unreached && !retry;
    if (progress != nullptr) {
      progress->set = set_so_far;
      progress->pass_end.push_back(static_cast<uint32_t>(set_so_far));
      progress->pass_ring.push_back(r);
      progress->next_ring = next_ring;
      progress->next_retry = next_retry;
    }
    if (r > d + 10 || unit_value > 0) break;
    r = next_ring;
    retry = next_retry;
  }
}

void MarkHostileFireZones(int16_t kind) {
  for (const Reach& zone : HostileFireZones(kind)) MarkFireZone(zone, [](int hx, int hy) { maze(hx, hy) = -1; });
}

void BuildApproachField(int16_t x, int16_t y, int16_t& result, bool whole_when_unreached) {
  whole_when_unreached = whole_when_unreached || !route_field_shortcuts;
  const int16_t unit = cur_unit;
  if (!UnitMayHaveField(unit) || !OnMap(x, y)) return;
  RouteSolverScope solving;
  const int16_t ux = unit_table(unit, UnitField::mapx), uy = unit_table(unit, UnitField::mapy);
  const PassBox box = BoxAround(ux, uy, x, y, 25);
  const int mode = unit_table(unit, UnitField::move_mode);
  // The kept blocks of a unit on the ground are copied over the whole field.
  const size_t map_hexes = (static_cast<size_t>(map_max_x) + 1) * (static_cast<size_t>(map_max_y) + 1);
  StartRouteField(MazeKind::approach,
                  !(mode != kNavalMode && mode != kAirMode && MapGridsFitMap() && ground_stack.size() == map_hexes));
  const int own_strength = unit_table(unit, UnitField::strength);
  const int16_t zone_kind = unit_table(unit, UnitField::surface_or_air) == 1 ? 6 : 7;
  // Lays the part of the field outside the box's rows when that was left for later.
  std::function<void()> lay_rest;
  auto full_stack = [&](int hx, int hy) {
    const int g = ground_stack(hx, hy);
    return IsGameUnit(g) && unit_table(g, UnitField::strength) + own_strength >= kFullStack;
  };
  if (mode == kNavalMode) {
    for (int hx = std::max(box.lo_x, 0); hx <= box.hi_x; ++hx)
      for (int hy = std::max(box.lo_y, 0); hy <= box.hi_y; ++hy) {
        const int t = Terrain(hx, hy);
        if (t != kSea && !(t == kPort && !NeutralToCurrent(Controller(hx, hy)))) maze(hx, hy) = -2;
        if (full_stack(hx, hy)) maze(hx, hy) = -2;
      }
    MarkHostileFireZones(zone_kind);
  } else if (mode != kAirMode) {
    // Aircraft fly over stacks and ground: they meet no blocks here, only the fire zones below. The
    // whole map is blocked for the other modes, so the grids are read straight, hex after hex.
    const size_t columns = static_cast<size_t>(map_max_x) + 1, hexes = columns * (static_cast<size_t>(map_max_y) + 1);
    std::array<bool, 256> closed_to_us{};
    // A controller past both nation tables is neither allied with nor at war with any nation.
    const int listed_nations = std::max(war_matrix.Upper(2), alliance_matrix.Upper(2));
    for (int c = 1; c < 256; ++c) closed_to_us[static_cast<size_t>(c)] = c > listed_nations || NeutralToCurrent(c);
    const uint8_t* terrain = terrain_map.data();
    const uint8_t* control = control_map.data();
    const int16_t* stacks = ground_stack.data();
    int16_t* field = maze.data();
    const bool grids = GridsFitMap() && ground_stack.size() == hexes;
    if (grids) {
      // The ground's blocks first, as they stand for this nation; then the stacks, which few hexes hold.
      std::array<bool, 256> closed_ground{};
      for (int t = 0; t < 256; ++t) closed_ground[static_cast<size_t>(t)] = t == kSea || t > kPort;
      // With the guns' reach and the fire zones, kept together; a stack in a fire zone leaves it -1, as
      // the zones are marked after the stacks and the guns.
      const std::vector<int16_t>& blocks =
          KeptGroundBlocks(approach_ground_blocks, terrain, control, hexes, closed_ground, closed_to_us);
      const std::vector<int16_t>& base = KeptApproachBase(blocks, zone_kind);
      const int last = unit_table.Dimensions() == 2 && unit_table.Upper(2) >= UnitField::strength
                           ? std::min<int>(unit_count, unit_table.Upper(1))
                           : 0;
      const int16_t* strength =
          unit_table.data() + static_cast<size_t>(unit_table.Upper(1) + 1) * static_cast<size_t>(UnitField::strength);
      // The base over the places from..to, and the full stacks (a stack in a fire zone stays -1) there;
      // the full stacks elsewhere are listed, for the rest of the field.
      const size_t from = whole_when_unreached ? 0 : static_cast<size_t>(std::max(box.lo_y, 0)) * columns;
      const size_t to =
          whole_when_unreached ? hexes : static_cast<size_t>(std::min(box.hi_y + 2, map_max_y + 1)) * columns;
      std::copy(base.begin() + static_cast<std::ptrdiff_t>(from), base.begin() + static_cast<std::ptrdiff_t>(to),
                field + from);
      // Kept from call to call for its room; read after this block when the rest is laid.
      std::vector<int>& full_elsewhere = ring_lists.full_elsewhere;
      full_elsewhere.clear();
      // The stacks full with the unit first, in one loop without branches (whether a stack is full
      // follows no pattern), then those of them outside the fire zones.
      const OccupiedHexes& occupied = OccupiedPlaces(stacks, hexes);
      std::vector<int>& full = ring_lists.full;
      full.resize(occupied.places.size());
      size_t full_count = 0;
      for (size_t k = 0; k < occupied.places.size(); ++k) {
        const int g = occupied.tops[k];
        const bool listed = g >= 1 && g <= last;
        full[full_count] = occupied.places[k];
        full_count += listed & (strength[listed ? g : 0] + own_strength >= kFullStack) & (g != unit);
      }
      for (size_t k = 0; k < full_count; ++k) {
        const int at = full[k];
        if (base[static_cast<size_t>(at)] == -1) continue;
        if (static_cast<size_t>(at) - from < to - from) field[at] = -2;
        else full_elsewhere.push_back(at);
      }
      if (!whole_when_unreached) {
        // The passes write the box's rows alone and read no further than a row beyond them; the rest of
        // the field is laid only when the unit is reached, as the caller replaces an unreached field whole.
        lay_rest = [field, from, to, hexes, from_base = base.data()] {
          std::copy(from_base, from_base + from, field);
          std::copy(from_base + to, from_base + hexes, field + to);
          for (const int at : full_elsewhere) field[at] = -2;
        };
      }
    }
    for (int hx = 0; hx <= map_max_x && !grids; ++hx)
      for (int hy = 0; hy <= map_max_y; ++hy) {
        const int t = Terrain(hx, hy), c = Controller(hx, hy);
        if (t == kSea || t > kPort || (c != 0 && NeutralToCurrent(c)) ||
            (ground_stack(hx, hy) != unit && full_stack(hx, hy)))
          maze(hx, hy) = -2;
      }
    if (!grids) {
      for (const Reach& gun : HostileArtilleryReaches()) CloseArtilleryReach(gun, [](int hx, int hy) { maze(hx, hy) = -2; });
      MarkHostileFireZones(zone_kind);
    }
  } else {
    MarkHostileFireZones(zone_kind);
  }
  maze(x, y) = 1;
  // A unit on a closed hex is never reached: its value stands now.
  if (whole_when_unreached || maze(ux, uy) >= 0) RelaxApproachRings(x, y, ux, uy, box, whole_when_unreached);
  result = maze(ux, uy);
  if (result > 0 && lay_rest) lay_rest();
}

void SetRouteFieldShortcuts(bool on) { route_field_shortcuts = on; }
bool RouteFieldShortcuts() { return route_field_shortcuts; }

void ForgetKeptRouteFields() {
  // Together: a kept field is known by the generation of the blocks it was worked out from.
  approach_ground_blocks = GroundBlocks{};
  cost_ground_blocks = {};
  next_cost_blocks = 0;
  occupied_hexes = OccupiedHexes{};
  approach_base = ApproachBase{};
  off_road_costs = OffRoadCosts{};
  cost_rings = CostRings{};
  cost_progress = {};
  cost_progress_clock = 0;
  cost_rings_owner = nullptr;
  zone_copy = ZoneCopy{};
  ground_penalties = GroundPenalties{};
  ring_lists = RingLists{};
}

size_t KeptRouteFieldRoom() {
  size_t room = Room(approach_ground_blocks) + Room(occupied_hexes.stacks) + Room(occupied_hexes.places) + Room(occupied_hexes.tops) +
                Room(occupied_hexes.slot) + Room(approach_base.guns) +
                Room(approach_base.zones) + Room(approach_base.field) + Room(off_road_costs.terrain) +
                Room(off_road_costs.cost) + Room(cost_rings) + Room(zone_copy.zones) + Room(ground_penalties.penalty) + Room(ring_lists.parts) +
                Room(ring_lists.places) + Room(ring_lists.joined) + Room(ring_lists.value) + Room(ring_lists.inner) +
                Room(ring_lists.ring) + Room(ring_lists.next) + Room(ring_lists.full_elsewhere) + Room(ring_lists.full);
  for (const GroundBlocks& blocks : cost_ground_blocks) room += Room(blocks);
  for (const CostProgress& kept : cost_progress)
    room += kept.room * (sizeof(int32_t) + sizeof(int16_t)) + Room(kept.pass_end) + Room(kept.pass_ring);
  return room;
}

void FindFreeHexNearUnit() {
  const int16_t unit = cur_unit;
  if (!IsGameUnit(unit)) return;
  // The computer's moves may hand a transport they cannot move back to this search: one at a time per unit.
  if (std::find(units_seeking_free_hex.begin(), units_seeking_free_hex.end(), unit) != units_seeking_free_hex.end())
    return;
  units_seeking_free_hex.push_back(unit);
  struct Leave {
    int16_t unit;
    ~Leave() {
      units_seeking_free_hex.erase(std::find(units_seeking_free_hex.begin(), units_seeking_free_hex.end(), unit));
    }
  } leave{unit};

  const int16_t ux = unit_table(unit, UnitField::mapx), uy = unit_table(unit, UnitField::mapy);
  const int move_rate = unit_table(unit, UnitField::move_rate);
  auto land_within = [](int16_t hx, int16_t hy, int16_t radius) {
    int16_t value = 0, found = 0;
    FindHexByCondition(hx, hy, radius, 67, value, found);
    return found;
  };
  int crowded = 0;
  for (int16_t direction = 1; direction <= 6; ++direction) {
    int16_t nx = ux, ny = uy;
    StepToNeighbourHex(nx, ny, direction);
    if (!OnMap(nx, ny) || ground_stack(nx, ny) != 0) ++crowded;
  }
  if (crowded <= 4 && land_within(ux, uy, 3) == 0) {
    unit_table(unit, UnitField::moved) = 3;
    return;
  }
  // Rings past the map's farthest hex hold no sea to look at.
  for (int r = std::min(move_rate, FarthestMapRing(ux, uy)); r >= 2; --r) {
    int16_t to_x = -1, to_y = -1;
    WalkHexRing(ux, uy, r, RingOrder::kStepThenVisit, [&](int16_t hx, int16_t hy) {
      if (!OnMap(hx, hy) || Terrain(hx, hy) != kSea || land_within(hx, hy, 3) != 0 || ground_stack(hx, hy) != 0)
        return false;
      to_x = hx;
      to_y = hy;
      return true;
    });
    if (to_x >= 0) {
      maze_kind = MazeKind::none;
      AiMoveUnitTo(unit, to_x, to_y);
      return;
    }
  }
  const int lo_x = std::max(ux - move_rate - 1, 1), lo_y = std::max(uy - move_rate - 1, 1);
  int hi_x = ux + move_rate - 1, hi_y = uy + move_rate - 1;
  if (hi_x > map_max_x) hi_x = map_max_x - 1;
  if (hi_y > map_max_y) hi_y = map_max_y - 1;
  // Counted wide: the rate of an immobilized unit, far below 0, puts the box's first column past 16 bits.
  for (int column = lo_x; column <= hi_x; ++column)
    for (int row = lo_y; row <= hi_y; ++row) {
      const auto hx = static_cast<int16_t>(column), hy = static_cast<int16_t>(row);
      if (Terrain(hx, hy) != kSea || land_within(hx, hy, 1) != 0) continue;
      const int16_t g = ground_stack(hx, hy);
      if (IsGameUnit(g) && unit_table(g, UnitField::moved) == 7 && unit_table(unit, UnitField::moved) == 0)
        AiCloseWithEnemy(g);
      if (ground_stack(hx, hy) == 0) {
        if (HexDistance(ux, uy, hx, hy) <= 50) {
          maze_kind = MazeKind::none;
          AiMoveUnitTo(unit, hx, hy);
        } else {
          MoveUnitTowardTarget(unit, hx, hy);
        }
      }
      if (unit_table(unit, UnitField::moved) > 0) return;
    }
}
