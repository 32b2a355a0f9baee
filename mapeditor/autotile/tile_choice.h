#pragma once
// The automatic tile choice: the tile of current_tile's terrain kind that fits a hex's neighbours, and
// the hexside links a hex's tile gives it.

#include <cstdint>

// Sets `result` to the tile of current_tile's terrain kind that fits hex (x, y); leaves it (-1 from
// the callers) when none fits (Form1.AutoDrawTile).
void AutoDrawTile(int16_t x, int16_t y, int16_t& result);
// Rewrites the six hexside links of hex (x, y) from its tile: the road tile's sides get road links,
// every other side none; a city, airfield or port hex gets roads on all six sides whatever its tile
// (Form1.ConnectRoads).
void ConnectRoads(int16_t x, int16_t y);
