#pragma once
// The computer's air strikes, escorts and fighter cover (the computer's air orders bring the whole of it).

#include <cstdint>

// `u` strikes hex (x, y) from the air; threat := what the enemy weighs against it, escort := its escort.
void CallAirStrikeOnHex(int16_t u, int16_t x, int16_t y, int16_t& threat, int16_t& escort);
// escort := a fighter that escorts `striker` to (x, y), 0 when none.
void FindEscortFighter(int16_t x, int16_t y, int16_t& striker, int16_t& escort);
// Sends a fighter to cover (x, y): fighter := it; left as the caller set it when none goes.
void AiSendFighterCover(int16_t x, int16_t y, int16_t& ad, int16_t& fighter);
// unit := the nearest enemy aircraft (move mode 5, strength above 0, status 0 or above) to (x, y), a later
// unit winning a tie; distance := its distance, map_max_x + map_max_y when none (unit then unchanged).
void FindNearestEnemyAirUnit(int16_t x, int16_t y, int16_t& distance, int16_t& unit);
