// The main window's editing tools: the map click and what each tool does to a hex, the hexside strip,
// the status line, and the tool buttons and switches.

#include <algorithm>

#include "mapeditor/autotile/learnt_patterns.h"
#include "mapeditor/autotile/pattern_lookups.h"
#include "mapeditor/autotile/tile_choice.h"
#include "mapeditor/autotile/tile_lists.h"
#include "mapeditor/autotile/tile_passes.h"
#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/help_window.h"
#include "mapeditor/document/hex_editing.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/hex_name_files.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/view_layout.h"
#include "mapeditor/tools/objective_tables.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

namespace {

// Terrain kinds whose hexes have roads on every side.
constexpr int kCity = 5, kPort = 14;
// The hexside strip holds one piece for each HexDirection.
constexpr int kStripPieces = 6;
// The divisor Convert uses when its box holds none.
constexpr int kDefaultDivisor = 7;
// The elevation levels a click may set.
constexpr int kLowestLevel = -100, kHighestLevel = 100;

int16_t Toggled(int16_t on) { return static_cast<int16_t>(~on); }

// The whole number at the start of a box's text (0 for none), as a 16-bit value.
int16_t BoxNumber(const TextBox& box) { return ClampToInt16(RoundHalfEven(Val(box.Text()))); }

}  // namespace

void MapEditorWindow::WireEditingCommands() {
  Picture1->MouseDown = [this](int button, int shift, float x, float y) { Picture1_MouseDown(button, shift, x, y); };
  Picture1->MouseMove = [this](int button, int shift, float x, float y) { Picture1_MouseMove(button, shift, x, y); };
  Picture2->MouseDown = [this](int button, int shift, float x, float y) { Picture2_MouseDown(button, shift, x, y); };
  Label4->MouseMove = [this](int button, int shift, float x, float y) { Label4_MouseMove(button, shift, x, y); };
  Command1->Click = [this] { Command1_Click(); };
  Command2->Click = [this] { Command2_Click(); };
  Command5->Click = [this] { Command5_Click(); };
  Command6->Click = [this] { Command6_Click(); };
  Command8->Click = [this] { Command8_Click(); };
  Command9->Click = [this] { Command9_Click(); };
  Label1->Click = [this] { Label1_Click(); };
  Label2->Click = [this] { Label2_Click(); };
  Text2->GotFocus = [this] { Text2_GotFocus(); };
  Text2->LostFocus = [this] { Text2_LostFocus(); };
  // The number boxes take their keys for themselves as the name box does: Ctrl+A in the elevation box
  // turned auto-tiling on, and an arrow key meant for the caret scrolled the map and took the focus away.
  for (TextBox* box : {Text3[0], Text3[1], Text3[2], Text4}) {
    box->GotFocus = [this] { Text2_GotFocus(); };
    box->LostFocus = [this] { Text2_LostFocus(); };
  }
  helpscreen->Click = [this] { helpscreen_Click(); };
  mDefaultArea->Click = [this] { mDefaultArea_Click(); };
  VerifyHexData->Click = [this] { VerifyHexData_Click(); };
  mUndo->Click = [this] { mUndo_Click(); };
  mCopy->Click = [this] { mCopy_Click(); };
  mPaste->Click = [this] { mPaste_Click(); };
}

void MapEditorWindow::HexAtViewPoint(float x, float y, int16_t& column, int16_t& row) const {
  pixel_hex(static_cast<int>(RoundHalfEven(x + static_cast<double>(ed_column_step) * ed_view_left)),
            static_cast<int>(RoundHalfEven(y + static_cast<double>(ed_row_step) * ed_view_top)), column, row);
}

// ---- The map click and SetHex ----

void MapEditorWindow::Picture1_MouseDown(int button, int, float x, float y) {
  HexAtViewPoint(x, y, sel_x, sel_y);
  Text2->SetText(ReadHexName(sel_x, sel_y));
  if (elevation_mode_on != 0) {
    // Elevation mode takes every click, whatever the button and the other tools.
    RedrawBuffers();
    ed_elevation_map(sel_x, sel_y) = static_cast<uint8_t>(elevation_value + 127);
    map_edited = true;
    BlueHex(sel_x, sel_y);
    if (auto_tile_on != 0) MarkElevationSlopes(sel_x, sel_y);
  } else {
    if (button == vbLeftButton && shift_state == vbShiftMask) {
      UpdateCopyRectangle(sel_x, sel_y);
      RedrawBuffers();
    } else if (button == vbLeftButton && shift_state == 0) {
      SetHex(sel_x, sel_y);
    }
    if (button == vbRightButton) {
      // Back to placing by hand, with the clicked hex's tile.
      SetEditMode(0);
      TakeTileOfHex(sel_x, sel_y);
      side_mode = 0;
      auto_tile_on = 0;
      Command2->SetCaption("Auto-Tile Off");
      random_tiles_on = 0;
      mRandom->SetCaption("Random Tiles OFF");
      mRandom->SetChecked(false);
      ClearCopyRectangle();
      RedrawBuffers();
    }
    RedrawHex();
  }
  Text4->SetText(PlainNumber(ed_elevation_map(sel_x, sel_y) - 127));
}

