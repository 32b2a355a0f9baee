#include "game/movement/supply_flood.h"

#include <algorithm>
#include <array>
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

// The flood. The plain form handles every hex of every pass, each neighbour's offer in turn; the fast
// form, with the same outcome, leaves alone the hexes that cannot change and takes the lowest offer
// at once (the offers in turn end at the lowest one too, and the flag is decided by the hex's first
// value, which both give at the first offer it takes).
template <bool fast>
void Flood(int16_t x, int16_t y, int16_t radius) {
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

  if constexpr (fast) {
    if (settled.size() != static_cast<size_t>(columns) * rows) settled.assign(static_cast<size_t>(columns) * rows, 0);
    if (++flood_number == 0) {
      std::fill(settled.begin(), settled.end(), 0u);
      flood_number = 1;
    }
  }
  ptrdiff_t delta_odd[6], delta_even[6];
  for (int k = 0; k < 6; ++k) {
    delta_odd[k] = kStepX[k] + static_cast<ptrdiff_t>(columns) * kStepYOdd[k];
    delta_even[k] = kStepX[k] + static_cast<ptrdiff_t>(columns) * kStepYEven[k];
  }
  // What rough ground nobody controls adds, by terrain kind: all but open ground, cities, airfields
  // and ports.
  std::array<uint8_t, 256> rough_kind{};
  for (int kind = 0; kind < 256; ++kind)
    rough_kind[static_cast<size_t>(kind)] =
        kind == 0 || kind == 1 || kind == 5 || kind == 6 || kind == 9 || kind == 14 ? 0 : 4;
  auto rough_at = [&](size_t at) { return controller[at] == 0 ? rough_kind[terrain[at]] : 0; };

  // The flag for hex c at `at`, taking its first value.
  auto note_first_value = [&](int cx, int cy, size_t at) {
    if (dialog_answer != 0) return;
    const int owner = controller[at];
    const bool own_objective =
        objective_kind[at] > 1 && owner <= NationRecord.side.Upper() && NationRecord.side(owner) == current_side;
    if (own_objective || HoldsDepot(cx, cy)) dialog_answer = 1;
  };

  auto handle = [&](int cx, int cy, bool& changed, bool& unreached) {
    if (cx < 1 || cy < 1 || cx > map_max_x || cy > map_max_y) return;
    const size_t at = static_cast<size_t>(cx) + static_cast<size_t>(columns) * cy;
    int16_t& c = supply[at];
    if (c <= -2) return;
    const bool even = IsEvenColumn(cx);
    const bool inside = cx >= 2 && cy >= 2 && cx <= map_max_x - 1 && cy <= map_max_y - 1;
    const int rough = rough_at(at);
    if constexpr (!fast) {
      auto offer = [&](int v) {
        // A neighbour offers a value only when it has one: 0 means none yet.
        if (v < 1) return;
        const int o = v + rough;
        if (c >= 1 && c <= o + 1) return;
        if (c < 1) note_first_value(cx, cy, at);
        c = ClampToInt16(o + 1);
        changed = true;
      };
      if (inside) {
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
    } else {
      if (settled[at] == flood_number) {
        if (c < 1) unreached = true;
        return;
      }
      // The lowest value above 0 among the neighbours: less 1 and read as unsigned, a value of 0 or
      // less lies above every value above 0.
      unsigned lowest = ~0u;
      if (inside) {
        const ptrdiff_t* delta = even ? delta_even : delta_odd;
        for (int k = 0; k < 6; ++k)
          lowest = std::min(lowest, static_cast<unsigned>(supply[static_cast<ptrdiff_t>(at) + delta[k]] - 1));
      } else {
        const int* step_y = even ? kStepYEven : kStepYOdd;
        for (int k = 0; k < 6; ++k) {
          const int nx = cx + kStepX[k], ny = cy + step_y[k];
          if (nx >= 1 && ny >= 1 && nx <= map_max_x && ny <= map_max_y)
            lowest = std::min(lowest, static_cast<unsigned>(supply[static_cast<size_t>(nx) + static_cast<size_t>(columns) * ny] - 1));
        }
      }
      settled[at] = flood_number;
      if (lowest < 0x8000u) {
        const int o = static_cast<int>(lowest) + 1 + rough;
        if (c < 1 || c > o + 1) {
          if (c < 1) note_first_value(cx, cy, at);
          c = ClampToInt16(o + 1);
          changed = true;
          // A neighbour must be handled again only when the new value offers it a better one.
          const int* step_y = even ? kStepYEven : kStepYOdd;
          for (int k = 0; k < 6; ++k) {
            const int nx = cx + kStepX[k], ny = cy + step_y[k];
            if (nx < 1 || ny < 1 || nx > map_max_x || ny > map_max_y) continue;
            const size_t n = static_cast<size_t>(nx) + static_cast<size_t>(columns) * ny;
            const int v = supply[n];
            if (v > -2 && (v < 1 || (v > c + 1 && v > c + rough_at(n) + 1))) settled[n] = 0;
          }
        }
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

void FloodSupplyMap(int16_t& x, int16_t& y, int16_t radius) { Flood<true>(x, y, radius); }

void FloodSupplyMapByThePlainRules(int16_t x, int16_t y, int16_t radius) { Flood<false>(x, y, radius); }

void ForgetSupplyFloodMarks() {
  // A fresh vector, not an empty list assigned: that keeps the room the last map's flood took.
  settled = std::vector<uint32_t>();
  flood_number = 0;
}

size_t SupplyFloodRoom() { return settled.capacity() * sizeof(uint32_t); }
