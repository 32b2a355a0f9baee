// Putting a decoded saved game into the running game (declared in saved_game.h).

#include <cmath>
#include <utility>

#include "game/computer/computer_nation_values.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/movement/carrier_decks.h"
#include "game/data/nations_file.h"
#include "game/data/saved_game.h"
#include "game/data/scenario_file.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/data/options_file.h"
#include "game/mapview/markers.h"
#include "game/turns/game_date.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/random.h"

namespace {

// The scenario folder where the saved game's scenario file lies, whose companions (home codes, special
// rules) the game reads; "" when it is in neither.
std::string ScenarioHomeOf(const std::string& file) {
  for (const char* folder : {"\\scenario\\", "\\scenario\\dvqx\\"})
    if (FileExists(CheckedGamePath(std::string(folder) + file, "the saved game"))) return folder;
  return {};
}

void PutSideTables(SideTables& from) {
  CreateSideArrays();
  SideRecord.computer = std::move(from.computer);
  SideRecord.spare_byte = std::move(from.spare_byte);
  SideRecord.points = std::move(from.points);
  SideRecord.income_divisor = std::move(from.income_divisor);
  SideRecord.income_total = std::move(from.income_total);
  SideRecord.objectives_held = std::move(from.objectives_held);
  SideRecord.name = std::move(from.name);
  SideRecord.core_slots = std::move(from.core_slots);
  SideRecord.aux_slots = std::move(from.aux_slots);
  SideRecord.air_transport_owned = std::move(from.air_transport_owned);
  SideRecord.air_transport_used = std::move(from.air_transport_used);
  SideRecord.naval_transport_owned = std::move(from.naval_transport_owned);
  SideRecord.naval_transport_used = std::move(from.naval_transport_used);
  SideRecord.air_transport_record = std::move(from.air_transport_record);
  SideRecord.naval_transport_record = std::move(from.naval_transport_record);
}

void PutNationTables(NationTables& from) {
  CreateOrderOfBattleNationArrays();
  NationTables& to = NationRecord;
  to.side = std::move(from.side);
  to.tile_id = std::move(from.tile_id);
  to.spare_word_a = std::move(from.spare_word_a);
  to.air_budget = std::move(from.air_budget);
  to.factors_lost = std::move(from.factors_lost);
  to.units_lost = std::move(from.units_lost);
  to.production_points = std::move(from.production_points);
  to.ai_posture = std::move(from.ai_posture);
  // A battle keeps its stocks per side: the file's first side_count + 1 values.
  if (scenario_type == 0) {
    to.ammo_stock.Redim(side_count);
    to.fuel_stock.Redim(side_count);
    for (int s = 0; s <= side_count && s <= from.ammo_stock.Upper(); ++s) {
      to.ammo_stock(s) = from.ammo_stock(s);
      to.fuel_stock(s) = from.fuel_stock(s);
    }
  } else {
    to.ammo_stock = std::move(from.ammo_stock);
    to.fuel_stock = std::move(from.fuel_stock);
  }
  to.production_factor = std::move(from.production_factor);
  to.production = std::move(from.production);
  to.delayed_refund = std::move(from.delayed_refund);
  to.naval_budget = std::move(from.naval_budget);
  to.reserve_budget = std::move(from.reserve_budget);
  to.veteran_pool_factors = std::move(from.veteran_pool_factors);
  to.veteran_pool_experience = std::move(from.veteran_pool_experience);
  to.victory_points = std::move(from.victory_points);
  to.rd_level = std::move(from.rd_level);
  to.rd_progress = std::move(from.rd_progress);
  to.spare_word_c = std::move(from.spare_word_c);
  to.spare_word_b = std::move(from.spare_word_b);
  to.rail_points = std::move(from.rail_points);
  to.rail_moves_used = std::move(from.rail_moves_used);
  to.political_leader = std::move(from.political_leader);
  to.strategic_commander = std::move(from.strategic_commander);
  to.tactical_command = std::move(from.tactical_command);
  to.treaty_broken_bonus = std::move(from.treaty_broken_bonus);
  to.name = std::move(from.name);
  to.home_code = std::move(from.home_code);
  to.medal_value = std::move(from.medal_value);
  to.rd_points = std::move(from.rd_points);
  to.turn_countdown = std::move(from.turn_countdown);
}

// Writes the side files the game keeps open (unit names, bomb damage) and the supply map file.
void WriteSideFiles(SavedGame& g) {
  CloseFile(kUnitNameFileNumber);
  WriteWholeFile(GamePath("\\unitnames.dat"), g.unit_names);
  OpenUnitNameFile();
  CreateBombDamageFile();
  if (!g.bomb_damage.empty()) BinaryFileNumber(kBombDamageFileNumber).PutBytes(1, g.bomb_damage);
  // The supply map is only a view for the debug key: a failure to write it is told, and the game goes on.
  try {
    const std::string supply_path = GamePath("\\ai\\supply.map");
    if (FileExists(supply_path)) DeleteFile(supply_path);
    CreateFolder(GamePath("\\ai"));
    WriteWholeFile(supply_path, std::string(reinterpret_cast<const char*>(supply_map.data()),
                                            supply_map.size() * sizeof(int16_t)));
  } catch (const DataFileError& error) {
    MsgBox(error.what(), vbOKOnly);
  }
}

}  // namespace

