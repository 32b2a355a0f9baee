#pragma once
// Routes over water: a ship's route to a sea or port hex, a landing route over sea and the land of
// enemies and allies, and the numbering of land masses and separate seas of a world window. Both
// solvers fill `maze` for cur_unit and tag it 5: the target holds 1, higher values lie further away,
// -2 is closed, -1 at the unit's hex means no route.

#include <cstdint>

// A ship's route to (x, y): a straight-line field beyond 200 hexes, a flood over sea and ports
// otherwise. result := the unit's value (above 0 a route; 0 the flood did not get there), -1 when the
// target is not sea or port or lies in other water, 1 on the target; untouched for target (0, 0).
void SolveNavalRoute(int16_t& x, int16_t& y, int16_t& result);
// A landing route to (x, y) over sea and over land of nations at war with or allied to the nation in
// play. result := the unit's value (plus 10 when the unit stands in a ground stack), 0 or below when
// none.
void SolveAmphibiousRoute(int16_t& x, int16_t& y, int16_t& result);
// Renumbers `land_mass`: land areas 1 to K in the order the column scan meets them, bodies of water
// K + 2 onward; column 0 and row 0 stay 0.
void BuildWaterBodyMap();
