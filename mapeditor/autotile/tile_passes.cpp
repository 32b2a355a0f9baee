#include "mapeditor/autotile/tile_passes.h"

// STAND-IN: the slope marking comes with the automatic tile choice; until then an elevation click
// changes only the elevation.
void MarkElevationSlopes(int16_t, int16_t) {}
