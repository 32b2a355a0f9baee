#pragma once
// The computer's air strikes, escorts and fighter cover (the computer's air orders bring the whole of it).

#include <cstdint>

// `u` strikes hex (x, y) from the air; threat := what the enemy weighs against it, escort := its escort.
void CallAirStrikeOnHex(int16_t u, int16_t x, int16_t y, int16_t& threat, int16_t& escort);
// escort := a fighter that escorts `striker` to (x, y), 0 when none.
void FindEscortFighter(int16_t x, int16_t y, int16_t& striker, int16_t& escort);
// Sends a fighter to cover (x, y): fighter := it; left as the caller set it when none goes.
void AiSendFighterCover(int16_t x, int16_t y, int16_t& ad, int16_t& fighter);
