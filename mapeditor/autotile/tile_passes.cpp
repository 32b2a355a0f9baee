/*
 * Rewrites the map's tile and terrain layers in place, one hex at a time. The passes that ask for
 * a tile start `result` at -1 and store the answer only when the choice has replaced it, so a hex
 * for which nothing fits keeps its tile. current_tile carries the kind to choose by and stays
 * changed afterwards. The tile tables must be loaded first, because the kind, road and sheet tests
 * read them.
 */
#include "mapeditor/autotile/tile_passes.h"

#include <algorithm>

#include "mapeditor/autotile/learnt_pattern_files.h"
#include "mapeditor/autotile/pattern_lookups.h"
#include "mapeditor/autotile/tile_choice.h"
#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/tile_sheet_window.h"
#include "mapeditor/document/view_layout.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

namespace {

using terrain_kind::kClear, terrain_kind::kMountain, terrain_kind::kForest, terrain_kind::kSlope;
// Compared with hexside layers 1..6 only; a side holding another link, such as a railroad (2), is
// not touched by that test.
constexpr int kRoadLink = 1;

// The lowest tile from `from` to max_tile of a terrain kind, or -1.
int LowestTileOfKind(int kind, int from = 0) {
  for (int tile = from; tile <= max_tile; ++tile)
    if (tile_terrain(tile) == kind) return tile;
  return -1;
}

template <typename Visit>
void EveryHexOf(const PassArea& area, Visit visit) {
  // Counted in int and narrowed only for the call, so a last column of 32767 cannot wrap the
  // counter. An area whose last is below its first visits nothing.
  for (int x = area.first_x; x <= area.last_x; ++x)
    for (int y = area.first_y; y <= area.last_y; ++y) visit(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

// The pieces that complete a mountain around its centre tile, toward HexDirection 1..6.
struct MountainPieces {
  int centre;
  // Indexed by direction less one: around centre 86, direction 1 takes tile 104 and direction 6
  // takes tile 94.
  int around[6];
};
// The order matters: the first entry can place a 94, which the second entry then finds as a centre
// and completes in its turn.
constexpr MountainPieces kMountainPieces[] = {{86, {104, 115, 90, 75, 76, 94}}, {94, {192, 104, 86, 76, 78, 105}}};

}  // namespace

PassArea CurrentPassArea() {
  if (area_entire_map != 0) return {0, ed_map_max_x, 0, ed_map_max_y};
  // Both ends are inclusive: a view starting at column 10 with 20 columns covers 10..30, or 10..25
  // on a map ending at 25.
  return {std::max<int>(ed_view_left, 0), std::min<int>(ed_view_left + ed_view_columns, ed_map_max_x),
          std::max<int>(ed_view_top, 0), std::min<int>(ed_view_top + ed_view_rows, ed_map_max_y)};
}

void AutoRedrawRoads(const PassArea& area) {
  LearntPatternBatch batch;
  EveryHexOf(area, [](int16_t x, int16_t y) {
    if (!IsRoadTile(ed_tile_map(x, y))) return;
    int16_t result = -1;
    current_tile = ed_tile_map(x, y);
    CheckRoads(x, y, result);
    if (result >= 0) ed_tile_map(x, y) = result;
  });
}

void AutoRedrawTerrain(const PassArea& area, const std::function<void(int column)>& after_column) {
  LearntPatternBatch batch;
  for (int x = area.first_x; x <= area.last_x; ++x) {
    for (int y = area.first_y; y <= area.last_y; ++y) {
      // A tile off the sheet has no kind to choose by, and the current tile stays one of the sheet's.
      if (ed_terrain_map(x, y, 0) == kClear || !IsTile(ed_tile_map(x, y))) continue;
      int16_t result = -1;
      current_tile = ed_tile_map(x, y);
      AutoDrawTile(static_cast<int16_t>(x), static_cast<int16_t>(y), result);
      if (result >= 0) ed_tile_map(x, y) = result;
    }
    // An empty function would throw when called, so callers may pass none. Columns in which
    // nothing changed are reported too.
    if (after_column) after_column(x);
  }
}

void AutoRedrawForests(const PassArea& area) {
  const int forest = LowestTileOfKind(kForest);
  // Set once for the whole pass, since hexes are picked by their terrain layer and may still show
  // a tile of another kind.
  if (forest >= 0) current_tile = static_cast<int16_t>(forest);
  LearntPatternBatch batch;
  EveryHexOf(area, [](int16_t x, int16_t y) {
    if (ed_terrain_map(x, y, 0) != kForest) return;
    int16_t result = -1;
    AutoDrawTile(x, y, result);
    if (result >= 0) ed_tile_map(x, y) = result;
  });
}

void AutoRedrawMountains(const PassArea& area) {
  // The pieces are fixed tile numbers of the full sheet: a smaller sheet places none it lacks.
  const auto on_sheet = [](int tile) { return IsTile(tile) && TileSheetWindow::TileOnSheet(tile); };
  for (const MountainPieces& pieces : kMountainPieces) {
    EveryHexOf(area, [&](int16_t x, int16_t y) {
      if (ed_terrain_map(x, y, 0) != kMountain || ed_tile_map(x, y) != pieces.centre) return;
      for (int d = 1; d <= 6; ++d) {
        int16_t nx = x, ny = y;
        StepToNeighbourHex(nx, ny, static_cast<int16_t>(d));
        if (!HexOnMap(nx, ny) || ed_terrain_map(nx, ny, 0) != kMountain || !on_sheet(pieces.around[d - 1])) continue;
        ed_tile_map(nx, ny) = static_cast<int16_t>(pieces.around[d - 1]);
      }
    });
  }
}

void FillRoadConnections() {
  const PassArea map{0, ed_map_max_x, 0, ed_map_max_y};
  // All links are set before any is judged; in a single sweep a road could be dropped because its
  // neighbour had not been visited yet.
  EveryHexOf(map, [](int16_t x, int16_t y) { ConnectRoads(x, y); });
  EveryHexOf(map, [](int16_t x, int16_t y) {
    for (int d = 1; d <= 6; ++d) {
      if (ed_terrain_map(x, y, d) != kRoadLink) continue;
      int16_t nx = x, ny = y;
      StepToNeighbourHex(nx, ny, static_cast<int16_t>(d));
      // The opposite side is three directions on, wrapped to 1..6: 2 gives 5, and 5 gives 8, hence
      // 2.
      const int back = d + 3 > 6 ? d + 3 - 6 : d + 3;
      if (HexOnMap(nx, ny) && ed_terrain_map(nx, ny, back) == 0) ed_terrain_map(x, y, d) = 0;
    }
  });
}

void ScatterWoods() {
  const int forest = LowestTileOfKind(kForest);
  if (forest >= 0) current_tile = static_cast<int16_t>(forest);
  LearntPatternBatch batch;
  EveryHexOf({0, ed_map_max_x, 0, ed_map_max_y}, [](int16_t x, int16_t y) {
    if (ed_terrain_map(x, y, 0) != kClear || IsRoadTile(ed_tile_map(x, y))) return;
    // Int(u x 20 + 1) is 1 for u below 0.05: 0.03 gives 1 and plants, 0.05 gives 2 and does not.
    if (Int(Rnd() * 20 + 1) != 1) return;
    int16_t result = -1;
    AutoDrawTile(x, y, result);
    if (!IsTile(result)) return;
    current_tile = result;
    ed_terrain_map(x, y, 0) = tile_terrain(result);
    ed_tile_map(x, y) = result;
  });
}

void MarkElevationSlopes(int16_t x, int16_t y) {
  auto_tile_on = -1;
  random_tiles_on = -1;
  // The search starts at 1, so tile 0 is never placed here even if it is of the wanted kind.
  const int clear = LowestTileOfKind(kClear, 1), slope = LowestTileOfKind(kSlope, 1);
  // Each hex is placed with the tile of its own case; a case the sheet has no tile for places nothing.
  const auto place = [](int16_t hx, int16_t hy, int tile) {
    if (tile < 0) return;
    current_tile = static_cast<int16_t>(tile);
    Form1->SetHex(hx, hy);
  };
  if (ed_terrain_map(x, y, 0) == kSlope) place(x, y, clear);
  const int level = ed_elevation_map(x, y);
  for (int d = 1; d <= 6; ++d) {
    int16_t nx = x, ny = y;
    StepToNeighbourHex(nx, ny, static_cast<int16_t>(d));
    if (!HexOnMap(nx, ny) || IsRoadTile(ed_tile_map(nx, ny))) continue;
    const int terrain = ed_terrain_map(nx, ny, 0);
    if (terrain != kClear && terrain != kSlope) continue;
    const int neighbour_level = ed_elevation_map(nx, ny);
    // With the clicked hex at level 3, a neighbour at 2 becomes a slope, one at 3 clear, and one
    // at 4 matches neither test.
    if (neighbour_level < level) place(nx, ny, slope);
    if (neighbour_level == level) place(nx, ny, clear);
  }
  Form1->RedrawBuffers();
}
