#include "game/movement/supply_flood.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "platform/runtime/numbers.h"

namespace {

constexpr int kSupplyDepotClass = 18;
// Passes in a row that change nothing before the flood gives up.
constexpr int kStallLimit = 1000;

// True when (x, y) holds a supply depot.
bool HoldsDepot(int x, int y) {
  return AnyUnitInChain(ground_stack(x, y), [](int u) { return unit_table(u, UnitField::clss) == kSupplyDepotClass; });
}

// Per hex of the map, the flood that last handled it when nothing around it has changed since: such a
// hex would take no new value, so a pass may leave it be. 0 marks a hex to handle.
std::vector<uint32_t> settled;
uint32_t flood_number = 0;

// The flood; `skip_settled` leaves alone the hexes that cannot change, with the same outcome.
void Flood(int16_t x, int16_t y, int16_t radius, bool skip_settled) {
  dialog_answer = 0;
  if (x < 0 || y < 0 || x > supply_map.Upper(1) || y > supply_map.Upper(2)) return;
  supply_map(x, y) = 1;
  // The flood reads the grids straight through: each is laid out column first, a row of the map after
  // another, so (x, y) of layer 0 lies at x + columns * y.
  const int columns = map_max_x + 1, rows = map_max_y + 1;
  auto map_sized = [&](const auto& grid) { return grid.Upper(1) == map_max_x && grid.Upper(2) == map_max_y; };
  if (!map_sized(supply_map) || !map_sized(terrain_map) || !map_sized(control_map)) return;
  int16_t* const supply = supply_map.data();
  const uint8_t* const terrain = terrain_map.data();
  const uint8_t* const controller = control_map.data();
  const uint8_t* const objective_kind = control_map.data() + static_cast<size_t>(columns) * rows;
  // The six neighbours as steps of column and row, for odd and even columns.
  static constexpr int kStepX[6] = {1, 1, 0, -1, -1, 0};
  static constexpr int kStepYOdd[6] = {-1, 0, 1, 0, -1, -1};
  static constexpr int kStepYEven[6] = {0, 1, 1, 1, 0, -1};

  if (settled.size() != static_cast<size_t>(columns) * rows) settled.assign(static_cast<size_t>(columns) * rows, 0);
  if (++flood_number == 0) {
    std::fill(settled.begin(), settled.end(), 0u);
    flood_number = 1;
  }
  ptrdiff_t delta_odd[6], delta_even[6];
  for (int k = 0; k < 6; ++k) {
    delta_odd[k] = kStepX[k] + static_cast<ptrdiff_t>(columns) * kStepYOdd[k];
    delta_even[k] = kStepX[k] + static_cast<ptrdiff_t>(columns) * kStepYEven[k];
  }

  auto handle = [&](int cx, int cy, bool& changed, bool& unreached) {
    if (cx < 1 || cy < 1 || cx > map_max_x || cy > map_max_y) return;
    const size_t at = static_cast<size_t>(cx) + static_cast<size_t>(columns) * cy;
    int16_t& c = supply[at];
    if (c <= -2) return;
    if (skip_settled && settled[at] == flood_number) {
      if (c < 1) unreached = true;
      return;
    }
    bool changed_here = false;
    const int kind = terrain[at];
    const bool open_ground = kind == 0 || kind == 1 || kind == 5 || kind == 6 || kind == 9 || kind == 14;
    const int rough = !open_ground && controller[at] == 0 ? 4 : 0;
    auto offer = [&](int v) {
      // A neighbour offers a value only when it has one: 0 means none yet.
      if (v < 1) return;
      const int o = v + rough;
      if (c >= 1 && c <= o + 1) return;
      if (c < 1 && dialog_answer == 0) {
        const int owner = controller[at];
        const bool own_objective =
            objective_kind[at] > 1 && owner <= NationRecord.side.Upper() && NationRecord.side(owner) == current_side;
        if (own_objective || HoldsDepot(cx, cy)) dialog_answer = 1;
      }
      c = ClampToInt16(o + 1);
      changed_here = true;
    };
    const bool even = cx % 2 == 0;
    if (cx >= 2 && cy >= 2 && cx <= map_max_x - 1 && cy <= map_max_y - 1) {
      // Away from the edges every neighbour takes part, a fixed distance away in the grid.
      const ptrdiff_t* delta = even ? delta_even : delta_odd;
      for (int k = 0; k < 6; ++k) offer(supply[static_cast<ptrdiff_t>(at) + delta[k]]);
    } else {
      const int* step_y = even ? kStepYEven : kStepYOdd;
      for (int k = 0; k < 6; ++k) {
        const int nx = cx + kStepX[k], ny = cy + step_y[k];
        if (nx >= 1 && ny >= 1 && nx <= map_max_x && ny <= map_max_y)
          offer(supply[static_cast<size_t>(nx) + static_cast<size_t>(columns) * ny]);
      }
    }
    settled[at] = flood_number;
    if (changed_here) {
      changed = true;
      // A neighbour must be handled again only when the new value offers it a better one.
      const int* step_y = cx % 2 == 0 ? kStepYEven : kStepYOdd;
      for (int k = 0; k < 6; ++k) {
        const int nx = cx + kStepX[k], ny = cy + step_y[k];
        if (nx < 1 || ny < 1 || nx > map_max_x || ny > map_max_y) continue;
        const size_t n = static_cast<size_t>(nx) + static_cast<size_t>(columns) * ny;
        const int v = supply[n];
        if (v <= -2) continue;
        const int nkind = terrain[n];
        const bool nopen = nkind == 0 || nkind == 1 || nkind == 5 || nkind == 6 || nkind == 9 || nkind == 14;
        const int nrough = !nopen && controller[n] == 0 ? 4 : 0;
        if (v < 1 || v > c + nrough + 1) settled[n] = 0;
      }
    }
    if (c < 1) unreached = true;
  };

  int r = 1, stall = 0;
  for (;;) {
    bool changed = false, unreached = false;
    // The ring walk, step then visit: from r rows north of the seed, r steps in each direction 1 to 6.
    int16_t cx = x, cy = static_cast<int16_t>(y - r);
    for (int16_t d = 1; d <= 6; ++d)
      for (int step = 0; step < r; ++step) {
        StepToNeighbourHex(cx, cy, d);
        handle(cx, cy, changed, unreached);
      }
    stall = changed ? 0 : stall + 1;
    if (stall > kStallLimit || r > radius) break;
    if (changed)
      r = unreached ? std::max(1, r - 2) : std::max(1, r - 2) + 1;
    else
      ++r;
  }
}

}  // namespace

void FloodSupplyMap(int16_t& x, int16_t& y, int16_t radius) { Flood(x, y, radius, true); }

void FloodSupplyMapByThePlainRules(int16_t x, int16_t y, int16_t radius) { Flood(x, y, radius, false); }
