#pragma once
// The arrival of units waiting off the map.

#include <cstdint>

// Places the waiting units whose turn has come: mode 1 those of computer-played sides, 2 every side's.
void PlaceWaitingUnits(int16_t mode);
