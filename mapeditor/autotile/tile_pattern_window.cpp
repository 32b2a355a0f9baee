/*
 * Edits the auto-draw flag and the six side marks of current_tile and keeps the terrain pattern
 * lists in step with them. GetStuff fills the controls from the data files and remembers the key
 * of the stored marks. SaveStuff writes the controls back and compares the new key with the
 * remembered one to decide which lists to rebuild, so it relies on GetStuff having run for the
 * same tile.
 */
#include "mapeditor/autotile/tile_pattern_window.h"

#include "mapeditor/autotile/tile_files.h"
#include "mapeditor/autotile/tile_lists.h"
#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/tile_sheet_window.h"
#include "platform/forms/constants.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"

namespace {

// Shared by the tile picture and the side marks, so that the marks stay aligned with the picture.
constexpr int kTileLeft = 60, kTileTop = 56, kTileWidth = 120, kTileHeight = 100;
using terrain_kind::kPort;

}  // namespace

TilePatternWindow::TilePatternWindow()
    : TileInfoWindow("Terrain Based Tile Pattern", kTileLeft, kTileTop, kTileWidth, kTileHeight) {
  Move(0, 0, 250 * kTwipsPerPixel, 340 * kTwipsPerPixel);
  CreateTileImage();
  Label1 = Add<Label>("Label1", 8, 8, 224, 18);
  CreateSideMarks(kTileLeft, kTileTop, kTileWidth, kTileHeight);
  Label2 = Add<Label>("Label2", 8, 184, 224, 18);
  Label2->SetCaption("Tile Pattern");
  Label3 = Add<Label>("Label3", 8, 206, 110, 18);
  Label3->SetCaption("Auto-Draw Tile ?");
  Add(Option1, "Option1", 0, 120, 204, 50, 20)->SetCaption("NO");
  Add(Option1, "Option1", 1, 172, 204, 56, 20)->SetCaption("Yes");
  // The index is captured by value because the handler outlives the loop.
  for (int i = 0; i < 2; ++i) Option1[i]->Click = [this, i] { Option1_Click(i); };
  Label4 = Add<Label>("Label4", 8, 230, 224, 34);
  Label4->SetCaption("adjacent terrain type");
  CreateCommandButtons(12, 272);
}

void TilePatternWindow::Form_Load() { GetStuff(); }

void TilePatternWindow::Form_Unload(int&) { tile_patterns_linked = 0; }

// The leading :: selects the free function; without it this member would call itself without end.
void TilePatternWindow::BuildPatternFile(const std::string& list_path, const std::string& key) {
  ::BuildPatternFile(list_path, key);
}

void TilePatternWindow::GetStuff() {
  const int tile = current_tile;
  Option1[ReadAutoDrawByte(tile) != 0 ? 1 : 0]->SetValue(true);
  // The window shows the kind the file declares, which the tables follow only at the next start.
  const int kind = ReadTileTypeByte(tile);
  Label1->SetCaption(Format(tile, "000") + ": " + TerrainName(kind));
  Label4->SetCaption(kind == kPort ? "Mark adjacent port, or ocean hexes."
                                   : "Mark adjacent " + TerrainName(kind) + " hexes.");
  const TileSides marks = ReadPatternSides(tile);
  for (int i = 0; i < 6; ++i) SetSideMark(i, marks[i] != 0);
  loaded_pattern_key = PatternKey(marks);
  ShowSideMarks();
  DrawTile();
  Refresh();
}

void TilePatternWindow::SaveStuff() {
  const int tile = current_tile;
  const bool auto_draw = Option1[1]->Value();
  // The flag and marks go to their files before any list is rebuilt, because the rebuild reads
  // those files.
  WriteAutoDrawByte(tile, auto_draw ? 1 : 0);
  const TileSides marks = SideMarkBytes();
  WritePatternSides(tile, marks);
  const std::string key = PatternKey(marks);
  // Taken from the loaded table rather than the file, so the folder matches the kind the rebuild
  // selects tiles by.
  const int kind = TerrainOfTile(tile);
  const std::string folder = MapEditPath("t" + Format(kind, "00"));
  if (!FolderExists(folder)) CreateFolder(folder);
  // The list the tile was in loses it when it leaves it; the list of its new key gains it.
  if (!auto_draw || loaded_pattern_key != key) BuildPatternFile(PatternListPath(kind, loaded_pattern_key), loaded_pattern_key);
  // Runs even when the key is unchanged, since the tile may just have switched from "NO" to "Yes".
  if (auto_draw) BuildPatternFile(PatternListPath(kind, key), key);
  // A second save then compares with what is now stored: after a move from key A to key B, saving
  // again rebuilds only B.
  loaded_pattern_key = key;
}

void TilePatternWindow::Form_KeyDown(int& keycode, int) { CommandButtonKey(keycode); }

void TilePatternWindow::Form_MouseMove(int, int, float, float) { PlainCommandButtons(); }

// Only visibility changes, and SaveStuff writes the marks under "NO" as well.
void TilePatternWindow::Option1_Click(int index) {
  const bool shown = index == 1;
  for (int i = 0; i < 6; ++i) Image2[i]->SetVisible(shown);
  Label4->SetVisible(shown);
}
