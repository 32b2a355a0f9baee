#pragma once
// Air strike, escort and engagement steps that the unit tasks call and that the computer's air orders and
// moves bring; each body here is a STAND-IN that keeps the promise the unit tasks rely on.

#include <cstdint>

// escort := a fighter that escorts `striker` to (x, y), 0 when none.
void FindEscortFighter(int16_t x, int16_t y, int16_t& striker, int16_t& escort);
// Sends a fighter to cover (x, y): fighter := it; left as the caller set it when none goes.
void AiSendFighterCover(int16_t x, int16_t y, int16_t& air_defence, int16_t& fighter);
// `unit` strikes hex (x, y) from the air; threat := the strike's result code, escort := its escort.
void CallAirStrikeOnHex(int16_t unit, int16_t x, int16_t y, int16_t& threat, int16_t& escort);
// cur_unit engages the nearest enemy within 16 hexes; result := that enemy's distance, -1 when none;
// x and y end at 0.
void AiEngageNearestEnemy(int16_t& x, int16_t& y, int16_t& result);
