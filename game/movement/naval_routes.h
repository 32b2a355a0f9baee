#pragma once
// Routes over water: the sea route of a ship and the sea approach of a unit that ships can carry,
// flooded into `maze` from the target (1) outward, tagged 5 (distance field). Both act on cur_unit.

#include <cstdint>

// Floods the water that ships may sail from target (x, y); result := the value left at the unit's hex
// (above 0 a route, 0 the flood did not reach the unit).
void SolveNavalRoute(int16_t& x, int16_t& y, int16_t& result);
// Floods the sea approach of a carried landing toward (x, y); result := the value left at the unit's hex.
void SolveAmphibiousRoute(int16_t& x, int16_t& y, int16_t& result);
