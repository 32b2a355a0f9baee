/*
 * Edits which sides of current_tile a road may connect on. GetStuff loads the tile's stored sides
 * into the tags of the Image2 marks and redraws; SaveStuff takes the marks' bytes back to the road
 * info and the tables in memory. Three labels serve as buttons, and mouse and keyboard both reach
 * RunCommand with the label's index. Loading and saving both use the global current_tile, so after
 * it changes the marks must be reloaded before a save.
 */
#include "mapeditor/autotile/road_connections_window.h"

#include "mapeditor/autotile/tile_files.h"
#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/tile_sheet_window.h"
#include "platform/forms/constants.h"
#include "platform/runtime/numbers.h"

namespace {

// The enlarged tile's rectangle.
constexpr int kTileLeft = 60, kTileTop = 56, kTileWidth = 120, kTileHeight = 100;

}  // namespace

RoadConnectionsWindow::RoadConnectionsWindow()
    : TileInfoWindow("Road Connections", kTileLeft, kTileTop, kTileWidth, kTileHeight) {
  Move(0, 0, 250 * kTwipsPerPixel, 300 * kTwipsPerPixel);
  CreateTileImage();
  Label1 = Add<Label>("Label1", 8, 8, 224, 18);
  CreateSideMarks(kTileLeft, kTileTop, kTileWidth, kTileHeight);
  Add(Label2, "Label2", 0, 8, 186, 224, 18)->SetCaption("Possible Road-side");
  Add(Label2, "Label2", 1, 8, 204, 224, 18)->SetCaption("connections for this tile.");
  const char* const commands[] = {"&Back", "&Next", "&Save"};
  for (int i = 0; i < 3; ++i) {
    // The index doubles as the command number; the lefts come out at 12, 88 and 164, so the last
    // label ends at 228 of the 250 pixel width.
    Label* label = Add(Label3, "Label3", i, 12 + 76 * i, 232, 64, 22);
    // Labels acting as buttons: the "&" marks the key that runs each, as a button's caption shows it.
    label->SetUseMnemonic(true);
    label->SetCaption(commands[i]);
    label->SetAlignment(vbCenter);
    // The handlers run long after this loop, so each must capture its own copy of i.
    label->MouseDown = [this, i](int, int, float, float) { Label3_MouseDown(i); };
    label->MouseUp = [this, i](int, int, float, float) { Label3_MouseUp(i); };
    label->MouseMove = [this, i](int, int, float, float) { Label3_MouseMove(i); };
  }
}

void RoadConnectionsWindow::Form_Load() { GetStuff(); }

void RoadConnectionsWindow::Form_Unload(int&) { road_connections_linked = 0; }

void RoadConnectionsWindow::GetStuff() {
  Label1->SetCaption(Format(current_tile, "###0") + " " + TerrainName(TerrainOfTile(current_tile)));
  const TileSides sides = ReadRoadInfoSides(current_tile);
  for (int i = 0; i < 6; ++i) Image2[i]->SetTag(std::to_string(sides[i]));
  ShowSideMarks();
  DrawTile();
  Refresh();
}

void RoadConnectionsWindow::SaveStuff() {
  const TileSides sides = SideMarkBytes();
  WriteRoadInfoSides(current_tile, sides);
  // The sides count at once, with the road flag: a road connections pass run now leads the tile's
  // road where the window says, instead of clearing its links until the next start.
  SetRoadTileSides(current_tile, sides);
}

void RoadConnectionsWindow::PlainCommandLabels() {
  for (int i = 0; i < 3; ++i) {
    Label3[i]->SetBorderStyle(0);
    Label3[i]->SetFontBold(false);
  }
}

void RoadConnectionsWindow::Form_KeyDown(int& keycode, int) {
  PlainCommandLabels();
  const int command = CommandOfKey(keycode);
  if (command >= 0) RunCommand(command);
  // A key with no command gives a negative index: nothing runs, and the border falls on label 0.
  Label3[command >= 0 ? command : 0]->SetBorderStyle(1);
}

void RoadConnectionsWindow::Form_MouseMove(int, int, float, float) {
  for (int i = 0; i < 3; ++i) Label3[i]->SetFontBold(false);
}

void RoadConnectionsWindow::Label3_MouseDown(int index) {
  // Clearing comes first, as it resets all three labels and would wipe the pressed look set below.
  PlainCommandLabels();
  RunCommand(index);
  Label3[index]->SetBorderStyle(1);
  Label3[index]->SetFontBold(true);
}

// Only the border goes; the bold stays until the pointer moves over the form itself or another
// command clears it.
void RoadConnectionsWindow::Label3_MouseUp(int index) { Label3[index]->SetBorderStyle(0); }

void RoadConnectionsWindow::Label3_MouseMove(int index) { Label3[index]->SetFontBold(true); }
