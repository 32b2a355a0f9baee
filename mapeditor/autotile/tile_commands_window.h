#pragma once
// The "Tile Screen Commands" window: what the keys and clicks of the tile sheet do.

#include "mapeditor/autotile/tile_info_stand_in.h"
#include "platform/forms/form_handle.h"

// STAND-IN: the help texts come with the tile windows.
class TileCommandsWindow : public TileInfoStandIn {
 public:
  TileCommandsWindow() : TileInfoStandIn("Tile Screen Commands") {}
};

// The "Tile Screen Commands" window's one instance.
inline FormHandle<TileCommandsWindow> Form12;
