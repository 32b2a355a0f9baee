#pragma once
// Step counts along the road and rail network (the hexside links) in the shared field `maze`: -2 blocked,
// -1 closed (no usable link, not allowed, or a dead end), 0 open but unreached, 1 the seed hex, above 1
// the link steps from the seed plus 1. A link between two neighbours is usable when both facing
// hexsides carry one.

#include <cstdint>

// Floods from cur_unit's hex over linked hexes its allies control outside enemy zones of control, within
// radius + 1 rings. The field grows away from the unit, so it is read, not walked: it is tagged
// MazeKind::none. `mode` is set to 1.
void BuildTargetRouteField(int16_t& mode, int16_t& radius);
// Floods from (x, y) over the linked, controlled land hexes within `radius` of it (tag 5), for a rail
// move of cur_unit there (or, with cur_unit 0, to see how far the network reaches). A current unit on
// another land mass leaves everything as it was. The timing read-out shows the milliseconds taken.
void FloodUnitRadiusField(int16_t x, int16_t y, int16_t radius);
