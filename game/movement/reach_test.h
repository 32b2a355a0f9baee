#pragma once
// The enemy reach test: for a unit, the movement cost to every hex of a box around it with the moves it
// has left, as that unit sees the map (its nation's alliances decide what it may cross). The threat
// assessment reads it around the hex it weighs.
//
// Field values: -2 blocked or outside the box, -1 open but unreached (or over the stacking limit), 0 the
// unit's own hex, above 0 the cheapest cost found. Hexes more than two beyond the box stay 0.

#include <cstdint>
#include <vector>

#include "platform/runtime/vb_table.h"

// Re-dimensions `field` to the map and fills it with the reach of `unit`; range_limit := the unit's
// reach (its move rate less the moves used, cut to its fuel unless it walks or is towed).
// original_terrain_map is re-dimensioned (every layer cleared), as the route solvers leave it.
void CanUnitReachHex(int16_t unit, VbTable<int16_t>& field);
// cost := the lowest cost of entering (x, y) from a neighbour already priced in `field` (terrain, a road
// both ways, a river crossed where an allied engineer has boats, the hex's weather, zones of control),
// -1 when no neighbour has a cost. The map's own ground condition is not changed.
void ExpandReachTestStep(int16_t& x, int16_t& y, int16_t& cost, int16_t& unit, VbTable<int16_t>& field);

// The reach of one unit kept in a window of the map that covers everything the test wrote: its box with
// the two-hex frame, the unit's own hex and the far point. Outside it the field is 0, as a re-dimension
// leaves it.
struct ReachWindow {
  int x0 = 0, y0 = 0;  // the window's first column and row
  int columns = 0, rows = 0;
  int16_t reach = 0;  // the unit's reach, what range_limit is set to
  std::vector<int16_t> values;

  // The field value at (x, y), 0 outside the window.
  int16_t At(int x, int y) const {
    const int cx = x - x0, cy = y - y0;
    if (cx < 0 || cy < 0 || cx >= columns || cy >= rows) return 0;
    return values[static_cast<size_t>(cy) * static_cast<size_t>(columns) + static_cast<size_t>(cx)];
  }
};

// The reach of `unit` into a window alone: the same values as CanUnitReachHex, without touching any
// map-sized table (range_limit and original_terrain_map are left to the caller).
ReachWindow ComputeReachWindow(int16_t unit);
// The same window with every step priced straight from the tables, as ExpandReachTestStep prices it:
// the reference the fast form above is compared with.
ReachWindow ComputeReachWindowByThePlainRules(int16_t unit);
