#pragma once
// The computer opponent's judgement of the sea and the air near the current unit (its counts of the
// forces round a hex, AssessForcesAround, are in unit_finders.h).

#include <cstdint>

// flag := 6 when enemy warships stand in the square of 12 hexes around cur_unit, unless a die (rolled
// every time) shows 1; otherwise 1 when the enemy's warships there and aircraft within their fuel of
// the enemy's ground centre outnumber the side's own, else 0.
void IsOutnumberedInAir(int16_t& flag);
