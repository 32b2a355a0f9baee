#pragma once
// The rules of editing the map by hand that need no window: what the status line says of a hex, which
// tiles the tools may place, the repair of Verify Hex Data, the tile steps of keys B and N and the
// original owners of key X.

#include <cstdint>
#include <string>

// The status line for hex (x, y): its place, terrain, land mass, control and objective, tile, name,
// distance from the selected hex and elevation.
std::string HexStatusText(int16_t x, int16_t y);
// The name of nation n: "" for 0, "nation N" for a number the nations set does not have.
std::string NationName(int nation);
// True when the terrain table names the terrain kind (or no table was read to tell).
bool TerrainInTable(int kind);
// True when `tile` may go onto the map: its terrain kind is one the terrain table names, so that the
// map reads back. Otherwise says which tile and kind it is and that it was not placed.
bool TileMayBePlaced(int16_t tile);
// What Verify Hex Data repaired: how many tiles and terrain kinds, and the hex of the first of each
// (x outer, y inner; -1 for none).
struct HexDataRepairs {
  int tiles = 0;                 // tiles off the sheet, now tile 0
  int tile_x = -1, tile_y = -1;  // the first of them
  int kinds = 0;                 // terrain kinds the table lacks, now kind 0
  int kind_x = -1, kind_y = -1;  // the first of them
};
// Verify Hex Data's repair of every hex: a tile off the sheet and a terrain kind the table lacks become
// 0, an objective without controller loses its kind. Returns what it repaired of the tiles and terrain
// kinds (repaired objectives are not counted).
HexDataRepairs RepairHexData();
// What Verify Hex Data tells of its repairs: "Errors found and repaired: " and, for tiles and terrain
// kinds each, how many hexes, what they held, what they hold now and the first hex.
std::string HexDataRepairsText(const HexDataRepairs& repairs);
// The next (`step` 1) or previous (`step` -1) tile after `tile`, round the sheet, with the same terrain
// kind and road flag; `tile` itself when it is the only one of its kind.
int16_t TileOfSameKind(int16_t tile, int step);
// Key X: every airfield hex takes its controller as its original owner.
void AirfieldOwnersFromControl();
