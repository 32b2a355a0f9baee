// The main window's commands that belong to the tools: hex control and objectives, the road checks,
// land masses and the objective distance tables. The rules they apply live in hex_control,
// land_masses and objective_tables; here they meet the menus, the view and the person.

#include <string>

#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/objective_list.h"
#include "mapeditor/document/view_layout.h"
#include "mapeditor/tools/control_window.h"
#include "mapeditor/tools/hex_control.h"
#include "mapeditor/tools/jump_map_window.h"
#include "mapeditor/tools/land_masses.h"
#include "mapeditor/tools/objective_tables.h"
#include "mapeditor/tools/view_placement.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"

void MapEditorWindow::WireToolCommands() {
  HexControlON->Click = [this] { HexControlON_Click(); };
  HexControlOFF->Click = [this] { HexControlOFF_Click(); };
  mDefaultHC->Click = [this] { mDefaultHC_Click(); };
  mRoadsOnly->Click = [this] { mRoadsOnly_Click(); };
  mNextUnconnected->Click = [this] { mNextUnconnected_Click(); };
  mOriginalOwner->Click = [this] { mOriginalOwner_Click(); };
  mCountRoad->Click = [this] { mCountRoad_Click(); };
  mShowRoadControl->Click = [this] { mShowRoadControl_Click(); };
  menu_LandMass->Click = [this] { menu_LandMass_Click(); };
  BuildAITables->Click = [this] { BuildAITables_Click(); };
  Obj_on->Click = [this] { Obj_on_Click(); };
  Obj_off->Click = [this] { Obj_off_Click(); };
  StrategicShow->Click = [this] { StrategicShow_Click(); };
  StrategicHide->Click = [this] { StrategicHide_Click(); };
}

void MapEditorWindow::HexControlON_Click() {
  SetEditMode(2);
  Form3->Show();
  RedrawBuffers();
}

void MapEditorWindow::HexControlOFF_Click() {
  SetEditMode(0);
  chosen_objective_kind = 0;
  RedrawBuffers();
}

void MapEditorWindow::mDefaultHC_Click() {
  // Default control takes controllers, objectives and owners from every other hex of the area. Undo
  // brings the control back whatever the area, but not original owners, so the person is asked first.
  const std::string area = area_entire_map != 0 ? "the map" : "the screen area";
  if (MsgBox("Default control clears the controller, objective and original owner of every hex of " + area +
                 " that is not a city, airfield, port or road. Undo brings back the control but not the original "
                 "owners. Continue ?",
             vbYesNo + vbDefaultButton2) != vbYes)
    return;
  WriteAutosave();
  SetDefaultControl(BulkControlArea());
  map_edited = true;
  RedrawBuffers();
}

void MapEditorWindow::mRoadsOnly_Click() {
  WriteAutosave();
  SetRoadControl(BulkControlArea());
  map_edited = true;
  RedrawBuffers();
}

void MapEditorWindow::mNextUnconnected_Click() {
  // Links from the tiles replace railways and links drawn by hand: the person decides, and can undo.
  if (RoadLinksDifferFromTiles() &&
      MsgBox("Finding problems sets the road links of every hex again from its tile; railways and links drawn "
             "by hand are lost. Continue ?",
             vbYesNo + vbDefaultButton2) != vbYes)
    return;
  WriteAutosave();
  ConnectAllRoads();
  map_edited = true;
  int16_t x = 0, y = 0;
  if (!FindConnectionProblem(ed_view_left, x, y)) {
    RedrawBuffers();
    // The walk starts at the view's first column: the hexes left of it were not looked at.
    MsgBox("No connection or control problem found from column " + std::to_string(ed_view_left) +
               " to the map's right edge.",
           vbOKOnly);
    return;
  }
  // Centred as far as the bars go, column and row 0 included, so the marked hex is always in view.
  PlaceViewAt(x - ed_view_columns / 2, y - ed_view_rows / 2);
  BlueHex(x, y);
}

void MapEditorWindow::mOriginalOwner_Click() {
  CopyControllersToOriginalOwners();
  BuildObjectiveList();  // the objectives' home nations follow
  map_edited = true;
}

void MapEditorWindow::mCountRoad_Click() {
  SetMousePointer(vbHourglass);
  const int count = CountRoadHexes();
  SetMousePointer(vbDefault);
  MsgBox(std::to_string(count) + " road hexes on map.", vbOKOnly);
}

void MapEditorWindow::mShowRoadControl_Click() {
  show_road_control = static_cast<int16_t>(~show_road_control);
  mShowRoadControl->SetCaption(std::string("Show Road Control = ") + (show_road_control == -1 ? "True" : "False"));
  RedrawBuffers();
}

void MapEditorWindow::menu_LandMass_Click() { FindLandMasses(); }

void MapEditorWindow::BuildAITables_Click() {
  BuildObjectiveList();
  BuildObjectiveAITables();
}

void MapEditorWindow::Obj_on_Click() { SetEditMode(3); }

void MapEditorWindow::Obj_off_Click() { SetEditMode(0); }

void MapEditorWindow::StrategicShow_Click() {
  Form5->Show();
  DrawJumpMapViewRect();
}

void MapEditorWindow::StrategicHide_Click() { ::Unload(Form5); }

void MapEditorWindow::LoadStrategicMap() {
  const std::string name = map_file_name.size() > 3 ? WithoutLastCharacters(map_file_name, 3) + "bmp" : "";
  const std::string game_path = "\\scenario\\" + name;
  if (name.empty() || !StaysInsideProgramFolder(game_path)) return;
  Picture2->LoadPicture(GamePath(game_path));
  Picture2->Move(0, 0, Picture2->Width(), Picture2->Height());
  Picture2->SetVisible(false);
}
