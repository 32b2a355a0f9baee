#pragma once
// Zones of control of the ground and air units.

#include <cstdint>

// Rebuilds `zoc_map` for current_nation.
void BuildZoneOfControlMap();
// Clears `zoc_map` of the layer (0 ground, 1 air) at hex (x, y) and marks it again from the remaining
// neighbours.
void ClearZoneOfControlAt(int16_t layer, int16_t x, int16_t y);
// Recomputes `zoc_map` in the 5 x 5 window around hex (x, y).
void RefreshZoneOfControl(int16_t x, int16_t y);
