/*
 * Shows and edits the terrain kind and random-placement flag of current_tile. GetStuff fills the
 * controls from the table in memory and the tile's file bytes; the person's clicks go through
 * SaveStuff, which writes both bytes and, when a kind is selected, the table. Label4's Tag carries
 * the declared kind between the two as a number.
 */
#include "mapeditor/autotile/tile_terrain_window.h"

#include "mapeditor/autotile/tile_files.h"
#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/tile_sheet_window.h"
#include "platform/forms/constants.h"
#include "platform/runtime/numbers.h"

TileTerrainWindow::TileTerrainWindow() : TileInfoWindow("Tile Terrain Type", 8, 32, 120, 100) {
  Move(0, 0, 300 * kTwipsPerPixel, 300 * kTwipsPerPixel);
  Label1 = Add<Label>("Label1", 8, 8, 274, 18);
  Label4 = Add<Label>("Label4", 8, 140, 120, 18);
  List1 = Add<ListBox>("List1", 140, 32, 142, 150);
  List1->Click = [this] { List1_Click(); };
  Frame1 = Add<Frame>("Frame1", 8, 184, 274, 52);
  Frame1->SetCaption("Random");
  Add(Label5, "Label5", 0, 8, 16, 150, 16, Frame1)->SetCaption("Include this tile when ");
  Add(Label5, "Label5", 1, 8, 32, 150, 16, Frame1)->SetCaption("randomly placing tiles ?");
  Add(Option1, "Option1", 0, 164, 22, 50, 20, Frame1)->SetCaption("NO");
  Add(Option1, "Option1", 1, 216, 22, 54, 20, Frame1)->SetCaption("YES");
  for (int i = 0; i < 2; ++i) Option1[i]->Click = [this, i] { Option1_Click(i); };
  CreateCommandButtons(40, 244);
}

void TileTerrainWindow::Form_Load() {
  List1->Clear();
  // Rows go in kind order, ed_terrain_max included, because SaveStuff stores the row index as the
  // kind.
  for (int kind = 0; kind <= ed_terrain_max; ++kind) List1->AddItem(ed_terrain_names(kind));
  GetStuff();
}

void TileTerrainWindow::Form_Unload(int&) { tile_terrain_linked = 0; }

void TileTerrainWindow::GetStuff() {
  const int tile = current_tile;
  const int kind = TerrainOfTile(tile);
  Label1->SetCaption(Format(tile, "###0") + " " + TerrainName(kind));
  Label1->Refresh();
  const int declared = ReadTileTypeByte(tile);
  Label4->SetCaption(TerrainName(declared));
  Label4->SetFontBold(declared != kind);  // the file and the tables disagree
  Label4->SetTag(std::to_string(declared));
  Option1[ReadRandomTileByte(tile) != 0 ? 1 : 0]->SetValue(true);
  DrawTile();
  // A kind above ed_terrain_max has no row, so nothing is selected and SaveStuff falls back on
  // Label4's Tag.
  List1->SetListIndex(kind <= ed_terrain_max ? kind : -1);
  Refresh();
}

void TileTerrainWindow::SaveStuff() {
  const int tile = current_tile;
  if (tile < 0 || tile > max_tile) return;
  // With no row selected the table stays as it is and the Tag set by GetStuff supplies the kind:
  // for a declared 3, a click on "YES" writes 3 back as the type byte and 1 as the random byte.
  if (List1->ListIndex() >= 0) {
    Label4->SetTag(std::to_string(List1->ListIndex()));
    tile_terrain(tile) = static_cast<uint8_t>(List1->ListIndex());
  }
  const int kind = static_cast<int>(Val(Label4->Tag()));
  WriteTileTypeByte(tile, static_cast<uint8_t>(kind));
  Label4->SetCaption(TerrainName(kind));
  Label4->SetFontBold(kind != tile_terrain(tile));
  WriteRandomTileByte(tile, Option1[0]->Value() ? 0 : 1);
}

void TileTerrainWindow::RunCommand(int index) {
  List1->SetEnabled(false);
  TileInfoWindow::RunCommand(index);
  List1->SetEnabled(true);
}

void TileTerrainWindow::Form_KeyDown(int& keycode, int) {
  List1->SetEnabled(false);
  CommandButtonKey(keycode);
}

void TileTerrainWindow::Form_KeyUp(int&, int) { List1->SetEnabled(true); }

void TileTerrainWindow::Form_MouseMove(int, int, float, float) { PlainCommandButtons(); }

void TileTerrainWindow::List1_Click() {
  // The window's own selection of the tile's kind is no choice of the person's.
  if (List1->SelectionByCode()) return;
  Label1->SetCaption(Format(current_tile, "0000") + " " + List1->Text());
  SaveStuff();
}

void TileTerrainWindow::Option1_Click(int index) {
  // GetStuff sets an option before it moves the list's selection, so a save from a click raised
  // there could give the new tile the previous tile's kind.
  if (Option1[index]->SelectionByCode()) return;
  SaveStuff();
}
