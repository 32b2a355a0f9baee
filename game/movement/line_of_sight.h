#pragma once
// What each side sees.

#include <cstdint>

// What the last line-of-sight check met between its two hexes: 255 blocked, else the hindrance (0 or more).
extern int16_t los_hindrance;

// Rebuilds the sight grid `recon_map` of the side to move in the given layer (1 seen now, 0 the copy).
void CheckLinesOfSight(int16_t layer);
// Checks the range and the line of sight from hex 1 to hex 2 and sets los_hindrance.
void ComputeRangeAndLos(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
