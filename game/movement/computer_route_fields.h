#pragma once
// The route fields of units that no person steers: fields in `maze` that fall toward a target hex
// (the target 1, each hex reached one more than the hex it was reached from, -2 blocked, 0 unreached),
// walked downhill by the move executor. They act on cur_unit for current_nation and show nothing.

#include <cstdint>

// The ring distance from target (x, y) over the hexes cur_unit may enter, tagged 5 (distance field).
// result := the value left at the unit's hex (0 when no ring reached it), or -1 when the unit cannot be
// given such a field (a ship ashore, a land unit at sea, a target in other water or on other land).
void BuildTargetDistanceField(int16_t& x, int16_t& y, int16_t& result);
// A cost field toward (x, y) in a box `margin` hexes round the unit and the target (below 1: the whole
// map), tagged 3. The caller reads `maze` at the unit's hex: above 0 a route exists.
void BuildBoxedCostField(int16_t& x, int16_t& y, int16_t margin);
// A step field toward (x, y) that keeps out of full stacks, tagged 4. result := the value at the unit's
// hex when a field was built (above 0 a route, 0 none); left as passed when the unit can have none.
void BuildApproachField(int16_t x, int16_t y, int16_t& result);
