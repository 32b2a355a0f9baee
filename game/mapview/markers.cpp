#include "game/mapview/markers.h"

#include "game/commands/main_map_window.h"

int16_t hex_outlines_on = 0;

// STAND-IN: the map view's markers burn the outlines into the tile sheets; until then the sheets stay
// clean.
void MainMapWindow::ShowHexOutlines() {}
