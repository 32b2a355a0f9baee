#pragma once
// Bomb-damage repair: the new turn's pass in which bombed hexes recover, and the reopening of a hex's
// road links from the map's own terrain.

#include <cstddef>
#include <cstdint>

// Reopens the road links of hex (x, y) that the map file has and the hex has lost: each hexside whose
// link in original_terrain_map is 1 (road) and in terrain_map is 0 becomes 1. count := the number
// reopened. Railroad links stay as they are.
void RestoreHexLinks(int16_t x, int16_t y, int16_t& count);
// The new turn's repair pass over the loaded map: every hex a nation holds loses three rolls of two dice
// of its bomb damage (never below 0) and gets the roads of its map file back while its damage is below
// 200; a hex nobody holds loses all its damage at once.
void RepairBombDamage();
// Drops the map file's links the repair pass keeps between turns (a new map, or the game left).
void ForgetRepairMapLinks();
// The bytes those kept links take.
size_t RepairMapLinksRoom();
