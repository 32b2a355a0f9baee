#pragma once
// The computer opponent's unit moves (a unit sent to a hex is AiMoveUnitTo, in unit_tasks.h).

#include <cstdint>

// Moves `unit` one hex toward (x, y): into (x, y) itself when it lies next to the unit with an empty
// ground stack and passable terrain, else into a passable neighbour nearer to it, one with room and
// links first. cur_unit is the unit during the call and the caller's again afterwards.
void StepUnitTowardHex(int16_t unit, int16_t x, int16_t y);
// Moves `unit` toward (x, y) by ground, rail, naval or amphibious routing, embarking as needed; the
// unit may stop short. Its `moved` afterwards tells whether it moved or is held.
void MoveUnitTowardTarget(int16_t unit, int16_t x, int16_t y);
// Moves `unit` next to its target unit when that is an enemy, or to a nearby hex.
void AiCloseWithEnemy(int16_t unit);
