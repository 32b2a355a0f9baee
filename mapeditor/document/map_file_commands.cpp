// The main window's file commands: opening and saving the map file set, the file dialog's callers,
// and the hex-name buttons.

#include <string>

#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/file_dialog.h"
#include "mapeditor/document/hex_editing.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/hex_name_files.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/map_file_set.h"
#include "mapeditor/document/objective_list.h"
#include "mapeditor/document/snapshot_owner.h"
#include "mapeditor/document/undo_buffers.h"
#include "mapeditor/document/view_layout.h"
#include "mapeditor/tools/jump_map_window.h"
#include "mapeditor/tools/nations_set.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/text.h"

namespace {

// Shows the file dialog afresh for a purpose: the pattern of the files it lists and its mode.
void ShowFileDialog(const std::string& extension, int16_t mode) {
  Unload(LoadSave);  // a dialog still open for another purpose starts again
  file_dialog_ext = extension;
  file_dialog_mode = mode;
  LoadSave->Show();
}

// Says once what an opened map holds that the tile sheet and the terrain table do not have.
void TellWhatTheTablesLack() {
  const HexDataFaults faults = FindHexDataFaults();
  if (faults.tiles + faults.kinds > 0) MsgBox(HexDataFaultsText(map_path, faults), vbOKOnly + vbInformation);
}

}  // namespace

void MapEditorWindow::menu_file_open_Click() {
  if (UnsavedEditsMayGo()) ShowFileDialog(".map", 1);
}

void MapEditorWindow::menu_file_save_click() {
  // A map without a place asks for its name, as Save As does.
  if (map_path.empty()) {
    menu_file_save_as_Click();
    return;
  }
  SaveMap();
}

void MapEditorWindow::menu_file_save_as_Click() { ShowFileDialog(".map", 3); }

void MapEditorWindow::opendvset_Click() {
  if (UnsavedEditsMayGo()) ShowFileDialog(".set", 2);
}

void MapEditorWindow::mNewNations_Click() { ShowFileDialog(".txt", 5); }

void MapEditorWindow::Command4_Click() { WriteHexName(sel_x, sel_y, Text2->Text()); }

void MapEditorWindow::Command7_Click() { WriteHexName(sel_x, sel_y, ""); }

bool MapEditorWindow::SaveMap() {
  if (map_file_name.empty()) map_file_name = "newmap.map";
  if (map_path.empty()) return false;
  if (const std::string refusal = SnapshotFileRefusal(map_path); !refusal.empty()) {
    MsgBox(refusal, vbOKOnly + vbExclamation);
    return false;
  }
  SetMousePointer(vbHourglass);
  Label3->SetVisible(true);
  const std::string base = WithoutLastCharacters(map_path, 4);
  Form5->DrawStrategicMap();
  BuildObjectiveList();
  RedrawBuffers();
  Label3->SetCaption("Writing map data");
  try {
    // Every file is written beside its place first; only when all are written do they replace the old
    // ones, the map file last, so a failed save leaves the old set as it was.
    AtomicSave elevation(base + ".lev"), control(base + ".ctl"), picture(base + ".bmp"), map(map_path);
    elevation.Write(ElevationFileBytes());
    control.Write(ControlFileBytes());
    // The picture as drawn, without the view box that redraws put on it.
    const Surface& jump_map = Form5->map_picture;
    if (!jump_map.SaveBmp(picture.TemporaryPath())) throw DataFileError(base + ".bmp", "cannot be written");
    map.Write(MapFileBytes());
    for (AtomicSave* file : {&elevation, &control, &picture, &map}) file->Commit();
  } catch (const DataFileError& error) {
    Label3->SetCaption("Map not saved");
    SetMousePointer(vbDefault);
    MsgBox(AsSentence(error.what()) + " The map was not saved.", vbOKOnly + vbExclamation);
    return false;
  }
  Label3->SetCaption("Map Saved");
  SetMousePointer(vbDefault);
  map_edited = false;
  map_saved_path = map_path;
  NoteMapSaved();
  return true;
}

bool MapEditorWindow::LoadMap() {
  Picture1->SetMousePointer(vbHourglass);
  MapSetContents contents;
  try {
    contents = ReadMapSetFiles(map_path);
  } catch (const DataFileError& error) {
    Picture1->SetMousePointer(vbDefault);
    // The snapshot lies in the program folder under a map's ending, where a person looking for their
    // lost work opens it; it lacks what a map file ends with, and what it is says more than that.
    const std::string fault = IsUndoSnapshotFile(map_path)
                                  ? map_path + " is the undo snapshot that F5 takes, not a map: Edit > Undo puts "
                                               "it back into the map it was taken of."
                                  : AsSentence(error.what());
    MsgBox(fault + " The map that was open is kept.", vbOKOnly + vbExclamation);
    return false;
  }
  // Only now: while a refusal is told, the caption still names the map that is kept.
  SetCaption("Main: editing " + map_file_name);
  if (contents.older_layout) {
    LoadMapOld(contents);
    return true;
  }
  PutMapSetIntoDocument(contents);
  BeginAnotherMap(map_path);
  BuildHexPixelTable();
  Picture1->Cls();
  ed_view_left = ed_view_top = 0;
  FitScrollBarsToTheMap();
  // The map names the nations set its control refers to; a map without a name keeps the current set.
  if (!contents.set_name.empty() && contents.set_name != ed_nations_set) {
    CloseControlWindow();
    ed_nations_set = contents.set_name;
    LoadNationsSet();
    BuildFlagStrips();
  }
  RedrawBuffers();
  if (!contents.has_objectives) BuildObjectiveList();
  BuildOwnerGrid();
  ::Unload(Form5);
  Picture1->SetMousePointer(vbDefault);
  map_edited = false;
  TellWhatTheTablesLack();
  return true;
}

void MapEditorWindow::LoadMapOld(MapSetContents& contents) {
  map_file_name = map_path;
  PutMapSetIntoDocument(contents);
  BeginAnotherMap(map_path);
  BuildHexPixelTable();
  Picture1->Cls();
  ed_view_left = ed_view_top = 1;
  FitScrollBarsToTheMap();
  RedrawBuffers();
  BuildObjectiveList();
  ::Unload(Form5);
  Form5->DrawStrategicMap();
  Picture1->SetMousePointer(vbDefault);
  map_edited = false;
  TellWhatTheTablesLack();
}
