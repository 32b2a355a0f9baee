#include "game/movement/link_fields.h"

#include <algorithm>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/movement/ground_path.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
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

// HexHasOpenLinks asked once per hex of a flood: the tables it reads do not change meanwhile.
class OpenLinks {
 public:
  OpenLinks() : known_((static_cast<size_t>(map_max_x) + 1) * (map_max_y + 1), -1) {}
  bool operator()(int16_t x, int16_t y) {
    int8_t& k = known_[static_cast<size_t>(x) * (map_max_y + 1) + y];
    if (k < 0) k = HexHasOpenLinks(x, y) == 1 ? 1 : 0;
    return k == 1;
  }

 private:
  std::vector<int8_t> known_;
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
  for (bool changed = true; changed;) {
    changed = false;
    for (int r = 1; r <= rings; ++r)
      WalkHexRing(ux, uy, r, RingOrder::kVisitThenStep, [&](int16_t cx, int16_t cy) {
        if (!OnMap(cx, cy) || maze(cx, cy) < 0) return false;
        if (!open_links(cx, cy) || Allied(control_map(cx, cy, 0), current_nation) != 1 || ZoneAt(0, cx, cy) != 0) {
          maze(cx, cy) = -1;
          return false;
        }
        for (int16_t direction = 1; direction <= 6; ++direction) {
          int16_t nx = cx, ny = cy;
          StepToNeighbourHex(nx, ny, direction);
          if (!OnMap(nx, ny) || maze(nx, ny) < 0) continue;
          if (!open_links(nx, ny)) {
            maze(nx, ny) = -1;
            continue;
          }
          const int v = maze(nx, ny);
          if (v > 0 && UsableLink(cx, cy, nx, ny, direction) && (maze(cx, cy) == 0 || maze(cx, cy) > v + 1)) {
            maze(cx, cy) = static_cast<int16_t>(v + 1);
            changed = true;
          }
        }
        return false;
      });
  }
}

void FloodUnitRadiusField(int16_t x, int16_t y, int16_t radius) {
  const int16_t unit = cur_unit >= 1 && IsGameUnit(cur_unit) ? cur_unit : int16_t{0};
  if (!OnMap(x, y)) return;
  int16_t ux = -1, uy = -1;
  if (unit != 0) {
    ux = unit_table(unit, UnitField::mapx);
    uy = unit_table(unit, UnitField::mapy);
    if (!OnMap(ux, uy) || land_mass(ux, uy) != land_mass(x, y)) return;
  }
  RouteSolverScope solving;
  StartRouteField(MazeKind::distance_flood);
  if (Form1.Loaded()) Form1->StartTimer();
  const int lo_x = std::clamp(x - radius - 1, 0, static_cast<int>(map_max_x));
  const int hi_x = std::clamp(x + radius + 1, 0, static_cast<int>(map_max_x));
  const int lo_y = std::clamp(y - radius - 1, 0, static_cast<int>(map_max_y));
  const int hi_y = std::clamp(y + radius + 1, 0, static_cast<int>(map_max_y));
  for (int hx = lo_x; hx <= hi_x; ++hx)
    for (int hy = lo_y; hy <= hi_y; ++hy) {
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
  int r = 1, first_gap = 0, prev_restart = 0;
  while (true) {
    bool changed = false, gap = false;
    if (r > 0)
      WalkHexRing(x, y, r, RingOrder::kStepThenVisit, [&](int16_t cx, int16_t cy) {
        if (!(lo_x < cx && cx <= hi_x && lo_y < cy && cy <= hi_y) || maze(cx, cy) <= -2) return false;
        bool open_neighbour = false;
        if (cx >= 1 && cx <= map_max_x - 1 && cy >= 1 && cy <= map_max_y - 1)
          WalkHexRing(cx, cy, 1, RingOrder::kStepThenVisit, [&](int16_t nx, int16_t ny) {
            if (nx < 1 || nx > map_max_x || ny < 1 || ny > map_max_y) return false;
            int16_t direction = 0;
            GetHexDirection(cx, cy, nx, ny, direction);
            if (!UsableLink(cx, cy, nx, ny, direction)) return false;
            const int v = maze(nx, ny);
            if (v == 0) open_neighbour = true;
            if (v > 0 && (maze(cx, cy) == 0 || maze(cx, cy) > v + 1)) {
              maze(cx, cy) = static_cast<int16_t>(v + 1);
              changed = true;
            }
            return false;
          });
        if (maze(cx, cy) == 0) {
          if (open_neighbour)
            gap = true;
          else
            maze(cx, cy) = -1;
        }
        return false;
      });
    if (first_gap == 0 && gap) first_gap = r;
    if (r <= radius && (unit == 0 || maze(ux, uy) < 1)) {
      r += changed ? -1 : 1;
      continue;
    }
    const int g = first_gap;
    if (g < 1 || g == prev_restart) break;
    r = g - 2;
    prev_restart = g;
    first_gap = 0;
  }
  if (Form1.Loaded()) Form1->HaltTimer();
}
