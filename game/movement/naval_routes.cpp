#include "game/movement/naval_routes.h"

#include <vector>

#include "game/movement/hex_neighbours.h"
#include "game/movement/map_facts.h"
#include "game/movement/route_field.h"

namespace {
constexpr int kNavalMode = 6;
}

// STAND-IN: the naval routes' issue floods the sea in growing boxes with its two sweeps. Until then the
// water a ship may sail (move costs of the naval mode below impassable) is flooded ring by ring from the
// target, so a far ship still finds its way downhill.
void SolveNavalRoute(int16_t& x, int16_t& y, int16_t& result) {
  StartRouteField(MazeKind::distance_flood);
  result = 0;
  const int u = cur_unit;
  if (!IsGameUnit(u) || !OnMap(x, y)) return;
  for (int hx = 0; hx <= map_max_x; ++hx)
    for (int hy = 0; hy <= map_max_y; ++hy)
      if (MoveCost(terrain_map(hx, hy, 0), kNavalMode, 0) == kImpassableCost) maze(hx, hy) = -2;
  const int ux = unit_table(u, UnitField::mapx), uy = unit_table(u, UnitField::mapy);
  if (!OnMap(ux, uy)) return;
  maze(x, y) = 1;
  std::vector<std::pair<int16_t, int16_t>> ring{{x, y}}, next;
  for (int number = 2; !ring.empty() && maze(ux, uy) <= 0; ++number) {
    next.clear();
    for (const auto& [cx, cy] : ring)
      for (int16_t d = 1; d <= 6; ++d) {
        int16_t nx = cx, ny = cy;
        StepToNeighbourHex(nx, ny, d);
        if (!OnMap(nx, ny) || maze(nx, ny) != 0) continue;
        maze(nx, ny) = static_cast<int16_t>(number);
        next.emplace_back(nx, ny);
      }
    ring.swap(next);
  }
  result = maze(ux, uy);
}

// STAND-IN: the naval routes' issue builds the sea approach of a landing; until then there is none (the
// field is cleared under its tag and the unit's value is 0), so the unit waits where it stands.
void SolveAmphibiousRoute(int16_t&, int16_t&, int16_t& result) {
  StartRouteField(MazeKind::distance_flood);
  result = 0;
}
