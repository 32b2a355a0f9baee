#pragma once
// The computer core's target queries that the unit orders ask and that the core has not brought yet.

#include <cstdint>

// (x, y) := the first empty hex, in the ring walk out to `radius`, that an enemy controls outside any
// hostile ground zone of control and that is linked; ring := its ring, -1 and (x, y) unchanged when none.
void FindEmptyHexNearEnemy(int16_t& x, int16_t& y, int16_t& ring, int16_t radius);
// (x, y) := the hex of the nearest enemy land unit (soft or hard target, on the map, strength above 0)
// within `limit`, a later unit winning a tie; distance := its distance, -1 and (x, y) unchanged when none.
void FindNearestEnemyLandUnit(int16_t& x, int16_t& y, int16_t& distance, int16_t limit);
// The target finder near a hex: it names no target and changes none of its arguments.
void FindTargetNearHexStub(int16_t& target, int16_t& x, int16_t& y, int16_t& measure, int16_t& centre_x,
                           int16_t& centre_y);
