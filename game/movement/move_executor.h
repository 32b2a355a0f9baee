#pragma once
// The move executor: walks one unit toward a hex, hex by hex, for the computer opponent and for units
// with standing orders. It picks or builds the route field, walks it with facing, movement points,
// fuel, stacking, zones of control, contact fire, neutral ground, rivers, ports and transports, draws
// each visible step, marks what the unit sees, and leaves its outcome in the unit's record and in the
// words below. A person's own moves are the human move's (human_move.h); both cost a hex the same way.

#include <cstdint>

// After ExecuteUnitMove: the first unit of a hex whose stack had no room for the mover, -98 after a
// contact with an enemy unit, 0 otherwise.
extern int16_t move_blocker;

// Moves `unit` toward hex (x, y). Afterwards the unit's `moved` says what happened: 1 moved (or held in
// place by fire, water, rail or a crossing), 0 not moved (an aircraft under the optional naval and air
// rules may move again), 3 held after a blocked move, 9 no movement allowance, 99 a bomber turned back.
// cur_unit is the mover during the call and the caller's again afterwards.
void ExecuteUnitMove(int16_t unit, int16_t x, int16_t y);

// The number of sector columns a world window moved by, wrapped round the world: from `before` to
// `after`, the shorter way (positive when the window moved west). Sector columns run round the world.
int WrappedSectorColumnShift(int before, int after);
