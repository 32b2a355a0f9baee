#include "game/data/scenario_start.h"

#include <exception>

#include "game/data/carrier_lists.h"
#include "game/data/common_services.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/map_set.h"
#include "game/data/nations_file.h"
#include "game/data/options_file.h"
#include "game/data/order_of_battle.h"
#include "game/data/reference_files.h"
#include "game/data/scenario_file.h"
#include "game/data/side_files.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/data/world_files.h"
#include "game/data/world_map.h"
#include "game/mapview/hex_geometry.h"
#include "game/turns/airfield_lists.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"

namespace {

// Everything a scenario start reads, read and checked whole before the first table changes, so that a
// damaged file leaves the tables of the last game (or of start-up) as they were.
struct ScenarioFiles {
  ScenarioFile scenario;
  MapSet map;
  OrderOfBattle oob;
};

// The scenario file's companion with `extension` in the folder `home`.
std::string CompanionPath(const std::string& home, const std::string& file_name, const std::string& extension) {
  return GamePath(home + file_name.substr(0, file_name.size() >= 3 ? file_name.size() - 3 : 0) + extension);
}

ScenarioFiles ReadScenarioFiles(const std::string& home, const std::string& file_name) {
  ScenarioFiles files;
  const std::string path = GamePath(home + file_name);
  files.scenario = ReadScenarioFile(path);
  const ScenarioFile& scenario = files.scenario;
  std::string set = scenario.has_equipment_set ? scenario.equipment_set : "default";
  if (set.empty()) set = "default";
  const int nations = ReadNationsFile(CheckedGamePath("\\" + set + "\\nations\\nations.txt", path)).count;

  OrderOfBattleLimits limits;
  limits.nations = nations;
  limits.last_class = last_class_index;
  std::string oob_folder = scenario_folder;
  if (scenario.scenario_type == 2) {
    // The world's files are checked now; the order of battle's hexes are world hexes.
    CheckWorldFiles(nations, terrain_names.Upper() + 1);
    const WorldDescription world = ReadWorldDescription();
    limits.max_x = world.WorldMaxX();
    limits.max_y = world.WorldMaxY();
  } else {
    const std::string folder = MapSetFolder(scenario_folder, scenario.map_file);
    files.map = ReadMapSet(folder, scenario.map_file, nations, terrain_names.Upper() + 1);
    oob_folder = files.map.folder;
    limits.max_x = files.map.max_x;
    limits.max_y = files.map.max_y;
  }
  const std::string oob_path = GamePath(oob_folder + scenario.oob_file);
  if (!FileExists(oob_path)) throw DataFileError(oob_path + " not found.");
  files.oob = ReadOrderOfBattleFile(oob_path, limits);

  // The companions are read again where the game uses them; here they are only checked.
  const std::string home_codes = CompanionPath(home, file_name, "hcd");
  if (FileExists(home_codes)) ReadHomeCodeFile(home_codes, nations);
  const bool politics_on = scenario.scenario_type != 0 && scenario.politics_word == "true";
  const std::string relations_path = CompanionPath(home, file_name, "pol");
  if (politics_on && FileExists(relations_path)) ReadRelationsFile(relations_path, nations);
  return files;
}

}  // namespace

bool StartWindow::Start_Scenario(const std::string& file_name) {
  turn = 0;
  scenario_file = file_name;
  // A new game keeps no history log until its player names one: the last game's log is that game's.
  history_file.clear();
  // A scenario missing from the folder listed is looked for in the campaign folder; its own folder is
  // where its companions are found.
  std::string home;
  try {
    for (const std::string& folder : {scenario_folder, std::string("\\scenario\\dvqx\\")})
      if (home.empty() && FileExists(CheckedGamePath(folder + file_name, "the start window's list"))) home = folder;
  } catch (const DataFileError& error) {
    MsgBox(error.what(), vbOKOnly);
    return false;
  }
  if (home.empty()) {
    MsgBox("File Not found", vbOKOnly);
    return false;
  }

  ScenarioFiles files;
  try {
    files = ReadScenarioFiles(home, file_name);
  } catch (const DataFileError& error) {
    MsgBox(error.what(), vbOKOnly);
    return false;
  }

  // The scenario read replaces the game open: nothing the last game's searches kept is carried into it.
  ForgetKeptSearches();
  scenario_home_folder = home;
  scenario_title = ReadScenarioTitle(CompanionPath(home, file_name, "txt"));
  ApplyScenarioFile(files.scenario);
  ShowMessageLine("Loading Map Data");
  world_sectors = 1;
  if (const std::string fault = LoadNationsFile(equipment_set); !fault.empty()) {
    MsgBox(fault, vbOKOnly);
    HideLabels();
    return false;
  }
  NationRecord.turn_countdown.Redim(nation_count);
  try {
    switch (scenario_type) {
      case 0:
        // A battle is fought with side pools, one weather and fixed enemies, whatever the options say.
        Partisans = 0;
        Prestige_Production = 0;
        if (Supply_Rules == 3) Supply_Rules = 2;
        if (Weather_Rules == 1) Weather_Rules = 2;
        aiWar = 0;
        politics = 0;
        ApplyMapSet(files.map);
        ApplyOrderOfBattle(files.oob);
        weather_map.Redim(map_max_x, map_max_y);
        break;
      case 2:
        ApplyOrderOfBattle(files.oob);
        LoadWorldMapHeader();
        sector_col = 0;
        sector_row = 0;
        LoadWorldSector();
        recon_map.Redim(1, map_max_x, map_max_y);
        break;
      default:
        Prestige_Production = 1;
        Weather_Rules = 1;
        ApplyMapSet(files.map);
        ApplyOrderOfBattle(files.oob);
        break;
    }
  } catch (const DataFileError& error) {
    MsgBox(error.what(), vbOKOnly);
    HideLabels();
    return false;
  }
  ShowMessageLine("Loading Unit Data");
  ShowMessageLine("Building Map Tables");
  TakeWindowColumnParity();
  BuildHexPixelTable();
  supply_map.Redim(map_max_x, map_max_y);
  obj_status.Redim(objective_count);
  CreateBombDamageFile();
  ShowMessageLine("Creating Bomb Damage File");
  load_nMod();
  ListSideAirfields();
  ListFriendlyCarriers();
  if (world_sectors == 1) BuildObjectiveTable();
  obj_pss.Redim(objective_count);
  Label3->SetVisible(false);
  turn = 0;
  current_side = 1;
  new_unit_pending = 0;
  return true;
}

