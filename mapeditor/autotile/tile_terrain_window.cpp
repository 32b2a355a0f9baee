#include "mapeditor/autotile/tile_terrain_window.h"

#include "mapeditor/document/tile_sheet_window.h"

void TileTerrainWindow::Form_Unload(int&) { tile_terrain_linked = 0; }
