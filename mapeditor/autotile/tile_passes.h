#pragma once
// Passes of the automatic tile choice over many hexes.

#include <cstdint>

// After an elevation click at hex (x, y) with auto-tiling on: gives the hex and its lower or level
// clear neighbours slope or clear tiles that fit.
void MarkElevationSlopes(int16_t x, int16_t y);
