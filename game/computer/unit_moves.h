#pragma once
// The computer opponent's unit moves: a unit sent to a hex, or one hex toward it.

#include <cstdint>

// Moves `unit` toward (x, y) with the move executor; a rider heading its vehicle's load moves the
// vehicle instead. A unit that moved gets fired 9. Nothing when it already stands there.
void AiMoveUnitTo(int16_t unit, int16_t x, int16_t y);
// Moves `unit` one hex toward (x, y): into (x, y) itself when it lies next to the unit with an empty
// ground stack and passable terrain, else into a passable neighbour nearer to it, one with room and
// links first. cur_unit is the unit during the call and the caller's again afterwards.
void StepUnitTowardHex(int16_t unit, int16_t x, int16_t y);
