#pragma once
// The movement range: which hexes the current unit can still reach this turn and what each costs,
// written into the shared route field `maze` (-2 cannot be entered, -1 no route found, 0 the unit's own
// hex and every hex outside the solver's box, n > 0 the movement points spent to get there), with the
// allowance `range_limit`: a hex is in range when its value lies in 1..range_limit. The map draws the
// range from it and the human move accepts only destinations inside it; the computer judges reach by it.
// Every flood here tags the field MazeKind::none: it is not a route to follow.

#include <cstddef>
#include <cstdint>

// Fills `maze` with the range of cur_unit and sets cur_layer_air (-1 for an air unit, else 0) and
// range_limit (its points left, halved for a reversing or loaded vehicle, cut to its fuel). The stacking
// test: flag 0 full, 1 only against stacks that have moved, any other value none. The unit's move rate,
// the ground condition and the weather are as they were afterwards.
void ComputeMovementRange(int16_t flag);

// The plain step rule of the range: cost := the cheapest value at which hex (x, y) is reached from a
// neighbour already reached (-1 when none), direction := the direction from (x, y) toward that
// neighbour. Reads cur_unit (the unit argument is not read); its move rate is the allowance.
void ExpandMovementRangeStep(int16_t& x, int16_t& y, int16_t& cost, int16_t& direction, int16_t& unit);

// Fills `maze` with plain hex distances around cur_unit up to its full move rate (its own hex 1) and sets
// range_limit to that rate: the range of an aircraft under the optional naval and air rules.
void InitMovementRangeField();

// Fills `maze` with the reach of cur_unit by terrain alone within its move rate (its own hex 1), the
// supply depot's view; the caller sets the unit's movement values first and range_limit afterwards.
void ShowTerrainReach();

// The room the range keeps from range to range for its lists, given back (the suite's reset, a game
// left), and how much it holds.
void ForgetRangeLists();
size_t RangeListsRoom();
