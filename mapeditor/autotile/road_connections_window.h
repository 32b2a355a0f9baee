#pragma once
// The "Road Connections" window: the tile's road sides (roadinfo.dat).

#include "mapeditor/autotile/tile_info_stand_in.h"
#include "platform/forms/form_handle.h"

// STAND-IN: shows the tile only; showing and saving the declarations comes with the tile windows.
class RoadConnectionsWindow : public TileInfoStandIn {
 public:
  RoadConnectionsWindow() : TileInfoStandIn("Road Connections") {}
  // The window stops following the tile sheet.
  void Form_Unload(int& cancel) override;
};

// The "Road Connections" window's one instance.
inline FormHandle<RoadConnectionsWindow> Form11;
