#pragma once
// Showing a hex to the player: the shared operation through which the game draws the player's eye to
// a hex where something happens.

#include <cstdint>

// Shows hex (x, y) on every open map (nothing while the main map window is not loaded): its units in the stack panel, the main map scrolled to it when it
// lies far from the centre, the hex marked with the blue hex marker, and the strategic view (while it
// is open) moved to the main view's visible area. When the main view need not move, only the hex is
// drawn again instead of the whole view; when it moves across or down by less than half its size, only
// the hex and what came into view are.
void ShowHexOnMaps(int16_t x, int16_t y);
