#pragma once
// The computer's air orders that the carrier operations and the war turn's air steps call.

#include <cstdint>

// dialog_answer := 1 when `aircraft` can fly to (x, y) and back to its carrier, else 0.
void CheckStrikeRangeAndReturn(int16_t aircraft, int16_t x, int16_t y);
// The fighter cover of cur_unit; neither argument is read or changed.
void AiFlyFighterCover(int16_t& x, int16_t& y);
