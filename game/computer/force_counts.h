#pragma once
// The computer opponent's judgement of the sea and the air near the current unit (its counts of the
// forces round a hex, AssessForcesAround, are in unit_finders.h).

#include <cstdint>

// flag := 6 when enemy warships lie within 12 hexes of cur_unit (a roll of 1 on a die clears it), else
// 1 when the enemy's aircraft that can reach cur_unit outnumber the side's own, else 0.
void IsOutnumberedInAir(int16_t& flag);
