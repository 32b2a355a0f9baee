#pragma once
// The computer's target and force queries.

#include <cstdint>

// The nearest enemy ground unit, or enemy-held linked hex, at or around (x, y) within `radius` rings.
// distance := its ring (0 for the centre hex, -1 when none), x, y := its hex, unit := the unit (-1 for a
// hex held without a qualifying unit, 0 when none).
void FindEnemyAtOrNearHex(int16_t& x, int16_t& y, int16_t& distance, int16_t radius, int16_t& unit);
