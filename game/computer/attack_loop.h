#pragma once
// Bringing a computer unit into contact with the enemy: the attack loop that lets the side's ready units
// fire at the chosen target, and the move onto the best defensive ground near the nearest enemy.
// Closing with the enemy is AiCloseWithEnemy (unit_moves.h); engaging an enemy within reach after a
// go-to order is EngageNearbyEnemy (unit_tasks.h).

#include <cstdint>

// For cur_unit with an enemy within 16 hexes: moves it onto the hex of its reach with the best cover
// (entrenchment limit, plus 1 for an empty hex) better than its own by more than 1; a unit already on
// ground of cover above 6 stays and is finished (moved 9). `flag` is handed to the movement range on
// entry; on return it holds the distance to the nearest enemy, -1 when none; x and y are 0.
void AiEngageNearestEnemy(int16_t& x, int16_t& y, int16_t& flag);
// Lets the side's ready units fire one after another at target_unit while each shot pays (each firer
// chosen once), then cur_unit fires from the target hex or advances onto it when the odds allow. Ends at
// once when target_unit names no living unit at war with current_nation.
void AiAttackLoop();