void StartWindow::load_nMod() {
  relations.Redim(nation_count, nation_count);
  if (politics == -1) {
    const std::string path = ScenarioCompanionPath("pol");
    if (!FileExists(path)) return;
    relations = ReadRelationsFile(path, nation_count);
    if (turn != 0) return;
    for (int i = 1; i <= nation_count; ++i)
      for (int j = 1; j <= nation_count; ++j) {
        if (relations(i, j) == -100) war_matrix(i, j) = war_matrix(j, i) = 1;
        if (relations(i, j) == 100) alliance_matrix(i, j) = alliance_matrix(j, i) = 1;
      }
  } else if (politics == 0) {
    for (int i = 1; i <= nation_count; ++i)
      for (int j = 1; j <= nation_count; ++j) {
        if (NationRecord.side(i) == 0 || NationRecord.side(j) == 0) continue;
        if (NationRecord.side(i) != NationRecord.side(j)) war_matrix(i, j) = war_matrix(j, i) = 1;
        else alliance_matrix(i, j) = alliance_matrix(j, i) = 1;
      }
  }
}

void StartWindow::PurgeNations() { OrderNationsByName(); }

// A land unit at sea takes its side's pool transport type into its load link (trans2): word 0 of the
// side's record, the equipment number of the type the side last bought for its pool. The order of
// battle just read has made the records anew, empty, and nothing buys before this step, so what it
// writes at every opening is 0 (no load), which every rule and the saved-game reader take as it is.
void AssignTransportsOnOpen() {
  const int16_t kept_side = current_side, kept_nation = current_nation;
  const uint8_t kept_naval_transport = Naval_Transport;
  Naval_Transport = 0;
  for (int16_t u = 1; u <= unit_count; ++u) {
    const int16_t side = unit_table(u, UnitField::side);
    current_side = side;
    const int x = unit_table(u, UnitField::mapx), y = unit_table(u, UnitField::mapy);
    const bool on_map = x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y;
    if (unit_table(u, UnitField::carrier) == 0 && on_map && terrain_map(x, y, 0) == 0 && unit_equipment(9, u) < 2) {
      const VbTable<int16_t>& record = unit_equipment(30, u) == 3 ? SideRecord.air_transport_record
                                                                   : SideRecord.naval_transport_record;
      unit_table(u, UnitField::trans2) = record(side, 0);
    }
    const int16_t naval = SideRecord.naval_transport_record(side, 0);
    if (naval > 0 && naval == unit_table(u, UnitField::trans2)) {
      current_side = side;
      current_nation = unit_table(u, UnitField::nation);
      ShowCodeNotWrittenAt(u, static_cast<int16_t>(x), static_cast<int16_t>(y));
      unit_table(u, UnitField::moved) = 0;
      unit_table(u, UnitField::moves_used) = 0;
    }
    const int16_t air = SideRecord.air_transport_record(side, 0);
    if (air > 0 && air == unit_table(u, UnitField::trans2)) {
      ShowCodeNotWritten(u, 0);
      if (SideRecord.air_transport_owned(current_side) < SideRecord.air_transport_used(current_side))
        SideRecord.air_transport_owned(current_side) = SideRecord.air_transport_used(current_side);
    }
  }
  current_side = kept_side;
  current_nation = kept_nation;
  Naval_Transport = kept_naval_transport;
}
