#include "mapeditor/autotile/road_connections_window.h"

#include "mapeditor/document/tile_sheet_window.h"

void RoadConnectionsWindow::Form_Unload(int&) { road_connections_linked = 0; }
