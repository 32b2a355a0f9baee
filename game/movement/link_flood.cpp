#include "game/movement/link_flood.h"

#include <algorithm>
#include <cstddef>

#include "game/movement/hex_neighbours.h"
#include "game/movement/map_facts.h"

namespace {

// The neighbour sweep: north-east, south-east, south, south-west, north-west, north.
constexpr int16_t kSweep[6] = {6, 1, 2, 3, 4, 5};

}  // namespace

LinkFloodBox LinkFloodBoxAround(int x, int y, int radius) {
  LinkFloodBox box;
  box.lo_x = std::clamp<int>(x - radius - 1, 0, map_max_x);
  box.hi_x = std::clamp<int>(x + radius + 1, 0, map_max_x);
  box.lo_y = std::clamp<int>(y - radius - 1, 0, map_max_y);
  box.hi_y = std::clamp<int>(y + radius + 1, 0, map_max_y);
  return box;
}

void RunLinkFloodPasses(int16_t x, int16_t y, int radius, const LinkFloodBox& box, bool stop_at_unit) {
  auto unit_reached = [] {
    if (!IsGameUnit(cur_unit)) return false;
    const int ux = unit_table(cur_unit, UnitField::mapx), uy = unit_table(cur_unit, UnitField::mapy);
    return OnMap(ux, uy) && maze(ux, uy) >= 1;
  };
  // The passes read the grids directly: `maze` is the map's size (StartRouteField made it so) and every
  // hex they touch lies on the map, as the tests below keep them.
  const int columns = map_max_x + 1, rows = map_max_y + 1;
  if (maze.Upper(1) != map_max_x || maze.Upper(2) != map_max_y || terrain_map.Upper(1) != map_max_x ||
      terrain_map.Upper(2) != map_max_y || terrain_map.Upper(3) < kTerrainLayerMax)
    return;
  int16_t* const field = maze.data();
  const uint8_t* const terrain = terrain_map.data();
  const std::ptrdiff_t layer = static_cast<std::ptrdiff_t>(columns) * rows;
  auto link = [&](int hx, int hy, int direction) {
    return terrain[hx + static_cast<std::ptrdiff_t>(columns) * hy + layer * direction];
  };
  int r = 1, first_gap = 0, previous_restart = 0;
  // Every pass lowers a value or moves the ring on; the cap only guards a map whose gaps keep sending
  // the restarts back and forth.
  const long long pass_cap = 64LL * (radius + 2) * (radius + 2) + 1024;
  for (long long pass = 0; pass < pass_cap; ++pass) {
    bool changed = false, gap = false;
    if (r >= 1) {
      WalkHexRing(x, y, r, RingOrder::kStepThenVisit, [&](int16_t cx, int16_t cy) {
        if (cx <= box.lo_x || cx > box.hi_x || cy <= box.lo_y || cy > box.hi_y) return false;
        int16_t& c = field[cx + static_cast<std::ptrdiff_t>(columns) * cy];
        if (c <= -2) return false;
        bool open_neighbour = false;
        if (cx >= 1 && cx <= map_max_x - 1 && cy >= 1 && cy <= map_max_y - 1) {
          const bool even = IsEvenColumn(cx);
          for (int16_t d : kSweep) {
            int nx = cx, ny = cy;
            switch (d) {
              case HexDirection::south_east: ++nx; if (even) ++ny; break;
              case HexDirection::south: ++ny; break;
              case HexDirection::south_west: --nx; if (even) ++ny; break;
              case HexDirection::north_west: --nx; if (!even) --ny; break;
              case HexDirection::north: --ny; break;
              default: ++nx; if (!even) --ny; break;  // north-east
            }
            if (nx < 1 || nx > map_max_x || ny < 1 || ny > map_max_y) continue;
            // A usable link: both facing hexsides open.
            if (link(cx, cy, d) == 0 || link(nx, ny, OppositeDirection(d)) == 0) continue;
            const int v = field[nx + static_cast<std::ptrdiff_t>(columns) * ny];
            if (v == 0) open_neighbour = true;
            if (v > 0 && (c == 0 || c > v + 1)) {
              c = static_cast<int16_t>(v + 1);
              changed = true;
            }
          }
        }
        if (c == 0) {
          if (open_neighbour) gap = true;
          else c = -1;
        }
        return false;
      });
    }
    if (first_gap == 0 && gap) first_gap = r;
    if (r <= radius && !(stop_at_unit && unit_reached())) {
      r = changed ? r - 1 : r + 1;
      continue;
    }
    const int g = first_gap;
    if (g < 1 || g == previous_restart) return;
    r = g - 2;
    previous_restart = g;
    first_gap = 0;
  }
}
