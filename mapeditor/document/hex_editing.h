#pragma once
// The rules of editing the map by hand that need no window: what the status line says of a hex, which
// tiles the tools may place, the hexes the tile and terrain tables cannot name and their repair by
// Verify Hex Data, the tile steps of keys B and N and the original owners of key X.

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
// game has a row for it. Otherwise says which tile and kind it is and that it was not placed.
bool TileMayBePlaced(int16_t tile);
// The hexes whose tile is off the tile sheet or whose terrain kind the terrain table lacks: how many
// of each, and the hex of the first of each (x outer, y inner; -1 for none).
struct HexDataFaults {
  int tiles = 0;                 // tiles off the sheet
  int tile_x = -1, tile_y = -1;  // the first of them
  int kinds = 0;                 // terrain kinds the table lacks
  int kind_x = -1, kind_y = -1;  // the first of them
};
// What the open map holds that the tile sheet and the terrain table do not have; nothing changes.
HexDataFaults FindHexDataFaults();
// Verify Hex Data's repair of every hex: a tile off the sheet and a terrain kind the table lacks become
// 0, an objective without controller loses its kind. Returns what it found of the tiles and terrain
// kinds before repairing them (repaired objectives are not counted).
HexDataFaults RepairHexData();
// What Verify Hex Data tells of its repairs: "Errors found and repaired: " and, for tiles and terrain
// kinds each, how many hexes, what they held, what they hold now and the first hex.
std::string HexDataRepairsText(const HexDataFaults& repairs);
// What is told once when a map that holds such hexes opens: the map, how many hexes hold what and the
// first of each, how they show and that Verify Hex Data repairs them.
std::string HexDataFaultsText(const std::string& map, const HexDataFaults& faults);
// Makes hex (x, y)'s tile the current tile when the sheet has it; a tile off the sheet leaves the
// current tile as it was, as the tools and the tile windows look their tables up by it.
void TakeTileOfHex(int16_t x, int16_t y);
// The next (`step` 1) or previous (`step` -1) tile after `tile`, round the sheet, with the same terrain
// kind and road flag; `tile` itself when it is the only one of its kind.
int16_t TileOfSameKind(int16_t tile, int step);
// Key X: every airfield hex takes its controller as its original owner.
void AirfieldOwnersFromControl();