void MapEditorWindow::SetHex(int16_t x, int16_t y) {
  // Each step tests its own switch, so clearing sides follows placing in edit mode 0.
  if (edit_mode == 0) {
    if (side_mode == 0) {
      PlaceTile(x, y);
    } else {
      DrawHexside(x, y);
    }
  }
  if (clear_sides_on != 0) ClearHexsides(x, y);
  switch (edit_mode) {
    case 1: ToggleDeployment(x, y); break;
    case 2: SetControl(x, y); break;
    case 3: ShowObjectivePath(x, y); break;
    default: break;
  }
}

void MapEditorWindow::PlaceTile(int16_t x, int16_t y) {
  if (random_tiles_on != 0) randomtile();
  int16_t chosen_by_hand = -1;  // the tile of the mapmaker's kind, while a tile of another kind is placed
  if (auto_tile_on == 0) {
    // Learnt while the hex still holds its old tile and terrain.
    if (road_tile(current_tile) == 1) NewRoadPattern(x, y, current_tile);
    NewPattern(x, y, current_tile);
  } else {
    int16_t result = -1;
    if (road_tile(current_tile) == 1) {
      CheckRoads(x, y, result);
    } else {
      AutoDrawTile(x, y, result);
    }
    if (result >= 0 && result <= max_tile) {
      // A choice of another kind is placed but not kept: a bridge (a road tile of the river's terrain)
      // chosen for a river drawn over a road made the next hexes of the river roads.
      if (tile_terrain(result) != tile_terrain(current_tile) || road_tile(result) != road_tile(current_tile))
        chosen_by_hand = current_tile;
      current_tile = result;
    }
  }
  if (TileMayBePlaced(current_tile)) {
    ed_terrain_map(x, y, 0) = tile_terrain(current_tile);
    ed_tile_map(x, y) = current_tile;
    if (road_tile(current_tile) == 1) ConnectRoads(x, y);
    if (tile_terrain(current_tile) == kCity || tile_terrain(current_tile) == kPort)
      for (int side = 1; side <= 6; ++side) ed_terrain_map(x, y, side) = 1;
    map_edited = true;
  }
  // The tool goes on placing the kind of ground the mapmaker chose.
  if (chosen_by_hand >= 0) current_tile = chosen_by_hand;
}

void MapEditorWindow::DrawHexside(int16_t x, int16_t y) {
  TakeTileOfHex(x, y);
  ed_terrain_map(x, y, side_number) = static_cast<uint8_t>(side_kind);
  map_edited = true;
  if (auto_tile_on == 0) return;
  int16_t result = -1;
  CheckRoads(x, y, result);
  if (result >= 0) ed_tile_map(x, y) = result;
}

void MapEditorWindow::ClearHexsides(int16_t x, int16_t y) {
  TakeTileOfHex(x, y);
  for (int side = 1; side <= 6; ++side) ed_terrain_map(x, y, side) = 0;
  map_edited = true;
  Print_hex(x, y, 0);
}

void MapEditorWindow::ToggleDeployment(int16_t x, int16_t y) {
  if (chosen_controller == 0) MsgBox("Select a Country", vbOKOnly);
  // A deployment hex of any nation is cleared, not switched to the chosen one.
  const int16_t nation = ed_deployment_nation(x, y) == 0 ? chosen_controller : static_cast<int16_t>(0);
  if (nation == ed_deployment_nation(x, y)) return;
  ed_deployment_nation(x, y) = nation;
  map_edited = true;
}

void MapEditorWindow::SetControl(int16_t x, int16_t y) {
  TakeTileOfHex(x, y);
  ed_control_map(x, y, 0) = static_cast<uint8_t>(chosen_controller);
  ed_control_map(x, y, 1) = static_cast<uint8_t>(chosen_objective_kind);
  ed_original_owner(x, y) = static_cast<uint8_t>(chosen_original_owner);
  map_edited = true;
  // Area mode marks the hex just as hex mode does.
  Print_hex(x, y, 0);
}

void MapEditorWindow::ShowObjectivePath(int16_t x, int16_t y) {
  if (ed_control_map(x, y, 1) > 0) LoadObjectivePath(x, y);
}

// ---- The hexside strip and the status line ----

void MapEditorWindow::Picture2_MouseDown(int, int, float x, float) {
  const long long piece = IntegerDivide(RoundHalfEven(x), ed_hex_width) + 1;
  // A strip picture wider than six pieces names no hexside past the sixth.
  if (piece < 1 || piece > kStripPieces) return;
  clear_sides_on = 0;
  Command5->SetCaption("Clear Sides Off");
  SetEditMode(0);
  side_mode = 2;
  RedrawBuffers();
  side_number = static_cast<int16_t>(piece);
}

