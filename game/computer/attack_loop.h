#pragma once
// Bringing a computer unit into contact with the enemy (the computer's moves bring the whole of it).

#include <cstdint>

// cur_unit engages the nearest enemy within 16 hexes; flag := that enemy's distance, -1 when none;
// x and y end at 0.
void AiEngageNearestEnemy(int16_t& x, int16_t& y, int16_t& flag);
