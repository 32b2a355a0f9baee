#pragma once
// The rail commands of the move: the rail reach of the active unit and the flood of a rail network.

#include <cstdint>

// The rail command: lights the active unit's rail reach and sets rail_move_mode to -1, so that a click
// on a lit hex moves it by rail.
void ShowRailMoveRange();
// Fills `maze` from hex (x, y) over the hexes within `radius` whose hexside links friendly nations own;
// zones of control block.
void FloodRailNetwork(int16_t x, int16_t y, int16_t radius);
