#pragma once
// The computer opponent's unit moves (a unit sent to a hex is AiMoveUnitTo, in unit_tasks.h; a step of
// one hex toward a hex is StepUnitTowardHex, in move_primitives.h).

#include <cstdint>

// Moves `unit` toward (x, y) the way it travels best: to the road net, by rail when the way is long,
// across water along a landing route (calling a naval transport), by sea for ships, by air within its
// fuel, heading for an own base on the way first when the target is far; own units in the way are moved
// first. The unit may stop short; its `moved` afterwards tells whether it moved (1) or is held. cur_unit
// and ai_phase are as they were afterwards.
void MoveUnitTowardTarget(int16_t unit, int16_t x, int16_t y);
// After `unit`'s move toward (x, y) was stopped by own units (move_blocker), they make way along the same
// field, each blocker in turn and each asked once, and the unit tries again; a blocker still in the way
// is then asked once more with the one behind it. cur_unit is the unit afterwards.
void MoveBlockersThenRetry(int16_t unit, int16_t x, int16_t y);
// Sends the nearest unmoved empty naval transport of the side (computer-played) to the nearest own port
// on the sea of (x, y).
void CallNearestNavalTransport(int16_t x, int16_t y);
// objective := an objective to use as a base on `unit`'s way to (x, y), 0 when none: for an aircraft the
// side's airfield in its fuel nearest the target, for a ship a port on the target's sea at least 50 hexes
// nearer the target, for any other unit an own objective at least 25 hexes nearer the target; never one
// farther from the unit than the target. A ship on land that is no port is a fault it reports.
void FindBaseForUnitNear(int16_t x, int16_t y, int16_t& objective, int16_t unit);
// Moves `unit` into contact: toward its target when that is an enemy at a known hex, else onto an empty
// neighbour (one with road or rail links first); a unit of the side to move may then retreat out of a
// hostile zone when weak, take a hex near the enemy (ai_phase 4), or go to the nearest hex of its reach,
// an objective of a higher kind preferred. cur_unit is as it was afterwards.
void AiCloseWithEnemy(int16_t unit);
