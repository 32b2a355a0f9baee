#pragma once
// The move executor: carries a unit toward a hex as far as its movement allows this turn, for the
// computer's moves and the go-to orders.

#include <cstdint>

// Moves `unit` toward (x, y). Nothing happens when the hex lies off the map or the unit has already
// moved (`UnitRecord.moved` above 0). A unit that changed hex is marked moved (1) and unspotted.
void ExecuteUnitMove(int16_t unit, int16_t x, int16_t y);
