/*
 * Keeps `zoc_map`, a grid of 0 and 1 marks per layer, in step with the enemy units seen by the
 * side to move. A full build empties the grid and marks unit by unit; marking only ever adds. A
 * mark doesn't record which unit set it, so clearing around one hex also wipes overlapping zones,
 * and a refresh must follow to put those back.
 */
#include "game/movement/zones_of_control.h"

#include <algorithm>
#include <cstddef>

#include "game/movement/hex_neighbours.h"
#include "game/movement/map_facts.h"

namespace {

int Field(int u, int field) { return unit_table(u, field); }

bool HostileToSideToMove(int u) { return AtWar(Field(u, UnitField::nation), current_nation) == 1; }

// Makes sure `zoc_map` covers the loaded map, keeping what it holds when it does.
void EnsureZoneGrid() {
  if (zoc_map.Upper(1) != 1 || zoc_map.Upper(2) != map_max_x || zoc_map.Upper(3) != map_max_y)
    zoc_map.Redim(1, map_max_x, map_max_y);
}

}  // namespace

void BuildZoneOfControlMap() {
  // Redimensioned before the sight check, so that without a sight layer 1 the map ends up with no
  // zones.
  zoc_map.Redim(1, map_max_x, map_max_y);
  // Only seen hexes hold zones: the sight grid is read flat, row by row, where it has layer 1 (a hex it
  // does not cover is unseen).
  if (recon_map.Upper(1) < 1) return;
  const size_t layers = static_cast<size_t>(recon_map.Upper(1) + 1);
  const size_t columns = static_cast<size_t>(recon_map.Upper(2) + 1);
  // The flat read has no bounds check, so the loops stop at the smaller of the two grids.
  const int last_x = std::min<int>(map_max_x, recon_map.Upper(2)), last_y = std::min<int>(map_max_y, recon_map.Upper(3));
  const uint8_t* sight = recon_map.data() + 1;
  for (int16_t y = 0; y <= last_y; ++y)
    for (int16_t x = 0; x <= last_x; ++x) {
      // The layer index runs fastest: with 2 layers and 46 columns, hex (3, 2) is at 1 + 2 * (3 +
      // 46 * 2) = 191.
      if (sight[layers * (static_cast<size_t>(x) + columns * static_cast<size_t>(y))] != 1) continue;
      for (int16_t layer = 0; layer <= 1; ++layer)
        AnyUnitInChain(layer == 0 ? ground_stack(x, y) : air_stack(x, y), [&](int u) {
          if (HostileToSideToMove(u) && Field(u, UnitField::spotted) >= 1)
            MarkUnitZoneOfControl(layer, x, y, static_cast<int16_t>(u));
          return false;
        });
    }
}

void MarkUnitZoneOfControl(int16_t layer, int16_t x, int16_t y, int16_t unit) {
  EnsureZoneGrid();
  if (layer < 0 || layer > 1 || !OnMap(x, y)) return;
  zoc_map(layer, x, y) = 1;
  const int mode = Field(unit, UnitField::move_mode);
  for (int16_t direction = 1; direction <= 6; ++direction) {
    int16_t nx = x, ny = y;
    StepToNeighbourHex(nx, ny, direction);
    if (OnMap(nx, ny) && MoveCost(terrain_map(nx, ny, 0), mode, 0) != kImpassableCost) zoc_map(layer, nx, ny) = 1;
  }
}

void ClearZoneOfControlAt(int16_t layer, int16_t x, int16_t y) {
  EnsureZoneGrid();
  if (layer < 0 || layer > 1) return;
  // Unlike marking, a centre off the map doesn't end the call: its neighbours on the map are still
  // cleared.
  if (OnMap(x, y)) zoc_map(layer, x, y) = 0;
  for (int16_t direction = 1; direction <= 6; ++direction) {
    int16_t nx = x, ny = y;
    StepToNeighbourHex(nx, ny, direction);
    if (OnMap(nx, ny)) zoc_map(layer, nx, ny) = 0;
  }
}

// Two hexes is far enough: a unit that far away can share a neighbour with (x, y), which clearing
// there would have wiped.
void RefreshZoneOfControl(int16_t x, int16_t y) {
  for (int hx = x - 2; hx <= x + 2; ++hx)
    for (int hy = y - 2; hy <= y + 2; ++hy) {
      if (!OnMap(hx, hy) || SightAt(1, hx, hy) != 1) continue;
      for (int16_t layer = 0; layer <= 1; ++layer) {
        const int top = layer == 0 ? ground_stack(hx, hy) : air_stack(hx, hy);
        if (IsGameUnit(top) && HostileToSideToMove(top))
          MarkUnitZoneOfControl(layer, static_cast<int16_t>(Field(top, UnitField::mapx)),
                                static_cast<int16_t>(Field(top, UnitField::mapy)), static_cast<int16_t>(top));
      }
    }
}
