#pragma once
// The computer moves' bases, carriers and helpers that the unit orders ask for and that the moves have
// not brought yet.

#include <cstdint>

// base := an objective to use as a base on the way to (x, y) for `unit` (cur_unit is the one measured),
// 0 when none.
void FindBaseForUnitNear(int16_t x, int16_t y, int16_t& base, int16_t unit);
// Mode 1: objective := the nearest own port with room for aircraft. Mode 2: (x, y) := the nearest naval
// supply point (objective := the port when it is one). Outputs untouched when nothing is found, but
// objective 0.
void FindNearestFriendlyBase(int16_t& x, int16_t& y, int16_t& objective, int16_t mode);
// carrier := a carrier of the side nearer to (x, y) than cur_unit that the aircraft can reach and land
// on; unchanged when none.
void AiFindCarrierForAircraft(int16_t x, int16_t y, int16_t& carrier);
// Moves the aircraft cur_unit to a base nearer the nearest enemy objective.
void AiRebaseTowardEnemyObjective();
// Brings the nearest idle unit of cur_unit's nation and class to it, then one more.
void AiFindNearestIdleFriend();
// May move cur_unit onto the best defensive hex within its reach; result := the distance of the nearest
// enemy within 16 hexes (-1 none); column and row := 0.
void AiEngageNearestEnemy(int16_t& column, int16_t& row, int16_t& result);
