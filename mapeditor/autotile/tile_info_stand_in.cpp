/*
 * A fixed window whose single label is filled on loading with the number and terrain name of
 * current_tile and a notice built from the window's own caption.
 */
#include "mapeditor/autotile/tile_info_stand_in.h"

#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "platform/forms/constants.h"
#include "platform/runtime/numbers.h"

TileInfoStandIn::TileInfoStandIn(const std::string& caption) {
  SetCaption(caption);
  SetBorderStyle(vbFixedToolWindow);
  Move(0, 0, 320 * kTwipsPerPixel, 90 * kTwipsPerPixel);
  Label1 = Add<Label>("Label1", 8, 8, 300, 60);
}

void TileInfoStandIn::Form_Load() { GetStuff(); }

// The label is a snapshot: a later change of current_tile shows once this runs again.
void TileInfoStandIn::GetStuff() {
  Label1->SetCaption(Format(current_tile, "###0") + " " + TerrainName(TerrainOfTile(current_tile)) + "\r\n" +
                     Caption() + ": not yet in this map editor.");
}
