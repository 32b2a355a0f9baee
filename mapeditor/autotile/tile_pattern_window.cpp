#include "mapeditor/autotile/tile_pattern_window.h"

#include "mapeditor/autotile/tile_lists.h"
#include "mapeditor/document/tile_sheet_window.h"

void TilePatternWindow::Form_Unload(int&) { tile_patterns_linked = 0; }

void TilePatternWindow::BuildPatternFile(const std::string& list_path, const std::string& key) {
  ::BuildPatternFile(list_path, key);
}
