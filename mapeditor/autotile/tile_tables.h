#pragma once
// The map editor's tile tables: what each tile of the sheet means that the picture cannot say (its
// terrain kind and its road sides), and the terrain table of the game folder (names and colours).

#include <cstdint>
#include <string>

#include "mapeditor/autotile/tile_files.h"
#include "platform/runtime/vb_table.h"

// The terrain kinds the tile choice, its passes and its patterns treat apart, as the terrain layer
// numbers them.
namespace terrain_kind {
inline constexpr int kSea = 0, kClear = 1, kRiver = 2, kMountain = 3, kCity = 5, kAirfield = 6, kForest = 8,
                     kWoods = 10, kStream = 11, kMajorRiver = 12, kPort = 14, kSlope = 19;
}  // namespace terrain_kind

// The highest tile number of the tile sheet; set when the tile sheet window loads the sheet.
extern int16_t max_tile;
// Terrain kind of each tile 0..max_tile: what a hex's terrain layer takes when the tile is placed.
extern VbTable<uint8_t> tile_terrain;
// 1 for each tile 0..max_tile that has at least one road side, else 0.
extern VbTable<uint8_t> road_tile;
// The road tiles: (0, 0) their number n; for k = 1..n, (0, k) the k-th road tile (ascending) and
// (d, k) for d = 1..6 is 1 when its road leaves toward HexDirection d.
extern VbTable<int16_t> road_tile_sides;
// Highest terrain kind of \data\terrain.txt (-1 before the table is read).
extern int16_t ed_terrain_max;
// Terrain kind names 0..ed_terrain_max.
extern VbTable<std::string> ed_terrain_names;
// Colour values (0..2, kind): (2, kind) red, (1, kind) green, (0, kind) blue.
extern VbTable<int16_t> ed_terrain_colours;

// Fills tile_terrain from \mapedit\tiletype.dat, or rebuilds that file from \data\hexdata.txt when it
// is missing or does not fit the sheet ("creating new 'tiletype.dat' file."); then reads the terrain
// names and colours of \data\terrain.txt. Needs max_tile. A missing or damaged file is reported by
// name; the tables keep what they held and tile_terrain is always 0..max_tile.
void LoadTileTypes();
// Fills road_tile and road_tile_sides from \mapedit\roadinfo.dat (created empty when missing). Needs
// max_tile.
void LoadRoadInfo();
// Declares the road sides of one tile (sides 1..6, N to NW) in road_tile and road_tile_sides at once,
// so a tile declared a road tile also leads its road where it says (the tile window's save).
void SetRoadTileSides(int tile, const TileSides& sides);
// The name of a terrain kind, or "terrain N" for a kind the terrain table does not have.
std::string TerrainName(int kind);
// True for a tile number of the sheet, 0..max_tile.
bool IsTile(int tile);
// True for a road tile of the sheet (road_tile 1).
bool IsRoadTile(int tile);
// The terrain kind of a tile, 0 for a number outside 0..max_tile.
int TerrainOfTile(int tile);
// The HexsideLink (1 road, 2 railroad) of the first hexside layer of hex (x, y), in HexDirection
// order 1..6, that is not 0; 0 when all six are 0.
int16_t GetFirstHexSide(int16_t x, int16_t y);
// Sets every hex's terrain layer from its tile; a hex whose tile is outside 0..max_tile keeps its
// terrain.
void RebuildTerrainFromTiles();
