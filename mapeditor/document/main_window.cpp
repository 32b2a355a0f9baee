#include "mapeditor/document/main_window.h"

#include "mapeditor/autotile/tile_lists.h"
#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/geometry_files.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/hex_name_files.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/map_drawing.h"
#include "mapeditor/document/map_size_dialog.h"
#include "mapeditor/document/new_map.h"
#include "mapeditor/document/tile_sheet_window.h"
#include "mapeditor/document/view_layout.h"
#include "mapeditor/tools/bitmap_utility_state.h"
#include "mapeditor/tools/bitmap_utility_window.h"
#include "mapeditor/tools/colour_operations.h"
#include "mapeditor/tools/nations_set.h"
#include "platform/forms/application.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/twips.h"
#include "platform/runtime/text.h"

namespace {

// The tile a fresh map is filled with: the lowest clear tile without a road. A sheet without one
// gives its lowest tile without a road, and failing that tile 0.
int16_t StartTile() {
  for (int t = 0; t <= max_tile; ++t)
    if (tile_terrain(t) == 1 && road_tile(t) == 0) return static_cast<int16_t>(t);
  for (int t = 0; t <= max_tile; ++t)
    if (road_tile(t) == 0) return static_cast<int16_t>(t);
  return 0;
}

std::string WithoutAccelerator(std::string caption) {
  std::erase(caption, '&');
  return caption;
}

// The map's name in the question before it makes way: its file's name; a map made by an import and not
// yet saved has none, and is named after the set it came from (as the caption names it), any other
// map without a name "untitled".
std::string NameInQuestions() {
  if (!map_file_name.empty()) return map_file_name;
  if (!import_set_path.empty()) return import_set_path.substr(import_set_path.find_last_of("/\\") + 1);
  return "untitled";
}

}  // namespace

void ShowNotYet(const std::string& caption) {
  MsgBox(WithoutAccelerator(caption) + ": not yet in this map editor.", vbOKOnly + vbInformation);
}

void MapEditorWindow::Form_Load() {
  ResetEditingState();
  map_path.clear();
  hex_names_ndx_path.clear();
  hex_names_str_path.clear();
  ed_nations_set.clear();
  ed_view_left = ed_view_top = 0;

  grid_width = grid_height = 15;
  ed_map_version = 570;
  highlight_tile = -1;
  show_road_control = -1;
  mShowRoadControl->SetCaption("Show Road Control = TRUE");
  view_box_colour = 0;
  auto_tile_on = 0;
  bitmap_convert_on = 0;
  random_tiles_on = -1;

  // Every file is found below the program folder, so there is no current folder to set.
  if (const std::string fault = ReadFlagOffsets(); !fault.empty()) MsgBox(fault, vbOKOnly);
  if (const std::string fault = ReadEditorHexInfo(); !fault.empty()) MsgBox(fault, vbOKOnly);

  // The editor takes the whole screen.
  Move(0, 0, ScreenWidthTwips(), ScreenHeightTwips());
  SetWindowState(vbMaximized);

  // The tile sheet fixes how many tiles there are; without it no map can be drawn or edited.
  max_tile = -1;
  ::Unload(Form2);
  Form2->Show();
  if (max_tile < 0) {
    Unload();
    EndProgram();
    return;
  }
  LoadTileTypes();
  LoadRoadInfo();

  // A fresh map takes a name that belongs to no map saved before, so none of its files are touched.
  map_file_name = FreeMapPath(GamePath("\\newmap.map"));
  map_file_name = map_file_name.substr(map_file_name.find_last_of("/\\") + 1);
  SetCaption("Main: editing " + map_file_name);
  BuildRndTables();

  ed_map_max_x = 32;
  ed_map_max_y = 30;
  CreateHexNameFiles();
  current_tile = StartTile();
  FillNewMap();  // every hex a random tile of the start tile's terrain, then the pixel table
  BeginAnotherMap("");

  LayOutView(false);
  LoadNationsSet();
  LoadEditorBitmaps();
  CreateBackBuffer();
  RedrawBuffers();

  side_kind = 1;
  Label1->SetFontBold(true);
  section_width = section_height = 75;
  random_tiles_on = 0;
  colour_divisor = 4;
  ed_hex_outlines_on = 0;
  mHexSides->SetChecked(false);
  mHexSides->SetCaption("Hex Outlines OFF");
  HexControlOFF->SetChecked(true);

  // The learnt tile patterns live in these folders.
  for (const char* folder : {"\\mapedit\\roadpatterns\\", "\\mapedit\\bridgepatterns\\", "\\mapedit\\riverpatterns\\"}) {
    try {
      CreateFolder(GamePath(folder));
    } catch (const std::exception& error) {
      MsgBox(AsSentence(error.what()), vbOKOnly);
      break;
    }
  }

  LayOutBoxes();
  Text4->SetText("0");
  Command9->SetCaption("Set Elev OFF");
  map_edited = false;
}

void MapEditorWindow::Form_QueryUnload(int& cancel, int) {
  if (!UnsavedEditsMayGo()) cancel = 1;
}

bool MapEditorWindow::UnsavedEditsMayGo() {
  if (!map_edited) return true;
  const int answer = MsgBox("Save the changes to " + NameInQuestions() + " ?", vbYesNoCancel + vbQuestion);
  if (answer == vbNo) return true;
  if (answer == vbYes) {
    if (map_path.empty()) {
      // The map has no place yet: the person chooses one, then gives the command again.
      menu_file_save_as_Click();
    } else {
      SaveMap();
    }
  }
  // Cancel, or a save that did not happen, keeps the map with its edits.
  return !map_edited;
}

void MapEditorWindow::Form_Unload(int&) {
  for (Form* form : LoadedForms())
    if (form != this) form->Unload();
  CloseFile(kHexNameIndexFileNumber);
  CloseFile(kHexNameFileNumber);
  DeleteEditorBitmaps();
  EndProgram();
}

void MapEditorWindow::menu_file_new_Click() {
  if (!UnsavedEditsMayGo()) return;
  ed_view_left = ed_view_top = 1;
  HScroll1->SetValue(1);
  VScroll1->SetValue(1);
  Form6->Show(vbModal);
}

void MapEditorWindow::menu_file_exit_Click() { Unload(); }

void MapEditorWindow::mBitmapUtilities_Click() { Form4->Show(); }

void MapEditorWindow::Command3_Click() { Form2->Show(); }
