#pragma once
// Bomb-damage repair: the road links of a hex reopened from the map's own terrain.

#include <cstdint>

// Reopens the road links of hex (x, y) that the map file has and the hex has lost: each hexside whose
// link in original_terrain_map is 1 (road) and in terrain_map is 0 becomes 1. count := the number
// reopened. Railroad links stay as they are.
void RestoreHexLinks(int16_t x, int16_t y, int16_t& count);
// The new turn's repair pass: bomb damage heals hex by hex and cut roads reopen.
void RepairBombDamage();
