#pragma once
// The "Terrain Based Tile Pattern" window: whether the terrain auto-draw may choose the tile and
// its side marks (ptiles.dat, patterns.dat).

#include "mapeditor/autotile/tile_info_stand_in.h"
#include "platform/forms/form_handle.h"

// STAND-IN: shows the tile only; showing and saving the declarations comes with the tile windows.
class TilePatternWindow : public TileInfoStandIn {
 public:
  TilePatternWindow() : TileInfoStandIn("Terrain Based Tile Pattern") {}
  // The window stops following the tile sheet.
  void Form_Unload(int& cancel) override;
  // Rewrites one terrain pattern list for the terrain kind of current_tile.
  void BuildPatternFile(const std::string& list_path, const std::string& key);
};

// The "Terrain Based Tile Pattern" window's one instance.
inline FormHandle<TilePatternWindow> Form13;
