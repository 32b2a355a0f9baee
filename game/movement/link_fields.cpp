#include "game/movement/link_fields.h"

#include <algorithm>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/movement/ground_path.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/link_flood.h"
#include "game/movement/map_facts.h"
#include "game/movement/route_field.h"

namespace {

bool UsableLink(int cx, int cy, int nx, int ny, int16_t direction) {
  return terrain_map(cx, cy, direction) != 0 && terrain_map(nx, ny, OppositeDirection(direction)) != 0;
}

bool TreatyLive(int a, int b) {
  if (a < 0 || b < 0 || a > treaty_until_turn.Upper(1) || b > treaty_until_turn.Upper(2)) return false;
  const int until = treaty_until_turn(a, b);
  return until != 0 && until >= turn;
}

// HexHasOpenLinks asked once per hex of a flood: the tables it reads do not change meanwhile. A hex
// without any link, or one whose links count whatever its neighbours (any kind but a city, airfield or
// port), is answered from the grid itself.
class OpenLinks {
 public:
  OpenLinks()
      : columns_(static_cast<size_t>(map_max_x) + 1),
        layer_(columns_ * (static_cast<size_t>(map_max_y) + 1)),
        known_(layer_, -1),
        grid_fits_(terrain_map.Upper(1) == map_max_x && terrain_map.Upper(2) == map_max_y &&
                   terrain_map.Upper(3) >= kTerrainLayerMax) {}
  bool operator()(int16_t x, int16_t y) {
    const size_t at = static_cast<size_t>(y) * columns_ + static_cast<size_t>(x);
    int8_t& k = known_[at];
    if (k >= 0) return k == 1;
    if (grid_fits_) {
      const uint8_t* const terrain = terrain_map.data();
      bool linked = false;
      for (size_t d = 1; d <= kTerrainLayerMax; ++d) linked = linked || terrain[at + layer_ * d] != 0;
      const int kind = terrain[at];
      if (!linked) k = 0;
      else if (kind != kCity && kind != kAirfield && kind != kPort) k = 1;
    }
    if (k < 0) k = HexHasOpenLinks(x, y) == 1 ? 1 : 0;
    return k == 1;
  }

 private:
  static constexpr int kCity = 5, kAirfield = 6, kPort = 14;
  size_t columns_, layer_;
  std::vector<int8_t> known_;
  bool grid_fits_;
};

}  // namespace

