#pragma once
// Showing a hex to the player on every open map.

#include <cstdint>

// Shows hex (x, y) on every open map: the stack panel, the main map centred on it and marked, and the
// strategic view.
void ShowHexOnMaps(int16_t x, int16_t y);
