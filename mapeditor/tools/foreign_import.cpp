#include "mapeditor/tools/foreign_import.h"

#include <vector>

#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/hex_name_files.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/new_map.h"
#include "mapeditor/document/view_layout.h"
#include "mapeditor/tools/foreign_files.h"
#include "mapeditor/tools/foreign_order_of_battle.h"
#include "mapeditor/tools/jump_map_window.h"
#include "mapeditor/tools/nations_set.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"

namespace {

constexpr uint8_t kRoad = 1;
constexpr uint8_t kSecondary = 1, kPrimary = 2;

// The fault as a sentence of its own, then what became of the import.
std::string NotImported(const std::string& why) {
  return AsSentence(why) + " The set was not imported; the open map is kept.";
}

// The one question before files of an earlier import are replaced.
bool MayReplace(const std::vector<std::string>& paths) {
  if (paths.empty()) return true;
  std::string text = paths[0];
  for (size_t i = 1; i < paths.size(); ++i) text += " and " + paths[i];
  text += paths.size() == 1 ? " already exists. The import replaces it. Continue ?"
                            : " already exist. The import replaces them. Continue ?";
  return MsgBox(text, vbYesNo + vbQuestion + vbDefaultButton2) == vbYes;
}

// Editor column of foreign column x: one further right.
int EditorColumn(int x) { return x + 1; }

// The imported map in place of the open one: every grid of the set's size, then the set's planes and
// the scenario's hexes, as the import's steps give them.
void PutForeignSetIntoDocument(const ForeignSet& set, const ForeignScenario& scenario) {
  ed_map_max_x = static_cast<int16_t>(set.max_x + 1);
  ed_map_max_y = static_cast<int16_t>(set.max_y);
  CreateHexNameFiles();
  DimensionMapGrids();
  BeginAnotherMap("");
  for (int x = 0; x <= ed_map_max_x; ++x)
    for (int y = 0; y <= ed_map_max_y; ++y) ed_elevation_map(x, y) = 127;

  // Terrain, links and tiles; editor column 0 repeats foreign column 0.
  for (int y = 0; y <= set.max_y; ++y)
    for (int x = 0; x <= set.max_x; ++x) {
      const size_t hex = static_cast<size_t>(set.Hex(x, y));
      const int tile = set.tiles[hex];
      const std::array<bool, 7> sides = ForeignRoadSides(set.roads[hex]);
      for (const int column : {EditorColumn(x), x == 0 ? 0 : -1}) {
        if (column < 0) continue;
        ed_terrain_map(column, y, 0) = static_cast<uint8_t>(TerrainOfTile(tile));
        for (int d = 1; d <= 6; ++d) ed_terrain_map(column, y, d) = sides[static_cast<size_t>(d)] ? kRoad : 0;
        ed_tile_map(column, y) = static_cast<int16_t>(tile);
      }
      if (const uint8_t owner = set.owners[hex]; owner != 0) {
        ed_control_map(EditorColumn(x), y, 0) = owner;
        ed_control_map(EditorColumn(x), y, 1) = kSecondary;
      }
    }
  for (const auto& [x, y] : scenario.victory_hexes) ed_control_map(EditorColumn(x), y, 1) = kPrimary;
  for (const auto& [x, y] : scenario.deployment_hexes) ed_deployment_nation(EditorColumn(x), y) = scenario.side1_nations[1];
  for (const ForeignUnitRecord& unit : scenario.units)
    if (ed_deployment_nation(EditorColumn(unit.x), unit.y) > 0)
      ed_deployment_nation(EditorColumn(unit.x), unit.y) = unit.nation;
  // The deployment nations, shifted one column further right, go into the objective-path grid for
  // columns 2 to X. Only the jump map's objective-path overlay reads that grid, and only until an
  // objective's steps are loaded into it; the map's files keep none of it.
  for (int column = 2; column <= set.max_x; ++column)
    for (int y = 0; y <= set.max_y; ++y) ed_objective_path(column, y) = ed_deployment_nation(column - 1, y);

  // The objective list of the map that was open names hexes of that map: the imported map has none
  // until the save builds it from the grids.
  ed_objective_count = 0;
  ed_objectives.Redim(0, 5);
  BuildHexPixelTable();
  // The view starts at the map's corner, the bars' ranges following the new size.
  MapEditorWindow& main = *Form1;
  scroll_redraw_off = -1;
  UpdateScrollLimits();
  ed_view_left = ed_view_top = 0;
  main.HScroll1->SetValue(0);
  main.VScroll1->SetValue(0);
  scroll_redraw_off = 0;
  Unload(Form5);
  Form5->DrawStrategicMap();
  main.RedrawBuffers();
  map_edited = true;
}

}  // namespace

void WarnIfMissing(const std::string& path) {
  if (!FileExists(path)) MsgBox(path + " not found.", vbOKOnly);
}

bool ImportForeignSet() {
  const std::string set_path = import_set_path;
  if (set_path.empty() || !FileExists(set_path)) {
    MsgBox(NotImported((set_path.empty() ? std::string("No set file was chosen.") : set_path + " not found.")),
           vbOKOnly + vbExclamation);
    return false;
  }
  const std::string number = ForeignScenarioNumber(set_path);
  if (number.empty()) {
    MsgBox(NotImported(set_path + ": the scenario's number, the two letters or digits before \".set\", is missing."),
           vbOKOnly + vbExclamation);
    return false;
  }
  WarnIfMissing(GamePath("\\dv_files\\mapnames.str"));

  ForeignLimits limits;
  limits.largest_max_x = kLargestMapIndex - 1;
  limits.largest_max_y = kLargestMapIndex;
  limits.max_tile = max_tile;
  limits.nations = ed_nation_count;
  const std::string scenario_path = PathInAnyCase(file_dialog_folder + "/game0" + number + ".scn");
  const std::string equipment_path = GamePath("\\data\\mordelix.eqp");
  ForeignSet set;
  ForeignScenario scenario;
  std::string order_of_battle;
  try {
    set = ReadForeignSet(set_path, limits);
    limits.map_max_x = set.max_x;
    limits.map_max_y = set.max_y;
    // Without the equipment file the units are written without names (the game names them after their
    // equipment); with it, each unit's type must be one of its records.
    const bool equipment_there = FileExists(equipment_path);
    const std::string equipment = equipment_there ? ReadWholeFile(equipment_path) : std::string();
    limits.equipment_records = equipment_there ? ForeignEquipmentRecords(equipment) : -1;
    limits.equipment_file = equipment_path;
    scenario = ReadForeignScenario(scenario_path, limits);
    WarnIfMissing(equipment_path);
    order_of_battle = ForeignOrderOfBattle(scenario, equipment);
  } catch (const DataFileError& error) {
    MsgBox(NotImported(error.what()), vbOKOnly + vbExclamation);
    return false;
  }

  // The files of an earlier import of this scenario are replaced only when the person says so.
  const std::string oob_path = GamePath("\\game0" + number + ".oob");
  const std::string dep_path = GamePath("\\game0" + number + ".dep");
  std::vector<std::string> existing;
  for (const std::string& path : {oob_path, dep_path})
    if (FileExists(path)) existing.push_back(path);
  if (!MayReplace(existing)) return false;
  try {
    SaveFileAtomically(oob_path, order_of_battle);
  } catch (const DataFileError& error) {
    MsgBox(NotImported(error.what()), vbOKOnly + vbExclamation);
    return false;
  }
  if (FileExists(dep_path)) DeleteFile(dep_path);
  import_oob_path = oob_path;
  PutForeignSetIntoDocument(set, scenario);
  return true;
}
