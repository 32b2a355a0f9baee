#include "game/movement/supply_flood.h"

#include <algorithm>

#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "platform/runtime/numbers.h"

namespace {

constexpr int kSupplyDepotClass = 18;
// The neighbour sweep: north-east, south-east, south, south-west, north-west, north.
constexpr int16_t kSweep[6] = {6, 1, 2, 3, 4, 5};
// Passes in a row that change nothing before the flood gives up.
constexpr int kStallLimit = 1000;

// Columns and rows from 1 up take part; column 0 and row 0 never do.
bool InFlood(int x, int y) { return x >= 1 && y >= 1 && x <= map_max_x && y <= map_max_y; }

// Rough ground costs four more to supply when nobody controls it.
bool RoughAndUncontrolled(int x, int y) {
  const int terrain = terrain_map(x, y, 0);
  const bool open_ground = terrain == 0 || terrain == 1 || terrain == 5 || terrain == 6 || terrain == 9 || terrain == 14;
  return !open_ground && control_map(x, y, 0) == 0;
}

// True when a first value at (x, y) reaches something the computer wants to know about: an own
// objective above kind 1 or a supply depot.
bool ReachesSource(int x, int y) {
  const int controller = control_map(x, y, 0);
  if (control_map(x, y, 1) > 1 && controller <= NationRecord.side.Upper() && NationRecord.side(controller) == current_side)
    return true;
  return AnyUnitInChain(ground_stack(x, y), [](int u) { return unit_table(u, UnitField::clss) == kSupplyDepotClass; });
}

}  // namespace

void FloodSupplyMap(int16_t& x, int16_t& y, int16_t radius) {
  dialog_answer = 0;
  if (x < 0 || y < 0 || x > supply_map.Upper(1) || y > supply_map.Upper(2)) return;
  supply_map(x, y) = 1;
  int r = 1, stall = 0;
  for (;;) {
    bool changed = false, unreached = false;
    WalkHexRing(x, y, r, RingOrder::kStepThenVisit, [&](int16_t cx, int16_t cy) {
      if (!InFlood(cx, cy)) return false;
      int16_t& c = supply_map(cx, cy);
      if (c <= -2) return false;
      const int rough = RoughAndUncontrolled(cx, cy) ? 4 : 0;
      for (int16_t d : kSweep) {
        int16_t nx = cx, ny = cy;
        StepToNeighbourHex(nx, ny, d);
        if (!InFlood(nx, ny)) continue;
        // A neighbour offers a value only when it has one: 0 means none yet.
        const int v = supply_map(nx, ny);
        if (v < 1) continue;
        const int o = v + rough;
        if (c < 1 || c > o + 1) {
          if (c < 1 && dialog_answer == 0 && ReachesSource(cx, cy)) dialog_answer = 1;
          c = ClampToInt16(o + 1);
          changed = true;
        }
      }
      if (c < 1) unreached = true;
      return false;
    });
    stall = changed ? 0 : stall + 1;
    if (stall > kStallLimit || r > radius) break;
    if (changed)
      r = unreached ? std::max(1, r - 2) : std::max(1, r - 2) + 1;
    else
      ++r;
  }
}
