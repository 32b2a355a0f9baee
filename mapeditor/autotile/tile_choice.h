#pragma once
// The automatic tile choice: the tile of current_tile's terrain kind that fits a hex's neighbours, the
// hexside links a hex's tile gives it, and the new tile of a hex whose tile does not fit its terrain.

#include <cstdint>
#include <string>

// The terrain key of hex (x, y) for a current tile of terrain kind `kind`: character a is the digit a
// where the neighbour on side a (1 N .. 6 NW) is of the kind's family (sea: the sea, a port or off the
// map; city: a city or port; port: the sea or a port; any other: the kind itself), else "0".
std::string TerrainKey(int16_t x, int16_t y, int kind);
// Sets `result` to the tile of current_tile's terrain kind that fits hex (x, y), from the declared
// terrain pattern lists, the learnt tile patterns or the river and bridge lookups by that kind; leaves
// -1 when none fits. A stale list of the hex's own kind (holding a tile of another kind) is deleted
// (Form1.AutoDrawTile).
void AutoDrawTile(int16_t x, int16_t y, int16_t& result);
// Rewrites the six hexside links of hex (x, y) from its tile: the road tile's sides get road links,
// every other side none; a city, airfield or port hex gets roads on all six sides whatever its tile
// (Form1.ConnectRoads).
void ConnectRoads(int16_t x, int16_t y);
// Gives hex (x, y) a tile of its terrain kind: a random plain tile of it, or the kind's first road
// tile when the hex has a road or railroad link (not for sea, city, airfield and port); the hex keeps
// its tile when the sheet has none (Form1.NewTile).
void NewTile(int16_t x, int16_t y);
// Every hex of the map whose tile is off the sheet, of another kind than its terrain, or the old
// place-holder tile 544 gets a new tile by NewTile (Form1.UpdateTiles without its redraw).
void UpdateTiles();
// Forgets which folders of terrain pattern lists were made already, as when the program started.
void ForgetMadeListFolders();