void BuildTargetRouteField(int16_t& mode, int16_t& radius) {
  mode = 1;
  // The field rises away from the unit: no move may walk it, so it carries no route tag.
  StartRouteField(MazeKind::none);
  const int16_t unit = cur_unit;
  if (!IsGameUnit(unit)) return;
  const int16_t ux = unit_table(unit, UnitField::mapx), uy = unit_table(unit, UnitField::mapy);
  if (!OnMap(ux, uy)) return;
  RouteSolverScope solving;
  OpenLinks open_links;
  maze(ux, uy) = 1;
  const int rings = radius + 1;
  const size_t rows = static_cast<size_t>(map_max_y) + 1, columns = static_cast<size_t>(map_max_x) + 1;
  // Read straight from the grids, hex after hex: `maze` is the map's size (StartRouteField made it so).
  int16_t* const field = maze.data();
  auto at = [columns](int x, int y) { return static_cast<size_t>(x) + columns * static_cast<size_t>(y); };
  const bool links_fit = terrain_map.Upper(1) == map_max_x && terrain_map.Upper(2) == map_max_y &&
                         terrain_map.Upper(3) >= kTerrainLayerMax;
  const uint8_t* const terrain = terrain_map.data();
  const size_t layer = columns * rows;
  auto usable_link = [&](int cx, int cy, int nx, int ny, int16_t direction) {
    if (!links_fit) return UsableLink(cx, cy, nx, ny, direction);
    return terrain[at(cx, cy) + layer * static_cast<size_t>(direction)] != 0 &&
           terrain[at(nx, ny) + layer * static_cast<size_t>(OppositeDirection(direction))] != 0;
  };
  // What the rings close depends on the map alone, never on the values: a hex of the rings without an
  // open link, not held by an ally or in a hostile zone of control, and every linkless neighbour of a
  // hex of the rings that stays open. One walk of the rings in their order closes them.
  std::vector<uint8_t> usable(columns * rows, 0);
  for (int r = 1; r <= rings; ++r)
    WalkHexRing(ux, uy, r, RingOrder::kVisitThenStep, [&](int16_t cx, int16_t cy) {
      if (!OnMap(cx, cy) || field[at(cx, cy)] < 0) return false;
      if (!open_links(cx, cy) || Allied(control_map(cx, cy, 0), current_nation) != 1 || ZoneAt(0, cx, cy) != 0) {
        field[at(cx, cy)] = -1;
        return false;
      }
      usable[at(cx, cy)] = 1;
      for (int16_t direction = 1; direction <= 6; ++direction) {
        int16_t nx = cx, ny = cy;
        StepToNeighbourHex(nx, ny, direction);
        if (OnMap(nx, ny) && field[at(nx, ny)] >= 0 && !open_links(nx, ny)) field[at(nx, ny)] = -1;
      }
      return false;
    });
  // Passes that lower a hex to one more than a linked neighbour until none changes leave the link
  // steps of the shortest way from the unit plus 1: a breadth-first flood over the open hexes of the
  // rings gives the same values at once.
  if (field[at(ux, uy)] != 1) return;
  std::vector<std::pair<int16_t, int16_t>> ring{{ux, uy}}, next;
  for (int value = 2; !ring.empty(); ++value) {
    next.clear();
    for (const auto& [cx, cy] : ring)
      for (int16_t direction = 1; direction <= 6; ++direction) {
        int16_t nx = cx, ny = cy;
        StepToNeighbourHex(nx, ny, direction);
        if (!OnMap(nx, ny) || !usable[at(nx, ny)] || field[at(nx, ny)] != 0 || !usable_link(cx, cy, nx, ny, direction))
          continue;
        field[at(nx, ny)] = static_cast<int16_t>(std::min(value, 32767));
        next.emplace_back(nx, ny);
      }
    ring.swap(next);
  }
}

void FloodUnitRadiusField(int16_t x, int16_t y, int16_t radius) {
  const int16_t unit = cur_unit >= 1 && IsGameUnit(cur_unit) ? cur_unit : int16_t{0};
  if (!OnMap(x, y)) return;
  if (unit != 0) {
    const int16_t ux = unit_table(unit, UnitField::mapx), uy = unit_table(unit, UnitField::mapy);
    if (!OnMap(ux, uy) || land_mass(ux, uy) != land_mass(x, y)) return;
  }
  RouteSolverScope solving;
  StartRouteField(MazeKind::distance_flood);
  if (Form1.Loaded()) Form1->StartTimer();
  const LinkFloodBox box = LinkFloodBoxAround(x, y, radius);
  for (int hx = box.lo_x; hx <= box.hi_x; ++hx)
    for (int hy = box.lo_y; hy <= box.hi_y; ++hy) {
      const int c = control_map(hx, hy, 0);
      if (terrain_map(hx, hy, 0) == 0) {
        maze(hx, hy) = -2;
        continue;
      }
      if (c != 0 && AtWar(c, current_nation) == 0 && Allied(c, current_nation) == 0 && !TreatyLive(c, current_nation)) {
        maze(hx, hy) = -2;
        continue;
      }
      bool linked = false;
      for (int layer = 1; layer <= kTerrainLayerMax; ++layer)
        if (terrain_map(hx, hy, layer) != 0) linked = true;
      if (c == 0 || !linked) maze(hx, hy) = -2;
    }
  field_target_x = x;
  field_target_y = y;
  maze(x, y) = 1;
  // The same passes as the rail network's reach; they leave the rings early once the unit is reached.
  RunLinkFloodPasses(x, y, radius, box, unit != 0);
  if (Form1.Loaded()) Form1->HaltTimer();
}
