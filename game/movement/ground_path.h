#pragma once
// The ground path: a cost-to-target field in `maze` toward a chosen hex, and the pickers that step a
// unit downhill on it one hex at a time. The human move and the move executor walk units with them.
//
// In a path field -2 is a hex that cannot be entered, -1 one from which no route was found, 0 the target
// (and every hex outside the solved area), and n > 0 the movement points still needed from that hex.

#include <cstddef>
#include <cstdint>

// The target of the last field a computer route solver built; the path solver sets both to -1.
extern int16_t field_target_x;
extern int16_t field_target_y;

// Builds the cost-to-target field of `unit` (which must be cur_unit) toward (to_x, to_y) and tags it
// with maze_kind 2. `mode` (0 on entry) becomes the start hex's value; `direction` the first step from
// the start hex, 0 when there is none. Sets cur_layer_air for the unit's layer.
void SolveGroundPath(int16_t& from_x, int16_t& from_y, int16_t& to_x, int16_t& to_y, int16_t& unit, int16_t& mode,
                     int16_t& direction);
// direction := the neighbour of (x, y) with the lowest step cost plus field value for cur_unit (the
// earlier neighbour on ties), cost := that sum; cost -1 and direction unchanged when none qualifies.
// The unit argument is not read.
void PickNextPathStep(int16_t& x, int16_t& y, int16_t& cost, int16_t& direction, int16_t& unit);
// direction := the direction of the lowest non-zero step cost the last solve recorded for hex (x, y)
// (the higher direction on ties), 0 when it recorded none. The third argument is not read.
void PickLowestHexsideLink(int16_t& x, int16_t& y, int16_t& spare, int16_t& direction);
// For the fields of the computer routes: best := the lowest acceptable field value among the neighbours
// of (x, y) (32000 when none), direction toward it (0 when none); acceptance by maze_kind.
void NextStepDownField(int16_t& x, int16_t& y, int16_t& best, int16_t& direction);

// The step cost the last solve recorded for leaving (x, y) toward `direction` and then following the
// field; 0 where it recorded none.
int PathStepCost(int x, int y, int direction);

// Forgets the last solve and the room kept for the next (they belong to the game open).
void ForgetGroundPathScratch();
// The bytes kept for the solves.
size_t GroundPathScratchRoom();
