#pragma once
// The computer opponent's unit moves: one hex toward a hex (a unit sent to a hex is AiMoveUnitTo, in
// unit_tasks.h).

#include <cstdint>

// Moves `unit` one hex toward (x, y): into (x, y) itself when it lies next to the unit with an empty
// ground stack and passable terrain, else into a passable neighbour nearer to it, one with room and
// links first. cur_unit is the unit during the call and the caller's again afterwards.
void StepUnitTowardHex(int16_t unit, int16_t x, int16_t y);