void ApplySavedGame(SavedGame& g, MapSet& map) {
  // The set's nations come first: a fault there is the last that can stop the load, and it changes nothing.
  std::string set = g.equipment_set;
  if (const std::string fault = LoadNationsFile(set); !fault.empty()) throw DataFileError(fault);
  equipment_set = set;
  scenario_type = g.scenario_type;
  side_count = g.side_count;
  Weather_Rules = g.Weather_Rules;
  // A world window's set lies in the world's folder; the scenarios stay where they were found.
  const std::string kept_scenario_folder = scenario_folder;
  ApplyMapSet(map);
  if (scenario_type == 2) scenario_folder = kept_scenario_folder;
  scenario_home_folder = ScenarioHomeOf(g.scenario_file);

  campaign_flag = g.campaign_flag;
  campaign_name = g.campaign_name;
  scenario_file = g.scenario_file;
  map_file = g.map_file;
  strategic_map_file = g.strategic_map_file;
  const int mx = map_max_x, my = map_max_y;
  control_map = std::move(g.control_map);
  ground_stack = std::move(g.ground_stack);
  air_stack = std::move(g.air_stack);
  recon_map.Redim(1, mx, my);
  PutSideTables(g.sides);
  unit_count = g.unit_count;
  unit_table = std::move(g.unit_table);
  unit_equipment = std::move(g.unit_equipment);
  unit_aux.Redim(unit_count);
  objective_count = g.objective_count;
  objectives = std::move(g.objectives);
  PutNationTables(g.nations);
  current_side = g.current_side;
  turn = g.turn;
  day = g.day;
  month = g.month;
  year = g.year;
  last_turn = g.last_turn;
  start_day = g.start_day;
  start_month = g.start_month;
  start_year = g.start_year;
  turn_length = g.turn_length;
  turn_length_reset = g.turn_length_reset;
  weather = g.weather;
  ground_condition = g.ground_condition;
  weather_zone = g.weather_zone;
  oob_loaded = g.oob_loaded;
  hex_outlines_on = g.hex_outlines_on;
  airfield_count = g.airfield_count;
  deployment_pending = g.deployment_pending;
  AutoSave = g.AutoSave;
  Supply_Rules = g.Supply_Rules;
  Prestige_Production = g.Prestige_Production;
  Show_unspotted = g.Show_unspotted;
  Naval_Transport = g.Naval_Transport;
  scenario_title = g.scenario_title;
  war_matrix = std::move(g.war_matrix);
  alliance_matrix = std::move(g.alliance_matrix);
  Combat_Overruns = g.Combat_Overruns;
  if (Weather_Rules == 1) weather_map = std::move(g.weather_map);
  else weather_map.Redim(mx, my);
  AI_Setting = g.AI_Setting;
  relations = std::move(g.relations);
  aiWar = g.aiWar;
  politics = g.politics;
  Naval_Air_Rules = g.Naval_Air_Rules;
  Naval_Speed_Multiplier = g.Naval_Speed_Multiplier;
  Allied_Equipment_Purchase = g.Allied_Equipment_Purchase;
  Partisans = g.Partisans;
  ai_experience_bonus = g.ai_experience_bonus;
  terrain_map = std::move(g.terrain_map);
  Replacement_Rule = g.Replacement_Rule;
  Combat_System = g.Combat_System;
  world_objective_count = 0;
  world_objectives.Erase();
  world_objective_xy.Erase();
  if (scenario_type == 2) {
    world_objective_count = g.world_objective_count;
    world_objectives.Redim(world_objective_count, 6);
    world_objective_xy.Redim(world_objective_count, 1);
    for (int k = 0; k <= world_objective_count; ++k) {
      for (int f = 0; f <= 6; ++f) world_objectives(k, f) = g.world_objectives(f, k);
      for (int c = 0; c <= 1; ++c) world_objective_xy(k, c) = g.world_objective_xy(c, k);
    }
    world_control_map = std::move(g.world_control_map);
  }
  sector_col = g.sector_col;
  sector_row = g.sector_row;
  if (scenario_type == 2) RestoreSavedWorldWindow();
  history_file = g.history_file;
  if (Supply_Rules == 4) unit_supply_aux = std::move(g.unit_supply_aux);
  else unit_supply_aux.Redim(unit_count);
  Rail_Movement_Rule = g.Rail_Movement_Rule;
  treaty_until_turn = std::move(g.treaty_until_turn);
  reparations = std::move(g.reparations);
  production_mean = g.production_mean;
  New_Unit_Training = g.New_Unit_Training;
  obj_status = std::move(g.obj_status);
  hangar_table = std::move(g.hangar_table);
  Lend_Lease = g.Lend_Lease;
  RD_Opt = g.RD_Opt;
  UnitOrd = std::move(g.UnitOrd);
  if (Supply_Rules > 1) supply_map = std::move(g.supply_map);
  else supply_map.Redim(mx, my);
  unused_option = g.unused_option;
  cur_unit = 0;

  WriteSideFiles(g);
  // The date is built from its numbers, so that no machine's way of writing dates changes it.
  current_datetime = AddMinutes(DateFromNumbers(year, month, day, 6, 0),
                                std::llround(turn_length * (static_cast<int>(turn) - 1)));
  // Controllers and owners beyond the set's nations name no nation.
  for (int x = 0; x <= mx; ++x)
    for (int y = 0; y <= my; ++y)
      if (control_map(x, y, 0) > nation_count) control_map.Cell(x, y, 0) = control_map.Cell(x, y, 1) = 0;
  for (int k = 1; k <= objective_count; ++k)
    for (int field : {ObjectiveField::owner, ObjectiveField::home_nation})
      if (objectives(k, field) > nation_count) objectives(k, field) = 0;
  // A reopened game draws its own dice, not the ones the last game (or start-up) left, and its computer
  // sides start from a fresh program's values, not those of the game played before it.
  Randomize();
  ResetComputerNationValues();
}

int16_t ReadSavedGameFile(const std::string& path) {
  const std::string bytes = ReadWholeFile(path);
  MapSet map;
  SavedGame game = DecodeSavedGame(path, bytes, GameFolderSources(), map);
  // The scenario's home codes are read once the game is in: they are checked now, while nothing changed.
  const std::string home = ScenarioHomeOf(game.scenario_file);
  if (!home.empty() && game.scenario_file.size() >= 3) {
    const std::string codes = GamePath(home + game.scenario_file.substr(0, game.scenario_file.size() - 3) + "hcd");
    if (FileExists(codes)) ReadHomeCodeFile(codes, game.nation_count);
  }
  // The game read replaces the one open: nothing the last game's searches kept is carried into it.
  ForgetKeptSearches();
  ApplySavedGame(game, map);
  return game.version;
}
