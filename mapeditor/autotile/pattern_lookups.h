#pragma once
// The lookups of the learnt patterns: which tile fits a hex in its present surroundings. Each builds
// the hex's neighbour key as the writers do (pattern_keys.h), reads the family's file for that side
// mask and gives the tile of the first record that fits, or -1. The lookups other than roads create
// the file, empty, for a side mask not seen before.

#include <cstdint>

// The road tile for hex (x, y): the bridge lookup on a river hex; otherwise the first road record of
// the key whose tile is of the hex's terrain kind (Form1.CheckRoads).
void CheckRoads(int16_t x, int16_t y, int16_t& result);
// The bridge tile for a river hex: the first bridge record of the key, else the lowest road tile of
// the river kind 2, else -1 (Form1.CheckBridges).
void CheckBridges(int16_t x, int16_t y, int16_t& result);
// The river tile: the first river record of the key, -1 when it holds a road tile (Form1.CheckRivers).
void CheckRivers(int16_t x, int16_t y, int16_t& result);
// The learnt tile pattern of current_tile's terrain kind: the first record of the key, -1 when its
// tile is off the sheet or of another kind (Form1.TilePattern).
void TilePattern(int16_t x, int16_t y, int16_t& result);
