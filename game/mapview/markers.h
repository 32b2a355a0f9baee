#pragma once
// Markers drawn over the map and the hex outlines burnt into the tile sheets.

#include <cstdint>

// -1 while hex outlines are burnt into the terrain tile sheets.
extern int16_t hex_outlines_on;