void MapEditorWindow::Picture1_MouseMove(int, int, float x, float y) {
  int16_t column = 0, row = 0;
  HexAtViewPoint(x, y, column, row);
  const std::string text = HexStatusText(column, row);
  Text1->SetText(text);
  // The line is read from its start, where the hex is named: a line longer than the box keeps its
  // beginning in view rather than its end.
  Text1->SetSelStart(0);
  Label3->SetCaption(text);
}

void MapEditorWindow::Label1_Click() {
  Picture2->LoadPicture(GamePath("\\bmp\\roads.bmp"));
  side_kind = 1;
  Label1->SetFontBold(true);
  Label2->SetFontBold(false);
}

void MapEditorWindow::Label2_Click() {
  Picture2->LoadPicture(GamePath("\\bmp\\rr.bmp"));
  side_kind = 2;
  Label1->SetFontBold(false);
  Label2->SetFontBold(true);
}

void MapEditorWindow::Label4_MouseMove(int, int, float, float) { Label4->SetFontBold(true); }

void MapEditorWindow::Text2_GotFocus() { SetKeyPreview(false); }

void MapEditorWindow::Text2_LostFocus() { SetKeyPreview(true); }

// ---- The tool buttons and switches ----

void MapEditorWindow::Command1_Click() {
  if (TileMayBePlaced(current_tile)) {
    const int last_column = std::min<int>(ed_view_left + ed_view_columns, ed_map_max_x);
    const int last_row = std::min<int>(ed_view_top + ed_view_rows, ed_map_max_y);
    for (int x = ed_view_left; x <= last_column; ++x)
      for (int y = ed_view_top; y <= last_row; ++y) {
        if (random_tiles_on != 0) randomtile();
        ed_terrain_map(x, y, 0) = tile_terrain(current_tile);
        ed_tile_map(x, y) = current_tile;
      }
    map_edited = true;
  }
  RedrawBuffers();
}

void MapEditorWindow::Command2_Click() {
  auto_tile_on = Toggled(auto_tile_on);
  Command2->SetCaption(auto_tile_on != 0 ? "Auto-Tile On" : "Auto-Tile Off");
}

void MapEditorWindow::Command5_Click() {
  clear_sides_on = Toggled(clear_sides_on);
  Command5->SetCaption(clear_sides_on != 0 ? "Clear Sides ON" : "Clear Sides Off");
}

void MapEditorWindow::Command6_Click() {
  SetEditMode(edit_mode == 1 ? 0 : 1);
  RedrawBuffers();
}

void MapEditorWindow::SetEditMode(int16_t mode) {
  // Every tool that takes the clicks over ends deployment mode and control mode; the button and the
  // menu said "On" while a nation chosen in the control window made the clicks set control.
  edit_mode = mode;
  if (mode == 1) {
    Command6->SetCaption("Deployment Mode On");
  } else if (Command6->Caption() == "Deployment Mode On") {
    Command6->SetCaption("Deployment Mode Off");
  }
  HexControlON->SetChecked(mode == 2);
  HexControlOFF->SetChecked(mode != 2);
}

void MapEditorWindow::Command8_Click() {
  int divisor = BoxNumber(*Text3[2]);
  if (divisor == 0) divisor = kDefaultDivisor;
  const auto quotient = [divisor](const TextBox& box) {
    return ClampToInt16(RoundHalfEven(static_cast<double>(BoxNumber(box)) / divisor));
  };
  const int16_t cx = quotient(*Text3[0]), cy = quotient(*Text3[1]);
  Text3[0]->SetText(PlainNumber(cx));
  Text3[1]->SetText(PlainNumber(cy));
  // Every column and row can be reached: the view stops at either end of its bar's range.
  const int h = std::max(0, cx - ed_view_columns / 2);
  const int v = std::max(0, cy - ed_view_rows / 2);
  HScroll1->SetValue(std::min(h, HScroll1->Max()));
  VScroll1->SetValue(std::min(v, VScroll1->Max()));
}

void MapEditorWindow::Command9_Click() {
  elevation_mode_on = Toggled(elevation_mode_on);
  elevation_value = static_cast<int16_t>(std::clamp<int>(BoxNumber(*Text4), kLowestLevel, kHighestLevel));
  Text4->SetText(PlainNumber(elevation_value));
  Command9->SetCaption(elevation_mode_on != 0 ? "Set Elev ON" : "Set Elev OFF");
}

void MapEditorWindow::helpscreen_Click() { Form8->Show(); }

void MapEditorWindow::mDefaultArea_Click() {
  area_entire_map = Toggled(area_entire_map);
  mDefaultArea->SetCaption(area_entire_map != 0 ? "Default Area (Entire Map)" : "Default Area (Screen Only)");
}

void MapEditorWindow::VerifyHexData_Click() {
  // Repaired objectives are not reported; the save's objective list drops them in any case.
  const HexDataFaults repairs = RepairHexData();
  if (repairs.tiles + repairs.kinds == 0) return;
  map_edited = true;
  // Hexes that showed black for a tile off the sheet show their new tile.
  RedrawBuffers();
  MsgBox(HexDataRepairsText(repairs), vbOKOnly);
}
