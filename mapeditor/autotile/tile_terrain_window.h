#pragma once
// The "Tile Terrain Type" window: the tile's terrain kind and whether random placement may choose
// it (tiletype.dat, randomtile.dat).

#include "mapeditor/autotile/tile_info_stand_in.h"
#include "platform/forms/form_handle.h"

// STAND-IN: shows the tile only; showing and saving the declarations comes with the tile windows.
class TileTerrainWindow : public TileInfoStandIn {
 public:
  TileTerrainWindow() : TileInfoStandIn("Tile Terrain Type") {}
  // The window stops following the tile sheet.
  void Form_Unload(int& cancel) override;
};

// The "Tile Terrain Type" window's one instance.
inline FormHandle<TileTerrainWindow> Form14;
