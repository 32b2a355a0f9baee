#pragma once
// The computer opponent's counts of the forces near a hex: how many units of each side stand around it
// and how strong they are, and whether the enemy rules the sea or the air near the current unit.

#include <cstdint>

#include "platform/runtime/vb_table.h"

// Counts the units in the square of `half_size` hexes round (x, y), cut to the map: enemy (at war with
// current_nation) and own (of current_side on the ground, allied in the air), ground units only when
// their full strength is above 1. By class into the two tables (0..20); the classes that `mode` names
// into the counts, and (field 32 + 33) / 2 x strength of each counted unit into the powers. When enemy
// ground units were found, (x, y) becomes their mean hex.
void AssessForcesAround(int16_t& x, int16_t& y, VbTable<int16_t>& enemy_by_class, VbTable<int16_t>& own_by_class,
                        int16_t& enemy_count, int32_t& enemy_power, int16_t& own_count, int32_t& own_power,
                        int16_t half_size, int16_t mode);
// flag := 6 when enemy warships lie within 12 hexes of cur_unit (a roll of 1 on a die clears it), else
// 1 when the enemy's aircraft that can reach cur_unit outnumber the side's own, else 0.
void IsOutnumberedInAir(int16_t& flag);
