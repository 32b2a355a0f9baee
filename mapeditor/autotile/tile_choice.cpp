#include "mapeditor/autotile/tile_choice.h"

#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/map_document.h"

namespace {

// Terrain kinds whose hexes have roads on every side.
constexpr int kCity = 5, kAirfield = 6, kPort = 14;

}  // namespace

// STAND-IN: the choice from the neighbours comes with the pattern lists and learnt patterns; until
// then it finds nothing and the caller places the tile the mapmaker chose.
void AutoDrawTile(int16_t, int16_t, int16_t&) {}

void ConnectRoads(int16_t x, int16_t y) {
  for (int side = 1; side <= 6; ++side) ed_terrain_map(x, y, side) = 0;
  const int tile = ed_tile_map(x, y);
  const int road_tiles = road_tile_sides(0, 0);
  for (int k = 1; k <= road_tiles && k <= road_tile_sides.Upper(2); ++k)
    if (road_tile_sides(0, k) == tile) {
      for (int side = 1; side <= 6; ++side) ed_terrain_map(x, y, side) = static_cast<uint8_t>(road_tile_sides(side, k));
      break;
    }
  const int kind = ed_terrain_map(x, y, 0);
  if (kind == kCity || kind == kAirfield || kind == kPort)
    for (int side = 1; side <= 6; ++side) ed_terrain_map(x, y, side) = 1;
}
