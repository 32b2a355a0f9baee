/*
 * Applies control rules to the document's grids, hex by hex over an inclusive rectangle or the
 * whole map. Terrain kind and road tile together decide what a hex should hold: the default pass
 * writes controller, objective kind and original owner by that rule, and the problem walk tests
 * controllers against it. Road links are judged separately, each against the neighbour's link
 * back. The grids are changed in place and no undo is kept here.
 */
#include "mapeditor/tools/hex_control.h"

#include <algorithm>

#include "mapeditor/autotile/tile_choice.h"
#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/view_layout.h"

namespace {

// Terrain kinds the control rules name.
constexpr int kCity = 5, kAirfield = 6, kPort = 14;
// Objective kinds.
constexpr int kSecondaryObjective = 1, kPrimaryObjective = 2;
constexpr uint8_t kRoadLink = 1;

// The grids hold bytes, so only the low 8 bits of a choice survive.
uint8_t Stored(int16_t nation_or_kind) { return static_cast<uint8_t>(nation_or_kind); }

bool IsControlPoint(int kind) { return kind == kCity || kind == kAirfield || kind == kPort; }

// Drops each road link of (x, y) whose neighbour on the map has no link back; links off the map and
// railways stay.
void RepairOneSidedRoads(int16_t x, int16_t y) {
  for (int16_t d = 1; d <= 6; ++d) {
    if (ed_terrain_map(x, y, d) != kRoadLink) continue;
    int16_t nx = x, ny = y;
    StepToNeighbourHex(nx, ny, d);
    // Opposite directions lie three apart: 2 and 5 face each other, so d = 5 gives 2. A railway
    // coming back is not 0 and therefore keeps the road link.
    const int back = d + 3 > 6 ? d - 3 : d + 3;
    if (HexOnMap(nx, ny) && ed_terrain_map(nx, ny, back) == 0) ed_terrain_map(x, y, d) = 0;
  }
}

bool IsProblem(int x, int y) {
  const bool road = IsRoadHex(x, y);
  // Columns and rows 0 and 1 and the last ones are exempt, as a road there may run off the map
  // with a single link.
  if (road && x > 1 && x < ed_map_max_x && y > 1 && y < ed_map_max_y) {
    int links = 0;
    for (int d = 1; d <= 6; ++d)
      if (ed_terrain_map(x, y, d) == kRoadLink) ++links;
    if (links < 2) return true;
  }
  const bool controlled = ed_control_map(x, y, 0) != 0;
  // Roads and control points need a controller; elsewhere having one is the problem.
  if (road || IsControlPoint(ed_terrain_map(x, y, 0))) return !controlled;
  return controlled;
}

}  // namespace

HexArea WholeMap() { return {0, ed_map_max_x, 0, ed_map_max_y}; }

HexArea VisibleArea() {
  // A negative view origin is raised to 0 before the far edges are worked out, so the area then
  // starts at the map's corner.
  const int left = std::max<int>(0, ed_view_left), top = std::max<int>(0, ed_view_top);
  return {left, std::min<int>(ed_map_max_x, left + ed_view_columns), top,
          std::min<int>(ed_map_max_y, top + ed_view_rows)};
}

// On is stored as -1; other values count as off.
HexArea BulkControlArea() { return area_entire_map == -1 ? WholeMap() : VisibleArea(); }

bool IsRoadHex(int x, int y) {
  const int tile = ed_tile_map(x, y);
  // The range test comes first so that a tile number outside the table is not looked up.
  return tile >= 0 && tile <= road_tile.Upper() && road_tile(tile) == 1;
}

void SetDefaultControl(const HexArea& area) {
  for (int x = area.first_x; x <= area.last_x; ++x)
    for (int y = area.first_y; y <= area.last_y; ++y) {
      const int kind = ed_terrain_map(x, y, 0);
      // Terrain is tested before the road tile, so a city on a road tile is treated as a city.
      if (IsControlPoint(kind)) {
        ed_control_map(x, y, 0) = Stored(chosen_controller);
        ed_control_map(x, y, 1) = kind == kCity ? Stored(chosen_objective_kind) : kind == kAirfield ? kSecondaryObjective : kPrimaryObjective;
        ed_original_owner(x, y) = Stored(chosen_original_owner);
      } else if (IsRoadHex(x, y)) {
        // Objective kind and original owner keep whatever they held.
        ed_control_map(x, y, 0) = Stored(chosen_controller);
      } else {
        ed_control_map(x, y, 0) = 0;
        ed_control_map(x, y, 1) = 0;
        ed_original_owner(x, y) = 0;
      }
    }
}

void SetRoadControl(const HexArea& area) {
  for (int x = area.first_x; x <= area.last_x; ++x)
    for (int y = area.first_y; y <= area.last_y; ++y)
      if (IsRoadHex(x, y)) ed_control_map(x, y, 0) = Stored(chosen_controller);
}

void CopyControllersToOriginalOwners() {
  for (int x = 0; x <= ed_map_max_x; ++x)
    for (int y = 0; y <= ed_map_max_y; ++y) ed_original_owner(x, y) = ed_control_map(x, y, 0);
}

int CountRoadHexes() {
  int count = 0;
  for (int x = 0; x <= ed_map_max_x; ++x)
    for (int y = 0; y <= ed_map_max_y; ++y)
      if (IsRoadHex(x, y)) ++count;
  return count;
}

bool RoadLinksDifferFromTiles() {
  // ConnectAllRoads works on the live grid, so a full copy is taken first and put back after the
  // comparison, whatever the result.
  const VbTable<uint8_t> before = ed_terrain_map;
  ConnectAllRoads();
  const bool differ = !std::equal(before.data(), before.data() + before.size(), ed_terrain_map.data());
  ed_terrain_map = before;
  return differ;
}

void ConnectAllRoads() {
  for (int16_t x = 0; x <= ed_map_max_x; ++x)
    for (int16_t y = 0; y <= ed_map_max_y; ++y) ConnectRoads(x, y);
}

bool FindConnectionProblem(int first_column, int16_t& x, int16_t& y) {
  for (int16_t cx = static_cast<int16_t>(std::max(0, first_column)); cx <= ed_map_max_x; ++cx)
    for (int16_t cy = 0; cy <= ed_map_max_y; ++cy) {
      // Repair comes before the test because dropped links lower the road link count. The walk
      // stops at the first problem, leaving later hexes unrepaired, and x and y keep their values
      // when none is found.
      RepairOneSidedRoads(cx, cy);
      if (IsProblem(cx, cy)) {
        x = cx;
        y = cy;
        return true;
      }
    }
  return false;
}

ObjectiveCounts CountObjectivesOf(int nation) {
  ObjectiveCounts counts;
  for (int n = 1; n <= ed_objective_count; ++n) {
    const int x = ed_objectives(n, 0), y = ed_objectives(n, 1);
    // The list may name hexes off the map, so that is checked before the grids are read. The
    // controller comes from the grid, not the list.
    if (!HexOnMap(x, y) || ed_control_map(x, y, 0) != nation) continue;
    const int kind = ed_terrain_map(x, y, 0);
    // Airfields earn nothing here, even with an objective kind. Two primaries and three
    // secondaries give 2 * 25 + 3 = 53 points.
    if (kind != kCity && kind != kPort) continue;
    if (ed_control_map(x, y, 1) == kSecondaryObjective) {
      ++counts.secondaries;
      counts.points += 1;
    } else if (ed_control_map(x, y, 1) == kPrimaryObjective) {
      ++counts.primaries;
      counts.points += 25;
    }
  }
  return counts;
}
