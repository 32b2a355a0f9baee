// The strategic map picture of the main map window.

#include "game/commands/main_map_window.h"

// STAND-IN: the map view's strategic map loads the map's overview picture into Picture2 and sets the pixels
// per hex; until then the strategic picture stays empty.
void MainMapWindow::LoadStrategicMap() {}
