#pragma once
// The partial redraws of the main map view: a step of play that changed a few hexes, or moved the view
// a little, draws those hexes or what came into view, not the whole view, and leaves the picture a full
// redraw of the same view draws.

#include <cstdint>

// Hexes drawn into the buffers by the view's redraws, full and partial, since the program started: what
// a step of play costs the map view.
extern int64_t view_hexes_drawn;
