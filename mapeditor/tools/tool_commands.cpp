// The main window's commands that belong to the tools: hex control and objectives, the road checks,
// land masses and the objective distance tables. The rules they apply live in hex_control,
// land_masses and objective_tables; here they meet the menus, the view and the person.

#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/objective_list.h"
#include "mapeditor/tools/control_window.h"
#include "mapeditor/tools/hex_control.h"
#include "mapeditor/tools/land_masses.h"
#include "mapeditor/tools/objective_tables.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"

void MapEditorWindow::WireToolCommands() {
  HexControlON->Click = [this] { HexControlON_Click(); };
  HexControlOFF->Click = [this] { HexControlOFF_Click(); };
  mOriginalOwner->Click = [this] { mOriginalOwner_Click(); };
  mCountRoad->Click = [this] { mCountRoad_Click(); };
  mShowRoadControl->Click = [this] { mShowRoadControl_Click(); };
  menu_LandMass->Click = [this] { menu_LandMass_Click(); };
  BuildAITables->Click = [this] { BuildAITables_Click(); };
  Obj_on->Click = [this] { Obj_on_Click(); };
  Obj_off->Click = [this] { Obj_off_Click(); };
}

void MapEditorWindow::HexControlON_Click() {
  HexControlON->SetChecked(true);
  HexControlOFF->SetChecked(false);
  edit_mode = 2;
  Form3->Show();
  RedrawBuffers();
}

void MapEditorWindow::HexControlOFF_Click() {
  HexControlON->SetChecked(false);
  HexControlOFF->SetChecked(true);
  edit_mode = 0;
  chosen_objective_kind = 0;
  RedrawBuffers();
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

void MapEditorWindow::Obj_on_Click() { edit_mode = 3; }

void MapEditorWindow::Obj_off_Click() { edit_mode = 0; }
