#pragma once
// The computer opponent's finders of units and forces near a hex, which the hex searches and the
// objective searches ask while they weigh a place.

#include <cstdint>

#include "platform/runtime/vb_table.h"

// unit := the nearest unit of current_side of class `unit_class` (strength above 0, status 0 or above,
// not cur_unit) within `max_distance` of (x, y), a later unit winning a tie; distance := its distance,
// or -1 and unit 0 when none.
void FindNearestFriendOfClass(int16_t x, int16_t y, int16_t& distance, int16_t& max_distance, int16_t& unit_class,
                              int16_t& unit);
// distance := 0 and unit := the head of (x, y)'s ground chain when it is an enemy that is no ship;
// otherwise the rings out to `radius` are walked for a hex headed by an enemy ground unit of at least
// two factors (unit := it) or controlled by an enemy and linked (unit := -1); the first ends the search
// with distance := its ring and (x, y) := its hex. distance := -1 when there is none.
void FindEnemyAtOrNearHex(int16_t& x, int16_t& y, int16_t& distance, int16_t& radius, int16_t& unit);
// unit := the nearest enemy unit of class `unit_class` (strength above 0, status 0 or above) on the same
// land mass as (x, y) within `max_distance`, a later unit winning a tie; distance := its distance, or -1
// and unit 0 when none.
void FindNearestEnemyOfClassInRegion(int16_t x, int16_t y, int16_t& distance, int16_t max_distance,
                                     int16_t unit_class, int16_t& unit);
// distance := how far (x, y) lies from the nearest enemy fighter or tactical bomber in the air (status
// 0 or above, strength above 0); 32000 when none. For a current unit that does not fly, only enemies
// within `radius` count.
void FindNearestEnemyAirAttacker(int16_t& x, int16_t& y, int16_t& distance, int16_t& radius);
// count := the number of enemy units whose weapon range covers (x, y).
void CountEnemyGunsCovering(int16_t x, int16_t y, int16_t ignored, int16_t& count);
// Counts by class the units in the square of `half_size` around (x, y): enemy (at war with
// current_nation) and own; the powers add (soft + hard attack) / 2 x strength; `mode` picks the classes
// summed into the two counts. When enemy ground units are found, (x, y) moves to their mean position.
void AssessForcesAround(int16_t& x, int16_t& y, VbTable<int16_t>& enemy_by_class, VbTable<int16_t>& own_by_class,
                        int16_t& enemy_count, int32_t& enemy_power, int16_t& own_count, int32_t& own_power,
                        int16_t half_size, int16_t mode);
// unit := the nearest unit at war with current_nation with strength above 0 within `max_distance` of
// (x, y), a later unit winning a tie; distance := its distance, or -1 and unit 0 when none.
void FindNearestEnemyUnit(int16_t x, int16_t y, int16_t& distance, int16_t max_distance, int16_t& unit);
