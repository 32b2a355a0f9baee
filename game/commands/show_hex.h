#pragma once
// Showing one hex again on the map after its units changed.

#include <cstdint>

// Draws hex (x, y) again and shows the map.
void ShowHexOnMaps(int16_t x, int16_t y);
